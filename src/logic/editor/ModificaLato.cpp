/*
 * Computes the new ends of a polygon side from typed projections and a fixed end or midpoint,
 * applies them with undo records, and builds the lime dotted preview overlays. `CalcolaLato`
 * serves both `ApplicaModificaLato` and `AnteprimaLato`, so the preview places the ends exactly
 * where applying will.
 */
#include "editor/ModificaLato.h"

namespace tef {

namespace {

constexpr Colore Lime{0, 255, 0};

ElementoOverlay Punteggiata(std::vector<Punto2> punti) {
    ElementoOverlay e;
    e.Tipo = ElementoOverlay::Polilinea;
    e.InModello = true;
    e.Punti = std::move(punti);
    e.Penna = Lime;
    e.Punteggiata = true;
    return e;
}

ElementoOverlay Lettera(Punto2 p, const char* t) {
    ElementoOverlay e;
    e.Tipo = ElementoOverlay::Testo;
    e.InModello = true;
    e.Punti = {p};
    e.Scritta = t;
    e.DX = -11;  // the letter ends 5 pixels left of the vertex
    e.DY = -7;
    return e;
}

}  // namespace

EstremiLato CalcolaLato(Punto2 i, Punto2 j, float dx, float dy, int fisso) {
    switch (fisso) {
    // With the midpoint fixed, the ends sit at the midpoint minus and plus half the projections.
    // For example, i (0,0), j (4,2), dx 6 and dy 0 give midpoint (2,1) and ends (-1,1) and (5,1).
    case FissoC: {
        const float mx = (i.X + j.X) / 2, my = (i.Y + j.Y) / 2;
        return {{mx - dx / 2, my - dy / 2}, {mx + dx / 2, my + dy / 2}};
    }
    case FissoJ: return {{j.X - dx, j.Y - dy}, j};
    // `FissoI`, and any value that is neither `FissoC` nor `FissoJ`, keeps i and places j at i
    // plus the projections.
    default: return {i, {i.X + dx, i.Y + dy}};
    }
}

void ApplicaModificaLato(Sezione& s, PilaAnnulla& pila, int poligono, int i, int j, float dx,
                         float dy, int fisso) {
    Poligono& q = s.Poligoni[poligono];
    const Punto2 vi{q.X[i], q.Y[i]}, vj{q.X[j], q.Y[j]};
    const EstremiLato e = CalcolaLato(vi, vj, dx, dy, fisso);
    // The displacement of each end is also applied to every vertex linked to that end.
    const Punto2 di{e.I.X - vi.X, e.I.Y - vi.Y}, dj{e.J.X - vj.X, e.J.Y - vj.Y};
    auto sposta = [&](int p, int k, Punto2 d) {
        // A zero displacement pushes no record, so an end that stays fixed leaves no record of its
        // own.
        if (d.X == 0 && d.Y == 0) return;
        Poligono& r = s.Poligoni[p];
        RecordAnnulla& rec = pila.Spingi(AnnSpostamento, 1);
        rec.Entita = p;
        rec.Indice = k;
        rec.X = r.X[k];
        rec.Y = r.Y[k];
        r.X[k] += d.X;
        r.Y[k] += d.Y;
    };
    // The link ids of the two ends are read before anything moves.
    const int linkI = q.LinkVert[i], linkJ = q.LinkVert[j];
    sposta(poligono, i, di);
    sposta(poligono, j, dj);
    // Followers are all vertices in any polygon that carry the same link id, except the two ends
    // themselves, which have already moved and must not move twice.
    auto seguaci = [&](int link, Punto2 d) {
        // -1 means the end has no rigid link, so nothing follows it.
        if (link == -1) return;
        for (int p = 0; p < s.NumPoligoni(); ++p)
            for (int k = 0; k < s.Poligoni[p].NumVertici; ++k)
                if (s.Poligoni[p].LinkVert[k] == link && !(p == poligono && (k == i || k == j)))
                    sposta(p, k, d);
    };
    seguaci(linkI, di);
    seguaci(linkJ, dj);
    // All the records of this edit, ends and followers alike, are closed into one group here.
    pila.AvanzaGruppo();
}

std::vector<ElementoOverlay> AnteprimaLatoIniziale(Punto2 i, Punto2 j) {
    return {Lettera(i, "i"), Lettera(j, "j"), Punteggiata({i, {i.X, j.Y}, j})};
}

std::vector<ElementoOverlay> AnteprimaLato(const Poligono& q, int i, int j, float dx, float dy,
                                           int fisso) {
    const int n = q.NumVertici;
    // The neighbours wrap around: for i = 0 the vertex before is n-1, and for j = n-1 the vertex
    // after is 0.
    const int prima = i > 0 ? i - 1 : n - 1;
    const int dopo = j + 1 < n ? j + 1 : 0;
    const EstremiLato e = CalcolaLato({q.X[i], q.Y[i]}, {q.X[j], q.Y[j]}, dx, dy, fisso);
    return {Punteggiata({{q.X[prima], q.Y[prima]}, e.I, e.J, {q.X[dopo], q.Y[dopo]}})};
}

}  // namespace tef
