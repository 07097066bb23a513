// The states of the editor's command machine, each named after what the machine waits for,
// and the view modes of the main window. The numbers are fixed: they group the commands
// (shapes 5-14, bars and bolts 21-25 and 61, transformations 31-34, selected entities
// 41-43, measuring tools 51-52) and stay what they have always been.
#pragma once

#include <ostream>

namespace tef {

enum class StatoMacchina : int {
    Libero = 0,           // no command: a left click selects
    Trascinamento = 1,    // middle button held: the view pans
    AngoloSelezione = 2,  // second corner of the selection window
    AngoliZoom = 3,       // the two corners of the zoom window
    VerticiPoligono = 4,  // the vertices of a polygon, one a point
    PuntoRettangolo = 5,  // insertion point of a shape (5-13)
    PuntoRettangoloCavo = 6,
    PuntoSezioneT = 7,
    PuntoSezioneL = 8,
    PuntoDoppioT = 9,
    PuntoSezionePi = 10,
    PuntoSezioneY = 11,
    PuntoCerchio = 12,
    PuntoProfilo = 13,
    PuntiLamiera = 14,              // the centre-line points of a thin sheet
    PuntiArmature = 21,             // one bar a point
    CentroArmature = 22,            // centre of the bars on a circle
    EstremiLineaArmature = 23,      // the two ends of a line of bars
    CentroBulloni = 24,             // centre of the bolts on a circle
    EstremiLineaBulloni = 25,       // the two ends of a line of bolts
    CentroRotazione = 31,           // centre of the rotation
    AsseSpecchio = 32,              // two points of the mirror axis
    OrigineFineCopia = 33,          // origin and end of the copy of polygons
    BaseScala = 34,                 // base point of the scaling
    OrigineFineSpostamento = 41,    // from and to of the move of the selected entities
    VerticeAggiunto = 42,           // the vertex added after the selected one
    OrigineFineCopiaArmature = 43,  // from and to of the copy of the selected bars and bolts
    PuntiDistanza = 51,             // two snapped points, again and again
    PuntiArea = 52,                 // the snapped points of an area
    PuntiBulloni = 61,              // one bolt a point
};

enum class ModoVisuale : int {
    Normale = 0,
    TensioniSLE = 101,  // the SLE window shows a stress plane over the section
};

inline std::ostream& operator<<(std::ostream& o, StatoMacchina s) {
    return o << "stato " << static_cast<int>(s);
}
inline std::ostream& operator<<(std::ostream& o, ModoVisuale m) {
    return o << "modo " << static_cast<int>(m);
}

}  // namespace tef
