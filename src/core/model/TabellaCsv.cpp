#include "model/TabellaCsv.h"

#include "model/Numeri.h"

namespace tef {

std::string CellaFormato(const std::string& cella, FormatoCsv f) {
    float v = 0;
    if (f != FormatoCsv::Italiano || !LeggiRealeEsatto(cella, v)) return cella;
    std::string t = cella;
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

namespace {

std::string SenzaSeparatori(std::string t) {
    for (char& c : t)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return t;
}

std::string Citato(const std::string& t, char separatore) {
    if (t.find_first_of(std::string(1, separatore) + "\"\r\n") == std::string::npos) return t;
    std::string q = "\"";
    for (char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

template <class Cella>
std::string Scrivi(const TabellaTesti& t, char separatore, const char* fine, Cella cella) {
    std::string out;
    auto riga = [&](const std::vector<std::string>& r) {
        for (std::size_t k = 0; k < r.size(); ++k) {
            if (k > 0) out += separatore;
            out += cella(r[k]);
        }
        out += fine;
    };
    riga(t.Intestazioni);
    for (const auto& r : t.Righe) riga(r);
    return out;
}

}  // namespace

std::string TestoTsv(const TabellaTesti& t, FormatoCsv f) {
    return Scrivi(t, '\t', "\n",
                  [f](const std::string& c) { return SenzaSeparatori(CellaFormato(c, f)); });
}

std::string TestoCsv(const TabellaTesti& t, FormatoCsv f) {
    const char sep = f == FormatoCsv::Italiano ? ';' : ',';
    return Scrivi(t, sep, "\r\n",
                  [f, sep](const std::string& c) { return Citato(CellaFormato(c, f), sep); });
}

TabellaTesti Estratto(const TabellaTesti& t, const std::vector<int>& righe,
                      const std::vector<int>& colonne) {
    TabellaTesti e;
    auto prendi = [&](const std::vector<std::string>& r) {
        std::vector<std::string> o;
        for (int c : colonne)
            if (c >= 0 && static_cast<std::size_t>(c) < r.size())
                o.push_back(r[static_cast<std::size_t>(c)]);
        return o;
    };
    e.Intestazioni = prendi(t.Intestazioni);
    for (int r : righe)
        if (r >= 0 && static_cast<std::size_t>(r) < t.Righe.size())
            e.Righe.push_back(prendi(t.Righe[static_cast<std::size_t>(r)]));
    return e;
}

}  // namespace tef
