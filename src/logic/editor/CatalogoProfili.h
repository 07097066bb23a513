// The steel profile catalogue "tef_prof.tfx" beside the program: a sequence of records, each
// a family word ("IPE", "HEA", "HEB", "HEM", "UPN") and six numbers written
// "%f,%f,%f,%f,%f,%f": the size shown in the list, h, b, tw, tf and the root radius r (cm).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tef {

struct Parametri;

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

// The section's area as the steel tables give it (cm²): an I or H section is two flanges, the
// web and four root fillets, 2·b·tf + (h − 2·tf)·tw + (4 − π)·r²; a channel's flanges taper
// at 8 % (5 % from size 320 on) with tf measured at half the flange width, with root fillets
// r and tip fillets r/2.
double AreaProfilo(const RecordProfilo& p);

// What the profile dialog shows of the chosen record, in the display length unit: captions
// with the unit and values, h, b, tw, tf, r and the area. Lengths keep the catalogue's
// 0.1 mm whatever the decimals of the unit; the area shows four significant digits.
struct SchedaProfilo {
    std::vector<std::pair<std::string, std::string>> Righe;  // caption, value
};
SchedaProfilo DescriviProfilo(const RecordProfilo& p, const Parametri& par);

}  // namespace tef
