// Project files (.tef): TEF_5.0 read and written, TEF_4.1 and TEF_4.0 read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Sezione.h"

namespace tef {

struct EsitoFile {
    bool Ok = true;
    int Riga = 0;           // 1-based line that could not be used, 0 when not about a line
    std::string Messaggio;  // Italian, one line, for the user
    std::string Versione;   // header read: "TEF_5.0", "TEF_4.1", "TEF_4.0"
};

extern const char* const MsgFileNonEsistente;  // "File non esistente!"

// The imports of a whole section from another kind of file (DXF, text): the file's text,
// read whole, is handed to `leggi`; MsgFileNonEsistente (Riga 0) when it cannot be read.
EsitoFile ImportaFile(const std::string& percorso,
                      const std::function<EsitoFile(const std::string&)>& leggi);
// `leggi` fills a fresh copy of `s` reset to the defaults; `s` takes it, marked modified,
// only when the read succeeded. Running out of memory is a failure with MsgMemoriaPoligoni
// (Riga 0), `s` unchanged.
EsitoFile ImportaInNuovaSezione(Sezione& s, const std::function<EsitoFile(Sezione&)>& leggi);

// Reads a project into `s`. The file is read into a fresh section (starting from `s`'s
// settings that an older file lacks); `s` is replaced only when the whole file was read.
// A file that ends early, holds a count beyond the tables or beyond what the file can
// hold, text where a number belongs, a law id outside 0..8, or a first line that is none
// of the three headers, is refused: Ok false, Riga the line that could not be used,
// Messaggio "Riga %d: ..."; `s` is untouched. A file that cannot be opened gives
// MsgFileNonEsistente (Riga 0). NomeFile and Modificato of `s` are kept.
EsitoFile LeggiProgetto(const std::string& percorso, Sezione& s);
// The same from text already in memory (used by tests and by the reader itself).
EsitoFile LeggiProgettoDaTesto(const std::string& testo, Sezione& s);

// The TEF_5.0 text of a section.
std::string TestoProgetto(const Sezione& s);
// Writes the TEF_5.0 file through a temporary file renamed over the target. Does not
// touch Modificato (the caller clears it after a save that succeeded).
EsitoFile ScriviProgetto(const Sezione& s, const std::string& percorso);

// Autosave copy: the project written to NomeFile + ".ats"; NomeFile and Modificato unchanged.
std::string PercorsoAutosalva(const Sezione& s);
EsitoFile Autosalva(const Sezione& s);

// Recent-files list: one full path per line, most recent first, at most four.
constexpr const char* NomeFileRecenti = "Tef-File.tfx";  // in the program's folder
constexpr int MaxRecenti = 4;
std::vector<std::string> LeggiRecenti(const std::string& percorsoLista);
bool ScriviRecenti(const std::string& percorsoLista, const std::vector<std::string>& voci);
// Reads the list, puts nomeFile first (duplicates kept), keeps four, writes it back.
std::vector<std::string> AggiornaRecenti(const std::string& percorsoLista,
                                         const std::string& nomeFile);
// Opening entry k (0-based) of the list shown: it moves to the top, the entries above it
// move down one place (entries 3, 1, 2, 4 after opening the third). Nothing is written.
void SpostaInCima(std::vector<std::string>& voci, std::size_t k);

}  // namespace tef
