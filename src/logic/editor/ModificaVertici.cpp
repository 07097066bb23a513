/*
 * Implements the selection commands: moving, deleting, rigid linking and filleting the selected
 * vertices, bars and bolts, plus the typed-coordinate table. Each change pushes its records onto
 * `pila` before writing the new values. The table is built by `PreparaCoordinate` as parallel
 * `Entita` and `Righe` vectors. `SeguiLink` and `AnteprimaRiga` then work on its texts, and
 * `ApplicaCoordinate` writes them back. `Posizione` re-checks each row's indices against the
 * current lists, so a row whose item has since gone is skipped rather than read out of range.
 */
#include "editor/ModificaVertici.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "editor/PuliziaPoligoni.h"
#include "editor/Trasformazioni.h"

namespace tef {

namespace {

void RecordSpostamento(PilaAnnulla& pila, int entita, int indice, float x, float y) {
    RecordAnnulla& r = pila.Spingi(AnnSpostamento, 1);
    r.Entita = entita;
    r.Indice = indice;
    r.X = x;
    r.Y = y;
}

// The output goes into a 32-byte buffer, and `snprintf` cuts off anything longer.
std::string Formato(const char* f, int a, int b = 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

// Present position of a row's entity; false when it is no longer there.
bool Posizione(const Sezione& s, const EntitaRiga& e, float& x, float& y) {
    // The `Tipo` codes are 0 for a polygon vertex, 1 for a bar and 2 for a bolt.
    switch (e.Tipo) {
    case 0:
        if (e.Poligono < 0 || e.Poligono >= s.NumPoligoni() || e.Indice < 0 ||
            e.Indice >= s.Poligoni[e.Poligono].NumVertici)
            return false;
        x = s.Poligoni[e.Poligono].X[e.Indice];
        y = s.Poligoni[e.Poligono].Y[e.Indice];
        return true;
    case 1:
        if (e.Indice < 0 || e.Indice >= s.NumArmature()) return false;
        x = s.Armature[e.Indice].X;
        y = s.Armature[e.Indice].Y;
        return true;
    case 2:
        if (e.Indice < 0 || e.Indice >= s.NumBulloni()) return false;
        x = s.Bulloni[e.Indice].X;
        y = s.Bulloni[e.Indice].Y;
        return true;
    default: return false;
    }
}

// Returns -1 for bars, for bolts, and for vertices that no longer exist.
int Link(const Sezione& s, const EntitaRiga& e) {
    float x = 0, y = 0;
    if (e.Tipo != 0 || !Posizione(s, e, x, y)) return -1;
    return s.Poligoni[e.Poligono].LinkVert[e.Indice];
}

}  // namespace

// Vertices always move. Only bars and bolts are checked with `occupato`. The record's entity code
// is the polygon index for vertices, -1 for bars and -2 for bolts.
int SpostaSelezione(Sezione& s, PilaAnnulla& pila, float dx, float dy,
                    const std::function<bool(float, float)>& occupato) {
    int mossi = 0;
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        Poligono& q = s.Poligoni[p];
        for (int i = 0; i < q.NumVertici; ++i) {
            if (!q.SelVert[i]) continue;
            RecordSpostamento(pila, p, i, q.X[i], q.Y[i]);
            q.X[i] += dx;
            q.Y[i] += dy;
            ++mossi;
        }
    }
    for (int i = 0; i < s.NumArmature(); ++i) {
        Armatura& a = s.Armature[i];
        // An empty `occupato` lets every selected bar and bolt move.
        if (!a.Selezionata || (occupato && occupato(a.X + dx, a.Y + dy))) continue;
        RecordSpostamento(pila, -1, i, a.X, a.Y);
        a.X += dx;
        a.Y += dy;
        ++mossi;
    }
    for (int i = 0; i < s.NumBulloni(); ++i) {
        Bullone& b = s.Bulloni[i];
        if (!b.Selezionato || (occupato && occupato(b.X + dx, b.Y + dy))) continue;
        RecordSpostamento(pila, -2, i, b.X, b.Y);
        b.X += dx;
        b.Y += dy;
        ++mossi;
    }
    if (mossi > 0) s.Modificato = 1;
    return mossi;
}

bool CancellaSelezione(Sezione& s, PilaAnnulla& pila) {
    bool fatto = false;
    // The polygons that will be left without vertices, as they are now: an undo gives them back
    // whole.
    std::map<int, Poligono> vuoti;
    // This first pass, before any deletion, saves a full copy of each polygon whose vertices are
    // all selected; a polygon that already has no vertices qualifies too.
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        const Poligono& q = s.Poligoni[p];
        bool tutti = true;
        for (int i = 0; i < q.NumVertici && tutti; ++i) tutti = q.SelVert[i] != 0;
        if (tutti) vuoti.emplace(p, q);
    }
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        Poligono& q = s.Poligoni[p];
        // Deleting from the last vertex backwards keeps the indices of the selected vertices not
        // yet reached valid.
        for (int i = q.NumVertici - 1; i >= 0; --i) {
            if (!q.SelVert[i]) continue;
            SpingiVerticeRimosso(pila, p, i, q);
            CancellaVertice(q, i);
            fatto = true;
        }
    }
    // `p` walks the current list and `originale` walks the indices as they were before removal;
    // after a removal `p` stays put while `originale` advances. For example, with polygons 0, 1
    // and 2 where 1 was emptied, 1 is removed at p=1, originale=1, and then p=1 holds the old
    // polygon 2 with originale=2.
    for (int p = 0, originale = 0; p < s.NumPoligoni(); ++originale) {
        if (s.Poligoni[p].NumVertici > 0) {
            ++p;
            continue;
        }
        auto it = vuoti.find(originale);
        // When no saved copy exists for that original index, the current empty polygon is passed
        // instead.
        RimuoviPoligono(s, pila, p, it != vuoti.end() ? it->second : s.Poligoni[p]);
        fatto = true;
    }
    // Erasing from the back keeps the lower indices, and the records pushed for them, valid.
    for (int i = s.NumArmature() - 1; i >= 0; --i) {
        const Armatura& a = s.Armature[i];
        if (!a.Selezionata) continue;
        SpingiBarraRimossa(pila, i, a);
        s.Armature.erase(s.Armature.begin() + i);
        fatto = true;
    }
    for (int i = s.NumBulloni() - 1; i >= 0; --i) {
        const Bullone& b = s.Bulloni[i];
        if (!b.Selezionato) continue;
        SpingiBulloneRimosso(pila, i, b);
        s.Bulloni.erase(s.Bulloni.begin() + i);
        fatto = true;
    }
    if (fatto) s.Modificato = 1;
    return fatto;
}

