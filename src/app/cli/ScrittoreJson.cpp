#include "cli/ScrittoreJson.h"

#include <cmath>
#include <cstdio>

namespace tef::cli {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], 0 when it is not valid.
std::size_t SequenzaUtf8(const std::string& s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    unsigned minimo;
    unsigned cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
        minimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
        minimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
        minimo = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

void ScrittoreJson::APo() {
    out_ += '\n';
    out_.append(2 * pila_.size(), ' ');
}

void ScrittoreJson::PrimaDelValore(bool contenitore) {
    if (dopoChiave_) {
        dopoChiave_ = false;
        return;
    }
    if (pila_.empty()) return;
    Livello& l = pila_.back();
    if (l.Elementi > 0) out_ += l.Array && !contenitore && !l.ContieneContenitori ? ", " : ",";
    if (contenitore) l.ContieneContenitori = true;
    if (contenitore || l.ContieneContenitori) APo();
    ++l.Elementi;
}

void ScrittoreJson::ApriOggetto() {
    PrimaDelValore(true);
    out_ += '{';
    pila_.push_back({false, 0, true});
}

void ScrittoreJson::ChiudiOggetto() {
    const bool vuoto = pila_.back().Elementi == 0;
    pila_.pop_back();
    if (!vuoto) APo();
    out_ += '}';
}

void ScrittoreJson::ApriArray() {
    PrimaDelValore(true);
    out_ += '[';
    pila_.push_back({true, 0, false});
}

void ScrittoreJson::ChiudiArray() {
    const bool aCapo = pila_.back().ContieneContenitori && pila_.back().Elementi > 0;
    pila_.pop_back();
    if (aCapo) APo();
    out_ += ']';
}

void ScrittoreJson::Chiave(const char* nome) {
    Livello& l = pila_.back();
    if (l.Elementi > 0) out_ += ',';
    ++l.Elementi;
    APo();
    Stringa(nome);
    out_ += ": ";
    dopoChiave_ = true;
}

void ScrittoreJson::Numero(double v) {
    if (!std::isfinite(v)) {
        Nullo();
        return;
    }
    PrimaDelValore(false);
    char b[40];
    std::snprintf(b, sizeof b, "%.12g", v);
    out_ += b;
}

void ScrittoreJson::Numero(float v) {
    if (!std::isfinite(v)) {
        Nullo();
        return;
    }
    PrimaDelValore(false);
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
    out_ += b;
}

void ScrittoreJson::Intero(long long v) {
    PrimaDelValore(false);
    out_ += std::to_string(v);
}

void ScrittoreJson::Booleano(bool v) {
    PrimaDelValore(false);
    out_ += v ? "true" : "false";
}

void ScrittoreJson::Nullo() {
    PrimaDelValore(false);
    out_ += "null";
}

void ScrittoreJson::Testo(const std::string& s) {
    PrimaDelValore(false);
    Stringa(s);
}

void ScrittoreJson::Stringa(const std::string& s) {
    out_ += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out_ += "\\n";
            ++i;
        } else if (c == '\r') {
            out_ += "\\r";
            ++i;
        } else if (c == '\t') {
            out_ += "\\t";
            ++i;
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            out_ += b;
            ++i;
        } else {
            std::size_t n = SequenzaUtf8(s, i);
            if (n == 0) {
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(s, i, n);
                i += n;
            }
        }
    }
    out_ += '"';
}

std::string ScrittoreJson::Documento() const { return out_ + "\n"; }

}  // namespace tef::cli
