// Names and codes of the serviceability kinds and settings, and the reading of a load-table
// type cell that holds either the old 0/1 or a code.
#pragma once

#include <string>
#include <string_view>

#include "model/Sezione.h"

namespace tef {

const char* NomeTipoSLE(TipoSLE tipo);  // "caratteristica (rara)", "frequente", "quasi permanente"
const char* CodiceTipoSLE(TipoSLE tipo);     // "SLE-R", "SLE-F", "SLE-QP"
const char* NomeAmbiente(Ambiente amb);      // "ordinarie", "aggressive", "molto aggressive"
const char* NomeSensibilita(Sensibilita s);  // "poco sensibile", "sensibile"

constexpr const char* CodiceSLU = "SLU";

// The type of a combination as a table cell shows it.
struct TipoRiga {
    int32_t Tipo = 0;  // 0 SLE, 1 SLU
    TipoSLE Sle = TipoSLE::Caratteristica;
};

// Reads a type cell: a code ("SLE-R", "SLE-F", "SLE-QP", "SLU", in any case, blanks around
// it allowed), or else the old integer, read as an optional sign and decimal digits
// (anything else reads as 0) and clamped to 0..1; 0 is a caratteristica combination.
TipoRiga LeggiTipoRiga(std::string_view testo);
// The text of a type cell: the kind's code for SLE, "SLU" for SLU (Tipo 1).
std::string TestoTipoRiga(int32_t tipo, TipoSLE sle);

}  // namespace tef
