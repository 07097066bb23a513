// The steel profile catalogue "tef_prof.tfx" beside the program: a sequence of records, each
// a family word ("IPE", "HEA", "HEB", "HEM", "UPN") and six numbers written
// "%f,%f,%f,%f,%f,%f": the size shown in the list, h, b, tw, tf and the root radius r (cm).
#pragma once

#include <string>
#include <vector>

namespace tef {

constexpr const char* NomeFileProfili = "tef_prof.tfx";
extern const char* const MsgProfiliMancante;  // "File profili mancante"

struct RecordProfilo {
    std::string Tipo;
    float Misura = 0;  // designation size ("%.0f" in the list)
    float h = 0, b = 0, tw = 0, tf = 0, r = 0;
};

struct CatalogoProfili {
    bool Ok = false;
    std::string Messaggio;  // why it could not be read
    std::vector<RecordProfilo> Record;
};

// The families offered by the profile dialog, in order.
const std::vector<std::string>& TipiProfilo();

// Reads the whole catalogue. A missing file gives MsgProfiliMancante; a record that cannot
// be read or whose dimensions make no outline (a dimension not positive, the web and root
// fillets wider than the flange, the flanges and fillets taller than the section, a channel
// flange with no thickness at its tip) makes the whole catalogue unreadable, with the
// record's number in the message.
CatalogoProfili LeggiCatalogoProfili(const std::string& percorso);
// Reads a catalogue from its text.
CatalogoProfili LeggiTestoProfili(const std::string& testo);

// "%.0f" of the sizes of a family, in file order.
std::vector<std::string> MisureProfilo(const CatalogoProfili& c, const std::string& tipo);
// The record of a family whose size reads as `misura` ("%.0f"); nullptr when none.
const RecordProfilo* TrovaProfilo(const CatalogoProfili& c, const std::string& tipo,
                                  const std::string& misura);

}  // namespace tef
