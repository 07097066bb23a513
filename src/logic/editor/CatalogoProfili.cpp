#include "editor/CatalogoProfili.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "model/Numeri.h"
#include "model/Unita.h"

namespace tef {

const char* const MsgProfiliMancante = "File profili mancante";

namespace {

class Scanner {
public:
    explicit Scanner(const std::string& t) : t_(t) {}
    void Spazi() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    bool Fine() {
        Spazi();
        return i_ >= t_.size();
    }
    std::string Parola() {
        Spazi();
        const std::size_t a = i_;
        while (i_ < t_.size() && !std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
        return t_.substr(a, i_ - a);
    }
    // A number as "%f" reads it: blanks first, then the number up to the first character
    // that cannot belong to it.
    bool Numero(float& v) {
        Spazi();
        const char* a = t_.data() + i_;
        const char* fine = t_.data() + t_.size();
        if (a < fine && *a == '+') ++a;
        double d = 0;
        const auto r = std::from_chars(a, fine, d);
        if (r.ec != std::errc() || !std::isfinite(d) || std::fabs(d) > 1e30) return false;
        v = static_cast<float>(d);
        i_ = static_cast<std::size_t>(r.ptr - t_.data());
        return true;
    }
    bool Carattere(char c) {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

private:
    const std::string& t_;
    std::size_t i_ = 0;
};

bool Sensato(const RecordProfilo& p) {
    if (!(p.Misura > 0 && p.h > 0 && p.b > 0 && p.tw > 0 && p.tf > 0 && p.r >= 0)) return false;
    if (p.Tipo == "UPN")
        return p.tw + p.r < p.b && p.tf > 0.04f * p.b + 0.5f * p.r &&
               2 * (p.tf + 0.04f * p.b + p.r) < p.h;
    return p.tw + 2 * p.r < p.b && 2 * (p.tf + p.r) < p.h;
}

std::string Misura(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    return buf;
}

}  // namespace

const std::vector<std::string>& TipiProfilo() {
    static const std::vector<std::string> tipi = {"IPE", "HEA", "HEB", "HEM", "UPN"};
    return tipi;
}

CatalogoProfili LeggiTestoProfili(const std::string& testo) {
    CatalogoProfili c;
    Scanner s(testo);
    while (!s.Fine()) {
        RecordProfilo p;
        p.Tipo = s.Parola();
        float* v[6] = {&p.Misura, &p.h, &p.b, &p.tw, &p.tf, &p.r};
        bool ok = true;
        for (int k = 0; k < 6 && ok; ++k) ok = (k == 0 || s.Carattere(',')) && s.Numero(*v[k]);
        if (!ok || !Sensato(p)) {
            c.Messaggio = "File profili danneggiato: il profilo n. " +
                          std::to_string(c.Record.size() + 1) + " (" + p.Tipo +
                          ") non è leggibile o ha dimensioni non valide.";
            c.Record.clear();
            return c;
        }
        c.Record.push_back(p);
    }
    c.Ok = true;
    return c;
}

CatalogoProfili LeggiCatalogoProfili(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        CatalogoProfili c;
        c.Messaggio = MsgProfiliMancante;
        return c;
    }
    std::ostringstream o;
    o << f.rdbuf();
    return LeggiTestoProfili(o.str());
}

std::vector<std::string> MisureProfilo(const CatalogoProfili& c, const std::string& tipo) {
    std::vector<std::string> m;
    for (const RecordProfilo& p : c.Record)
        if (p.Tipo == tipo) m.push_back(Misura(p.Misura));
    return m;
}

const RecordProfilo* TrovaProfilo(const CatalogoProfili& c, const std::string& tipo,
                                  const std::string& misura) {
    for (const RecordProfilo& p : c.Record)
        if (p.Tipo == tipo && Misura(p.Misura) == misura) return &p;
    return nullptr;
}

double AreaProfilo(const RecordProfilo& p) {
    const double h = p.h, b = p.b, tw = p.tw, tf = p.tf, r = p.r;
    const double raccordo = 1 - 3.14159265358979323846 / 4;  // corner left by a fillet, per r²
    if (p.Tipo == "UPN") {
        const double pendenza = p.Misura >= 320 ? 0.05 : 0.08;
        return h * tw + 2 * (b - tw) * (tf - pendenza / 2 * tw) +
               2 * raccordo * (r * r - r * r / 4);
    }
    return 2 * b * tf + (h - 2 * tf) * tw + 4 * raccordo * r * r;
}

SchedaProfilo DescriviProfilo(const RecordProfilo& p, const Parametri& par) {
    const UnitaMisura& u = par.Unita[GrLunghezze];
    const double fattore = u.Fattore > 0 ? static_cast<double>(u.Fattore) : 1.0;
    // The catalogue's 0.01 cm in any unit: 2 decimals in cm, 1 in mm, 4 in m.
    const int minimi = std::max(0, static_cast<int>(std::lround(2 - std::log10(fattore))));
    const int decimali = std::min(MaxDecimali, std::max(u.Decimali, minimi));
    auto testo = [](double v, int d) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", d, v);
        return SenzaMenoZero(buf);
    };
    const std::string etichetta = u.Etichetta;
    SchedaProfilo s;
    const std::pair<const char*, float> misure[] = {{"Altezza h", p.h},
                                                    {"Larghezza b", p.b},
                                                    {"Spessore anima tw", p.tw},
                                                    {"Spessore ali tf", p.tf},
                                                    {"Raggio di raccordo r", p.r}};
    for (const auto& [nome, v] : misure)
        s.Righe.push_back({std::string(nome) + " (" + etichetta + "):",
                           testo(static_cast<double>(v) * fattore, decimali)});
    const double area = AreaProfilo(p) * fattore * fattore;
    const int cifre =
        area > 0 ? std::clamp(3 - static_cast<int>(std::floor(std::log10(area))), 0, MaxDecimali)
                 : 2;
    s.Righe.push_back({"Area (" + etichetta + "²):", testo(area, cifre)});
    return s;
}

}  // namespace tef
