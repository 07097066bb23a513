/*
 * Turns the serviceability kind, exposure and sensitivity enums into the fixed texts shown to the
 * user, and converts load-table type cells between text and TipoRiga. LeggiTipoRiga trims the cell
 * and tries the SLU code, then each SLE code, and only then the old integer form. TestoTipoRiga
 * always writes a code, so a cell read in either form is written back as a code.
 */
#include "model/CodiciSLE.h"

#include <cstdint>

namespace tef {

const char* NomeTipoSLE(TipoSLE tipo) {
    switch (tipo) {
    case TipoSLE::Caratteristica: return "caratteristica (rara)";
    case TipoSLE::Frequente: return "frequente";
    case TipoSLE::QuasiPermanente: return "quasi permanente";
    }
    // Reached only for a value outside the three enumerators; the empty string keeps the returned
    // pointer non-null.
    return "";
}

const char* CodiceTipoSLE(TipoSLE tipo) {
    switch (tipo) {
    case TipoSLE::Caratteristica: return "SLE-R";
    case TipoSLE::Frequente: return "SLE-F";
    case TipoSLE::QuasiPermanente: return "SLE-QP";
    }
    return "";
}

const char* NomeAmbiente(Ambiente amb) {
    switch (amb) {
    case Ambiente::Ordinarie: return "ordinarie";
    case Ambiente::Aggressive: return "aggressive";
    case Ambiente::MoltoAggressive: return "molto aggressive";
    }
    return "";
}

const char* NomeSensibilita(Sensibilita s) {
    return s == Sensibilita::Sensibile ? "sensibile" : "poco sensibile";
}

namespace {

bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Only the characters of a are raised to upper case, so b must be upper case, as every code here
// is. The match needs both to end together, so "SLE" does not match "SLE-R".
bool UgualeSenzaCaso(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != b[i]) return false;
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

TipoRiga LeggiTipoRiga(std::string_view testo) {
    std::size_t i = 0, f = testo.size();
    while (i < f && Spazio(testo[i])) ++i;
    while (f > i && Spazio(testo[f - 1])) --f;
    const std::string_view parola = testo.substr(i, f - i);
    TipoRiga r;
    if (UgualeSenzaCaso(parola, CodiceSLU)) {
        r.Tipo = 1;
        return r;
    }
    for (TipoSLE k : {TipoSLE::Caratteristica, TipoSLE::Frequente, TipoSLE::QuasiPermanente})
        if (UgualeSenzaCaso(parola, CodiceTipoSLE(k))) {
            r.Sle = k;
            return r;
        }
    // The old integer: only its sign and whether it is zero matter once clamped.
    std::size_t k = 0;
    bool negativo = false;
    if (k < parola.size() && (parola[k] == '+' || parola[k] == '-')) negativo = parola[k++] == '-';
    bool positivo = false;
    for (; k < parola.size() && parola[k] >= '0' && parola[k] <= '9'; ++k)
        if (parola[k] != '0') positivo = true;
    // For example "007" gives 1, while "0", "-3" and an empty cell give 0.
    r.Tipo = positivo && !negativo ? 1 : 0;
    return r;
}

std::string TestoTipoRiga(int32_t tipo, TipoSLE sle) {
    return tipo == 1 ? CodiceSLU : CodiceTipoSLE(sle);
}

}  // namespace tef
