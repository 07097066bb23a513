#include "editor/Selezione.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tef {

bool TrovaVertice(const Sezione& s, const Vista& v, int px, int py, int& poligono, int& vertice) {
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        const Poligono& q = s.Poligoni[p];
        for (int i = 0; i < q.NumVertici; ++i)
            if (Vicino(v.PixelX(q.X[i]), px) && Vicino(v.PixelY(q.Y[i]), py)) {
                poligono = p;
                vertice = i;
                return true;
            }
    }
    return false;
}

bool TrovaLato(const Sezione& s, const Vista& v, int px, int py, int& poligono, int& i, int& j) {
    const Punto2 m = v.Modello(static_cast<float>(px), static_cast<float>(py));
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        const Poligono& q = s.Poligoni[p];
        for (int a = 0; a < q.NumVertici; ++a) {
            const int b = a + 1 < q.NumVertici ? a + 1 : 0;
            const int xa = v.PixelX(q.X[a]), ya = v.PixelY(q.Y[a]);
            const int xb = v.PixelX(q.X[b]), yb = v.PixelY(q.Y[b]);
            bool colpito;
            if (q.X[b] == q.X[a]) {
                colpito = std::abs(px - xa) <= TolleranzaPixel && py >= std::min(ya, yb) &&
                          py <= std::max(ya, yb);
            } else {
                const bool nelBox = px >= std::min(xa, xb) - TolleranzaPixel &&
                                    px <= std::max(xa, xb) + TolleranzaPixel &&
                                    py >= std::min(ya, yb) - TolleranzaPixel &&
                                    py <= std::max(ya, yb) + TolleranzaPixel;
                const float pend = (q.Y[b] - q.Y[a]) / (q.X[b] - q.X[a]);
                const float q0 = q.Y[a] - pend * q.X[a];
                colpito = nelBox && std::fabs(m.Y - (pend * m.X + q0)) <= 3.0f;
            }
            if (colpito && a != b) {
                poligono = p;
                i = a;
                j = b;
                return true;
            }
        }
    }
    return false;
}

int TrovaArmatura(const Sezione& s, const Vista& v, int px, int py) {
    for (int k = 0; k < s.NumArmature(); ++k)
        if (Vicino(v.PixelX(s.Armature[k].X), px) && Vicino(v.PixelY(s.Armature[k].Y), py))
            return k;
    return -1;
}

int TrovaBullone(const Sezione& s, const Vista& v, int px, int py) {
    for (int k = 0; k < s.NumBulloni(); ++k)
        if (Vicino(v.PixelX(s.Bulloni[k].X), px) && Vicino(v.PixelY(s.Bulloni[k].Y), py)) return k;
    return -1;
}

Aggancio CercaAggancio(const Sezione& s, const Vista& v, int px, int py, int salta) {
    Aggancio g;
    auto prova = [&](float x, float y) {
        return Vicino(v.PixelX(x), px) && Vicino(v.PixelY(y), py);
    };
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        if (p == salta) continue;
        const Poligono& q = s.Poligoni[p];
        for (int j = 0; j < q.NumVertici; ++j) {
            const int k = j + 1 < q.NumVertici ? j + 1 : 0;
            if (prova(q.X[j], q.Y[j])) g = {0, p, j, -1, q.X[j], q.Y[j]};
            const float mx = (q.X[j] + q.X[k]) / 2, my = (q.Y[j] + q.Y[k]) / 2;
            if (prova(mx, my)) g = {1, p, j, k, mx, my};
        }
    }
    for (int k = 0; k < s.NumArmature(); ++k)
        if (prova(s.Armature[k].X, s.Armature[k].Y))
            g = {2, -1, k, -1, s.Armature[k].X, s.Armature[k].Y};
    for (int k = 0; k < s.NumBulloni(); ++k)
        if (prova(s.Bulloni[k].X, s.Bulloni[k].Y))
            g = {3, -1, k, -1, s.Bulloni[k].X, s.Bulloni[k].Y};
    return g;
}

void ImpostaSelezioneVertice(Sezione& s, int poligono, int vertice, int valore) {
    Poligono& q = s.Poligoni[poligono];
    q.SelVert[vertice] = valore;
    const int link = q.LinkVert[vertice];
    if (link == -1) return;
    for (Poligono& r : s.Poligoni)
        for (int i = 0; i < r.NumVertici; ++i)
            if (r.LinkVert[i] == link) r.SelVert[i] = valore;
}

void SelezionaFinestra(Sezione& s, Punto2 a, Punto2 b, bool vertici, bool acciai) {
    const float x1 = std::min(a.X, b.X), x2 = std::max(a.X, b.X);
    const float y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y, b.Y);
    auto dentro = [&](float x, float y) { return x > x1 && x < x2 && y > y1 && y < y2; };
    if (vertici) {
        struct Cambio {
            int link, valore;
        };
        std::vector<Cambio> links;
        for (Poligono& q : s.Poligoni)
            for (int i = 0; i < q.NumVertici; ++i)
                if (dentro(q.X[i], q.Y[i])) {
                    q.SelVert[i] = q.SelVert[i] ? 0 : 1;
                    if (q.LinkVert[i] != -1) links.push_back({q.LinkVert[i], q.SelVert[i]});
                }
        for (const Cambio& c : links)
            for (Poligono& q : s.Poligoni)
                for (int i = 0; i < q.NumVertici; ++i)
                    if (q.LinkVert[i] == c.link && !dentro(q.X[i], q.Y[i])) q.SelVert[i] = c.valore;
    }
    if (acciai) {
        for (Armatura& r : s.Armature)
            if (dentro(r.X, r.Y)) r.Selezionata = r.Selezionata ? 0 : 1;
        for (Bullone& r : s.Bulloni)
            if (dentro(r.X, r.Y)) r.Selezionato = r.Selezionato ? 0 : 1;
    }
}

void SelezionaTutto(Sezione& s, int valore) {
    for (Poligono& q : s.Poligoni)
        for (int i = 0; i < q.NumVertici; ++i) q.SelVert[i] = valore;
    for (Armatura& r : s.Armature) r.Selezionata = valore;
    for (Bullone& r : s.Bulloni) r.Selezionato = valore;
}

}  // namespace tef
