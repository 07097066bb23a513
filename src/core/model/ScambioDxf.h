// DXF exchange: light-weight polylines and points read as polygons and bars, the section
// written as polylines and bar blocks behind the header of the template "Tef-dxf.tfx".
// Coordinates are internal lengths (cm) both ways.
#pragma once

#include <string>

#include "model/Progetto.h"
#include "model/Sezione.h"

namespace tef {

extern const char* const MsgModelloDxfMancante;        // "File Tef-dxf.tfx non trovato"
constexpr const char* NomeModelloDxf = "Tef-dxf.tfx";  // the template, beside the program

// Reads the DXF file as (group code, value) pairs. Everything before the line "ENTITIES"
// is skipped; in the entities every LWPOLYLINE becomes a concrete polygon (its 10/20
// vertices in order; a bulge 42 turns the side to the next vertex into 8 chords) and every
// POINT a bar of diameter `diametroBarre` (mm); an INSERT of the block "BARRA" on the layer
// "ARMATURE" (what EsportaDXF writes) is a bar of diameter 20 mm x its scale (group 41);
// other entities are skipped; reading stops
// at the end of the section, at EOF or at the end of the file.
// On success `s` is reset as by AzzeraSezione (AccProf and ParCls kept), filled, NomeFile
// kept and Modificato = 1. On failure (file not found, truncated or damaged file, a
// polyline of more than 500 vertices, no memory) Ok is false, Riga is the 1-based line
// (0 when not about a line), Messaggio says why, and `s` is untouched.
EsitoFile ImportaDXF(const std::string& percorso, float diametroBarre, Sezione& s);
// The same from text already in memory.
EsitoFile ImportaDXFDaTesto(const std::string& testo, float diametroBarre, Sezione& s);

// Path of the exported drawing: `nomeFile` with its extension replaced by "dxf"
// ("C:\dati\Telaio.tef" -> "C:\dati\Telaio.dxf"). A name without a three-letter extension,
// or already ending in ".dxf", gets ".dxf" appended, so the project is never overwritten.
std::string PercorsoDXF(const std::string& nomeFile);

// The DXF text of a section: the template's lines, then the ENTITIES section with one
// closed LWPOLYLINE on layer "POLIGONI" per polygon with vertices and one INSERT of block
// "BARRA" on layer "ARMATURE", scaled 0.05 x diameter, per bar that is not frozen. Bolts
// are not written. Lines end in CR LF.
std::string TestoDXF(const Sezione& s, const std::string& modello);

// Writes TestoDXF to `percorsoUscita` (overwritten without question), the template being
// read from `percorsoModello` (the caller finds it beside the program). A missing template
// gives MsgModelloDxfMancante and nothing is created or overwritten.
EsitoFile EsportaDXF(const Sezione& s, const std::string& percorsoModello,
                     const std::string& percorsoUscita);

}  // namespace tef
