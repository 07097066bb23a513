/*
 * Removes repeated and zero-angle vertices from polygons. CancellaVertice and InserisciVerticeDopo
 * shift the coordinate arrays together with SelVert and LinkVert so the four stay aligned.
 * PulisciPoligono works on a copy and writes it back at the end.
 */
#include "editor/PuliziaPoligoni.h"

#include "analysis/Geometria.h"

namespace tef {

void CancellaVertice(Poligono& p, int k) {
    if (k < 0 || k >= p.NumVertici) return;
    for (int i = k; i < p.NumVertici - 1; ++i) {
        p.X[i] = p.X[i + 1];
        p.Y[i] = p.Y[i + 1];
        p.SelVert[i] = p.SelVert[i + 1];
        p.LinkVert[i] = p.LinkVert[i + 1];
    }
    --p.NumVertici;
    // The freed slot is reset to unselected and unlinked.
    p.SelVert[p.NumVertici] = 0;
    p.LinkVert[p.NumVertici] = -1;
}

void InserisciVerticeDopo(Poligono& p, int k, float x, float y) {
    // k = -1 inserts before vertex 0; a full polygon or an index out of range changes nothing.
    if (p.NumVertici >= MaxVertici || k < -1 || k >= p.NumVertici) return;
    for (int i = p.NumVertici; i > k + 1; --i) {
        p.X[i] = p.X[i - 1];
        p.Y[i] = p.Y[i - 1];
        p.SelVert[i] = p.SelVert[i - 1];
        p.LinkVert[i] = p.LinkVert[i - 1];
    }
    p.X[k + 1] = x;
    p.Y[k + 1] = y;
    p.SelVert[k + 1] = 0;
    p.LinkVert[k + 1] = -1;
    ++p.NumVertici;
}

static bool Uguali(const Poligono& p, int a, int b) { return p.X[a] == p.X[b] && p.Y[a] == p.Y[b]; }

void PulisciPoligono(Poligono& orig) {
    Poligono p = orig;
    auto n = [&]() { return p.NumVertici; };
    while (n() >= 2 && Uguali(p, n() - 1, 0)) CancellaVertice(p, n() - 1);
    int i = 0;
    while (n() >= 2 && i <= n() - 1) {
        // Repeated successor: delete it; when the successor is vertex 0, vertex i moves down.
        while (n() >= 2) {
            int succ = i + 1 < n() ? i + 1 : 0;
            if (!Uguali(p, succ, i)) break;
            CancellaVertice(p, succ);
            // Deleting vertex 0 shifts every index down by one, so i follows its vertex.
            if (succ == 0) --i;
        }
        if (n() < 2) break;
        const int pred = i > 0 ? i - 1 : n() - 1;
        const int succ = i + 1 < n() ? i + 1 : 0;
        const float aPred = Azimut(p.X[i], p.Y[i], p.X[pred], p.Y[pred]);
        const float aSucc = Azimut(p.X[i], p.Y[i], p.X[succ], p.Y[succ]);
        // Exact equality: at B in A(0,0), B(2,0), C(1,0), both neighbours lie towards -x, so B is
        // removed.
        if (aPred == aSucc) {
            // The outline goes out and comes straight back: a zero-angle spike.
            CancellaVertice(p, i);
            if (n() >= 1 && Uguali(p, n() - 1, 0)) CancellaVertice(p, n() - 1);
            // Steps back because the previous vertex now has a new successor and may itself have
            // become a spike.
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
    orig = p;
}

void PulisciPoligoni(Sezione& s) {
    for (Poligono& p : s.Poligoni) PulisciPoligono(p);
}

}  // namespace tef
