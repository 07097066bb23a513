// Text import of a whole section: polygons, bars, bolts and load combinations, in blocks
// of a label line, a count line and a heading line followed by one line per item with
// values separated by commas ("x,y"; "x,y,diameter"; "x,y,diameter,net flag";
// "N,Mx,My,type"), all in internal units (cm, daN, daNcm; diameters in mm).
#pragma once

#include <string>

#include "model/Progetto.h"
#include "model/Sezione.h"

namespace tef {

// Reads the text file into `s`. Polygons get the defaults of a concrete polygon, bars the
// area 0.007854 d², bolts the gross or net area of their diameter in the bolt-diameter
// list; combinations beyond 50 are read and dropped. On success `s` is reset as by
// AzzeraSezione (AccProf and ParCls kept) and filled, NomeFile = "Nuovo.tef",
// Modificato = 1. On failure (file not found, a file that ends early, text where a number
// belongs, a polygon of more than 500 vertices, a bolt diameter not in the list, a net
// flag or a combination type other than 0/1, no memory) Ok is false, Riga is the 1-based
// line (0 when not about a line), Messaggio says why, and `s` is untouched.
EsitoFile ImportaTXT(const std::string& percorso, Sezione& s);
// The same from text already in memory.
EsitoFile ImportaTXTDaTesto(const std::string& testo, Sezione& s);

}  // namespace tef