bool SelezioneUnLink(const Sezione& s) {
    int link = -1;
    bool alcuno = false;
    for (const Poligono& q : s.Poligoni)
        for (int i = 0; i < q.NumVertici; ++i) {
            if (!q.SelVert[i]) continue;
            // Any selected vertex without a link, or with a link different from the first, gives
            // false; having no selected vertex also gives false.
            if (q.LinkVert[i] == -1 || (alcuno && q.LinkVert[i] != link)) return false;
            link = q.LinkVert[i];
            alcuno = true;
        }
    return alcuno;
}

void LinkRigido(Sezione& s, PilaAnnulla& pila) {
    const bool rilascia = SelezioneUnLink(s);
    int32_t id = -1;
    for (int p = 0; p < s.NumPoligoni() && id == -1; ++p)
        for (int i = 0; i < s.Poligoni[p].NumVertici; ++i)
            if (s.Poligoni[p].SelVert[i]) {
                // The id comes from the first selected vertex as i + 500·p; for example, vertex 3
                // of polygon 2 gives 1003.
                id = static_cast<int32_t>(i + 500 * p);
                break;
            }
    // With nothing selected, no record is pushed and nothing changes.
    if (id == -1) return;
    if (!rilascia) {
        // Ids are labels that are not renumbered when vertices move in the lists: a link that
        // already holds this id elsewhere must not be joined by the new one.
        std::set<int32_t> altrove;
        for (const Poligono& q : s.Poligoni)
            for (int i = 0; i < q.NumVertici; ++i)
                if (!q.SelVert[i] && q.LinkVert[i] != -1) altrove.insert(q.LinkVert[i]);
        while (id == -1 || altrove.count(id)) ++id;
    }
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        Poligono& q = s.Poligoni[p];
        for (int i = 0; i < q.NumVertici; ++i) {
            if (!q.SelVert[i]) continue;
            // Aux keeps the old link. Every selected vertex gets a record, even one whose link
            // does not change.
            RecordAnnulla& r = pila.Spingi(AnnLink, 1);
            r.Entita = p;
            r.Indice = i;
            r.Aux = q.LinkVert[i];
            q.LinkVert[i] = rilascia ? -1 : id;
            q.SelVert[i] = 0;
        }
    }
    s.Modificato = 1;
}

int RaccordaSelezione(Sezione& s, PilaAnnulla& pila, float r, int m,
                      const std::function<void(EsitoRaccordo)>& rifiuto) {
    int fatti = 0;
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        // `j` is advanced inside the loop, and `NumVertici` is read again on each pass, because
        // `Raccorda` changes the polygon's vertex count.
        for (int j = 0; j < s.Poligoni[p].NumVertici;) {
            // The reference is taken again on each pass because `Raccorda` may change the polygon.
            const Poligono& q = s.Poligoni[p];
            if (!q.SelVert[j] || q.LinkVert[j] != -1) {
                ++j;
                continue;
            }
            const EsitoRaccordo e = Raccorda(s, pila, p, j, r, m, 1);
            if (e == EsitoRaccordo::Fatto) {
                ++fatti;
                // This skips the m points that now stand from j onward, so the new points are not
                // filleted again.
                j += m;
            } else {
                if (rifiuto) rifiuto(e);
                ++j;
            }
        }
    }
    return fatti;
}

