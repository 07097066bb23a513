// A small JSON writer: objects on indented lines, arrays of plain values on one line,
// commas placed by itself. A number that is not finite is written as null.
#pragma once

#include <string>
#include <vector>

namespace tef::cli {

class ScrittoreJson {
public:
    void ApriOggetto();
    void ChiudiOggetto();
    void ApriArray();
    void ChiudiArray();
    // The key of the next member of the open object.
    void Chiave(const char* nome);

    void Numero(double v);  // up to 12 significant digits
    void Numero(float v);   // up to 9 significant digits (the float read back exactly)
    void Intero(long long v);
    void Booleano(bool v);
    void Nullo();
    void Testo(const std::string& s);  // invalid UTF-8 bytes become U+FFFD

    // Shorthands for a member: Chiave(nome) then the value.
    void Campo(const char* nome, float v) {
        Chiave(nome);
        Numero(v);
    }
    void Campo(const char* nome, double v) {
        Chiave(nome);
        Numero(v);
    }
    void Campo(const char* nome, int v) {
        Chiave(nome);
        Intero(v);
    }
    void Campo(const char* nome, bool v) {
        Chiave(nome);
        Booleano(v);
    }
    void Campo(const char* nome, const std::string& v) {
        Chiave(nome);
        Testo(v);
    }
    void CampoNullo(const char* nome) {
        Chiave(nome);
        Nullo();
    }

    // The document, ending with a newline once every container is closed.
    std::string Documento() const;

private:
    struct Livello {
        bool Array = false;
        int Elementi = 0;
        bool ContieneContenitori = false;
    };
    void PrimaDelValore(bool contenitore);
    void APo();                          // new line at the current depth
    void Stringa(const std::string& s);  // quoted and escaped
    std::string out_;
    std::vector<Livello> pila_;
    bool dopoChiave_ = false;
};

}  // namespace tef::cli
