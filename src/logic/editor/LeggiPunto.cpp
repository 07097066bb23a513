#include "editor/LeggiPunto.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "model/Numeri.h"

namespace tef {

namespace {

std::string Ripulisci(const std::string& t) {
    const auto a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const auto b = t.find_last_not_of(" \t\r\n");
    return t.substr(a, b - a + 1);
}

// One number with "." as decimal point: the parts of a typed point, where the comma
// separates x from y.
bool LeggiRealeStretto(const std::string& testo, double& valore) {
    const std::string t = Ripulisci(testo);
    if (t.empty()) return false;
    std::istringstream in(t);
    in.imbue(std::locale::classic());
    in >> valore;
    if (in.fail() || !std::isfinite(valore)) return false;
    in >> std::ws;
    return in.eof();
}

}  // namespace

bool LeggiReale(const std::string& testo, double& valore) {
    return LeggiRealeStretto(PuntoDecimale(testo), valore);
}

bool LeggiIntero(const std::string& testo, long& valore) {
    const std::string t = Ripulisci(testo);
    if (t.empty()) return false;
    std::istringstream in(t);
    in.imbue(std::locale::classic());
    in >> valore;
    if (in.fail()) return false;
    in >> std::ws;
    return in.eof();
}

std::optional<Punto2> LeggiPunto(const std::string& testoGrezzo, Punto2 base,
                                 const ContestoPunto& c) {
    const std::string testo = Ripulisci(testoGrezzo);
    if (testo.empty()) return std::nullopt;
    const float L = c.FattoreLunghezza;
    if (!(L > 0)) return std::nullopt;

    if (testo[0] == '=') {
        const auto virgola = testo.find(',');
        long v = 0, p = 0;
        if (virgola == std::string::npos || !LeggiIntero(testo.substr(1, virgola - 1), v) ||
            !LeggiIntero(testo.substr(virgola + 1), p) || c.Sez == nullptr)
            return std::nullopt;
        if (p < 1 || p > c.Sez->NumPoligoni()) return std::nullopt;
        const Poligono& q = c.Sez->Poligoni[p - 1];
        if (v < 1 || v > q.NumVertici) return std::nullopt;
        const int k = static_cast<int>(v - 1);  // 0 .. NumVertici − 1, checked above
        return Punto2{q.X[k], q.Y[k]};
    }

    const bool relativo = testo[0] == '@';
    const std::string corpo = relativo ? testo.substr(1) : testo;
    const auto sep = corpo.find_first_of(",<");
    if (sep == std::string::npos) {
        // Distance along the mouse from the last point.
        double d = 0;
        if (!LeggiRealeStretto(corpo, d)) return std::nullopt;
        const float dist = static_cast<float>(d) / L;
        const float sx0 = c.VistaCorrente.FinestraX(base.X),
                    sy0 = c.VistaCorrente.FinestraY(base.Y);
        const float ddx = c.CursoreX - sx0, ddy = sy0 - c.CursoreY;
        const float r = std::sqrt(ddx * ddx + ddy * ddy);
        if (!(r > 0)) return std::nullopt;
        if (c.Ortho) {
            if (std::fabs(ddy) < std::fabs(ddx))
                return Punto2{base.X + (ddx > 0 ? dist : -dist), base.Y};
            return Punto2{base.X, base.Y + (ddy > 0 ? dist : -dist)};
        }
        return Punto2{base.X + dist * ddx / r, base.Y + dist * ddy / r};
    }

    double a = 0, b = 0;
    if (!LeggiRealeStretto(corpo.substr(0, sep), a) || !LeggiRealeStretto(corpo.substr(sep + 1), b))
        return std::nullopt;
    Punto2 p;
    if (corpo[sep] == ',') {
        p = {static_cast<float>(a) / L, static_cast<float>(b) / L};
    } else {
        const float r = static_cast<float>(a) / L;
        const float ang = static_cast<float>(b) * 0.0174533f;
        p = {r * std::cos(ang), r * std::sin(ang)};
    }
    if (relativo) {
        p.X += base.X;
        p.Y += base.Y;
    }
    return p;
}

}  // namespace tef
