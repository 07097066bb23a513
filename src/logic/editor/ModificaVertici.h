// The popup entries that edit the selection (selected vertices, bars and bolts): move,
// delete, new coordinates typed in a table, fillet of the selected vertices, rigid link on and
// off. Each pushes its undo records and advances the operation group at its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/Overlay.h"
#include "editor/PilaAnnulla.h"
#include "editor/Raccorda.h"
#include "editor/RichiesteTrasformazioni.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

// Moves every selected vertex by (dx, dy), then every selected bar and bolt whose destination
// `occupato` finds free (it beeps when a bar or bolt lies within 0.1 cm there); one record 41
// per moved item (Legato 1). The selection stays. Returns the number of moved items.
int SpostaSelezione(Sezione& s, PilaAnnulla& pila, float dx, float dy,
                    const std::function<bool(float x, float y)>& occupato);

// Deletes the selected vertices (records 29, each polygon from its last vertex), every polygon
// left without vertices (records 28, the polygon kept beside them whole), then the selected
// bars and bolts (records 29, from the last). Returns true when anything went.
bool CancellaSelezione(Sezione& s, PilaAnnulla& pila);

// True when every selected vertex has one and the same rigid link (not -1).
bool SelezioneUnLink(const Sezione& s);
// Releases the link of the selected vertices when they form one, otherwise ties them into a
// new link j + 500·i of the first selected vertex; records 43; the vertices are deselected.
void LinkRigido(Sezione& s, PilaAnnulla& pila);

// Rounds every selected vertex without a rigid link (polygons in list order), each into m
// points of radius r; a refused vertex is handed to `rifiuto` and stays as it was, deselected.
// Returns the number of rounded vertices.
int RaccordaSelezione(Sezione& s, PilaAnnulla& pila, float r, int m,
                      const std::function<void(EsitoRaccordo)>& rifiuto);

// The table of "Modifica coordinate": the entity of each row and its texts.
struct EntitaRiga {
    int Tipo = 0;       // 0 vertex, 1 bar, 2 bolt
    int Poligono = -1;  // vertices
    int Indice = 0;     // vertex, bar or bolt
};
struct TabellaCoordinate {
    std::vector<EntitaRiga> Entita;
    std::vector<RigaCoordinate> Righe;
};
// One row per selected vertex (polygons in list order), bar and bolt.
TabellaCoordinate PreparaCoordinate(const Sezione& s, const Parametri& par);
// The rows of the other vertices that share the rigid link of row `riga` get its new position
// plus their present offset from its vertex.
void SeguiLink(const Sezione& s, const Parametri& par, const std::vector<EntitaRiga>& entita,
               std::vector<RigaCoordinate>& righe, int riga);
// The green dotted line from the row's entity to its new position and the yellow square there.
std::vector<ElementoOverlay> AnteprimaRiga(const Sezione& s, const Parametri& par,
                                           const EntitaRiga& e, const RigaCoordinate& r);
// Takes the rows in order: an entity whose read X or Y differs from its own gets record 41 and
// the read values (Leggi: a cell that is not a number reads as its leading number, or 0).
// Returns the number of moved entities.
int ApplicaCoordinate(Sezione& s, PilaAnnulla& pila, const Parametri& par,
                      const std::vector<EntitaRiga>& entita,
                      const std::vector<RigaCoordinate>& righe);

}  // namespace tef
