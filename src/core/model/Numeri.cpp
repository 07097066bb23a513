/*
 * Formats and parses numbers with to_chars and from_chars, which ignore the process locale.
 * SenzaPiu and IniziaNumero gate each reader, so only decimal notation with an optional sign
 * reaches from_chars.
 */
#include "model/Numeri.h"

#include <charconv>
#include <cmath>

namespace tef {

std::string TestoReale(double valore, int decimali) {
    // A negative count of decimals is treated as zero; on a formatting failure the result is "0".
    if (decimali < 0) decimali = 0;
    char buf[400];  // the widest double in fixed notation, with its decimals
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed, decimali);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

std::string TestoG(double valore) {
    char buf[64];
    // General notation with six significant digits, as %g: 1e8 gives "1e+08".
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, 6);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

std::string TestoIntero(int64_t valore) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, valore);
    return std::string(buf, r.ptr);
}

// from_chars does not take a leading '+', which C's readers accept.
static std::string_view SenzaPiu(std::string_view s) {
    // One '+' is stripped only when something other than a sign follows: "+4" becomes "4", while
    // "+", "++4" and "+-4" stay as they are and then fail to parse.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

// Only decimal notation: from_chars would also take "nan", "inf" and their spellings.
static bool IniziaNumero(std::string_view s) {
    // Examples: "5", "-5", ".5" and "-.5" pass; ".", "-" and "nan" do not, nor does "-inf".
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i < s.size() && s[i] >= '0' && s[i] <= '9') return true;
    return i + 1 < s.size() && s[i] == '.' && s[i + 1] >= '0' && s[i + 1] <= '9';
}

bool LeggiRealeEsatto(std::string_view parola, float& valore) {
    std::string_view s = SenzaPiu(parola);
    if (!IniziaNumero(s)) return false;
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The parse must consume the whole word: "12abc" is refused. "1e50" is refused too, as
    // from_chars reports it out of float range.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    valore = v;
    return true;
}

bool ParolaNumerica(std::string_view parola) {
    std::string_view s = SenzaPiu(parola);
    if (!IniziaNumero(s)) return false;
    double v = 0;
    // Parsed as a double and accepting out-of-range, so "1e999" still counts as numeric while
    // "1e5x" does not.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    return (r.ec == std::errc() || r.ec == std::errc::result_out_of_range) &&
           r.ptr == s.data() + s.size();
}

bool LeggiInteroEsatto(std::string_view parola, int32_t& valore) {
    std::string_view s = SenzaPiu(parola);
    if (s.empty()) return false;
    int32_t v = 0;
    // Integer from_chars takes only digits and a leading '-', so "12.0" stops at '.' and is
    // refused, and "3000000000" is refused as out of range.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    valore = v;
    return true;
}

std::string PuntoDecimale(std::string_view testo) {
    std::string t(testo);
    const std::size_t v = t.find(',');
    if (v == std::string::npos || t.find(',', v + 1) != std::string::npos ||
        t.find('.') != std::string::npos)
        return t;
    auto cifra = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    // Examples: "30,5" becomes "30.5"; "1,234,5", "1.000,5", ",5" and "3," come back unchanged.
    if (v == 0 || !cifra(v - 1) || !cifra(v + 1)) return t;
    t[v] = '.';
    return t;
}

std::string SenzaMenoZero(std::string testo) {
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    auto lettera = [&](char c) {
        return cifra(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
    };
    std::size_t i = 0;
    while (i < testo.size()) {
        // A minus sign that starts a number, not one inside a word, a range or an exponent.
        if (testo[i] != '-' || i + 1 >= testo.size() || !cifra(testo[i + 1]) ||
            (i > 0 && lettera(testo[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool zero = true;
        while (j < testo.size() && (cifra(testo[j]) || testo[j] == '.')) {
            if (cifra(testo[j]) && testo[j] != '0') zero = false;
            ++j;
        }
        const bool esponente = j < testo.size() && (testo[j] == 'e' || testo[j] == 'E');
        // "-0.00" becomes "0.00", while "-0.01" and "-0e5" keep the sign. After an erase, i stays
        // on the next character.
        if (zero && !esponente) {
            testo.erase(i, 1);
            continue;
        }
        i = j;
    }
    return testo;
}

float LeggiPrefissoReale(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n' ||
                                testo[i] == '\r' || testo[i] == '\f' || testo[i] == '\v'))
        ++i;
    std::string_view s = SenzaPiu(testo.substr(i));
    if (!IniziaNumero(s)) return 0.0f;
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Unlike the exact readers, text after the number is ignored here: "12abc" gives 12.
    if (r.ec == std::errc::result_out_of_range) {
        // atof gives ±HUGE_VAL or 0 here; a typed value beyond the float range means nothing.
        return 0.0f;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return 0.0f;
    return v;
}

}  // namespace tef