TabellaCoordinate PreparaCoordinate(const Sezione& s, const Parametri& par) {
    TabellaCoordinate t;
    auto riga = [&](const EntitaRiga& e, std::string etichetta, float x, float y) {
        t.Entita.push_back(e);
        t.Righe.push_back(
            {std::move(etichetta), Mostra(par, GrLunghezze, x), Mostra(par, GrLunghezze, y)});
    };
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        const Poligono& q = s.Poligoni[p];
        for (int i = 0; i < q.NumVertici; ++i)
            if (q.SelVert[i]) riga({0, p, i}, Formato("p%d,v%d", p + 1, i + 1), q.X[i], q.Y[i]);
    }
    for (int i = 0; i < s.NumArmature(); ++i)
        if (s.Armature[i].Selezionata)
            riga({1, -1, i}, Formato("a%d", i + 1), s.Armature[i].X, s.Armature[i].Y);
    for (int i = 0; i < s.NumBulloni(); ++i)
        if (s.Bulloni[i].Selezionato)
            riga({2, -1, i}, Formato("b%d", i + 1), s.Bulloni[i].X, s.Bulloni[i].Y);
    return t;
}

void SeguiLink(const Sezione& s, const Parametri& par, const std::vector<EntitaRiga>& entita,
               std::vector<RigaCoordinate>& righe, int riga) {
    // A row index outside either vector is ignored.
    if (riga < 0 || riga >= static_cast<int>(entita.size()) ||
        riga >= static_cast<int>(righe.size()))
        return;
    const int link = Link(s, entita[riga]);
    if (link == -1) return;
    float xc = 0, yc = 0;
    // Offsets are measured from the row entity's present position, not from its typed one.
    Posizione(s, entita[riga], xc, yc);
    const float nx = Leggi(par, GrLunghezze, righe[riga].X);
    const float ny = Leggi(par, GrLunghezze, righe[riga].Y);
    for (int k = 0; k < static_cast<int>(entita.size()) && k < static_cast<int>(righe.size());
         ++k) {
        if (k == riga || Link(s, entita[k]) != link) continue;
        float x = 0, y = 0;
        Posizione(s, entita[k], x, y);
        // For example, a row at (10,0) typed as (12,0) with a linked vertex at (10,5) makes that
        // vertex's row show (12,5).
        righe[k].X = Mostra(par, GrLunghezze, nx + (x - xc));
        righe[k].Y = Mostra(par, GrLunghezze, ny + (y - yc));
    }
}

std::vector<ElementoOverlay> AnteprimaRiga(const Sezione& s, const Parametri& par,
                                           const EntitaRiga& e, const RigaCoordinate& r) {
    float x = 0, y = 0;
    // An entity that no longer exists gives no overlay.
    if (!Posizione(s, e, x, y)) return {};
    const Punto2 nuovo{Leggi(par, GrLunghezze, r.X), Leggi(par, GrLunghezze, r.Y)};
    ElementoOverlay linea;
    linea.Tipo = ElementoOverlay::Linea;
    linea.InModello = true;
    linea.Punti = {{x, y}, nuovo};
    linea.Penna = {0, 128, 0};
    linea.Punteggiata = true;
    ElementoOverlay quadrato;
    quadrato.Tipo = ElementoOverlay::Quadrato;
    quadrato.InModello = true;
    quadrato.Punti = {nuovo};
    quadrato.Penna = {0, 0, 0};
    quadrato.Riempito = true;
    quadrato.Pennello = {255, 255, 0};
    quadrato.Lato = 3;
    return {linea, quadrato};
}

int ApplicaCoordinate(Sezione& s, PilaAnnulla& pila, const Parametri& par,
                      const std::vector<EntitaRiga>& entita,
                      const std::vector<RigaCoordinate>& righe) {
    int mossi = 0;
    for (std::size_t k = 0; k < entita.size() && k < righe.size(); ++k) {
        const EntitaRiga& e = entita[k];
        float x = 0, y = 0;
        // A row whose entity no longer exists is skipped.
        if (!Posizione(s, e, x, y)) continue;
        const float nx = Leggi(par, GrLunghezze, righe[k].X);
        const float ny = Leggi(par, GrLunghezze, righe[k].Y);
        // Non-finite values, and values equal to the current position, push no record.
        if (!std::isfinite(nx) || !std::isfinite(ny) || (nx == x && ny == y)) continue;
        float *px = nullptr, *py = nullptr;
        int codice = 0;
        switch (e.Tipo) {
        case 0:
            px = &s.Poligoni[e.Poligono].X[e.Indice];
            py = &s.Poligoni[e.Poligono].Y[e.Indice];
            codice = e.Poligono;
            break;
        case 1:
            px = &s.Armature[e.Indice].X;
            py = &s.Armature[e.Indice].Y;
            codice = -1;
            break;
        // Since `Posizione` succeeded, the type here can only be 2, a bolt.
        default:
            px = &s.Bulloni[e.Indice].X;
            py = &s.Bulloni[e.Indice].Y;
            codice = -2;
            break;
        }
        // The old position is recorded before the new one is written.
        RecordSpostamento(pila, codice, e.Indice, x, y);
        *px = nx;
        *py = ny;
        ++mossi;
    }
    if (mossi > 0) s.Modificato = 1;
    return mossi;
}

}  // namespace tef
