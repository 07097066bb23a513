#include "editor/Trasformazioni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <set>

#include "analysis/Geometria.h"
#include "editor/GeneraArmature.h"

namespace tef {

namespace {

// Calls f(x, y) on every point a selection moves: the vertices of its polygons, then the
// bars and the bolts when it says so.
template <typename F>
void OgniPunto(Sezione& s, const SelezioneTrasformata& sel, F f) {
    for (int p : sel.Poligoni) {
        if (p < 0 || p >= s.NumPoligoni()) continue;
        Poligono& q = s.Poligoni[p];
        for (int i = 0; i < q.NumVertici; ++i) f(q.X[i], q.Y[i]);
    }
    if (sel.Armature)
        for (Armatura& a : s.Armature) f(a.X, a.Y);
    if (sel.Bulloni)
        for (Bullone& b : s.Bulloni) f(b.X, b.Y);
}

// Rigid links of polygon p (a copy) renumbered into ids used nowhere else: j + 500·p of the
// first vertex of each link, or the next free id after it.
void LinkPropri(Sezione& s, int p) {
    std::set<int32_t> usati;
    for (int k = 0; k < s.NumPoligoni(); ++k) {
        if (k == p) continue;
        const Poligono& r = s.Poligoni[k];
        for (int i = 0; i < r.NumVertici; ++i)
            if (r.LinkVert[i] != -1) usati.insert(r.LinkVert[i]);
    }
    Poligono& q = s.Poligoni[p];
    std::map<int32_t, int32_t> nuovi;
    for (int j = 0; j < q.NumVertici; ++j) {
        const int32_t vecchio = q.LinkVert[j];
        if (vecchio == -1) continue;
        auto it = nuovi.find(vecchio);
        if (it == nuovi.end()) {
            int32_t id = static_cast<int32_t>(j + 500 * p);
            while (id == -1 || usati.count(id)) ++id;
            usati.insert(id);
            it = nuovi.emplace(vecchio, id).first;
        }
        q.LinkVert[j] = it->second;
    }
}

// Appends a copy of polygon `sorgente` with record 4; -1 when memory ran out.
int AppendiCopia(Sezione& s, PilaAnnulla& pila, int sorgente) {
    if (sorgente < 0 || sorgente >= s.NumPoligoni()) return -1;
    try {
        const Poligono copia = s.Poligoni[sorgente];
        s.Poligoni.push_back(copia);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    const int p = s.NumPoligoni() - 1;
    RecordAnnulla& r = pila.Spingi(AnnVerticiAggiunti, 0);
    r.Entita = p;
    r.Indice = 0;
    LinkPropri(s, p);
    s.Modificato = 1;
    return p;
}

}  // namespace

float RadiantiRotazione(float gradi) { return gradi * 3.14159f / 180.0f; }

void RuotaSelezione(Sezione& s, const SelezioneTrasformata& sel, float alfa, float xc, float yc) {
    OgniPunto(s, sel, [&](float& x, float& y) {
        if (x == xc && y == yc) return;  // a point on the centre stays
        const float dx = x - xc, dy = y - yc;
        float phi;
        if (dx == 0) {
            phi = dy > 0 ? 1.57079f : -1.57079f;
        } else {
            phi = std::atan(dy / dx);
            if (dx < 0) phi += 3.14159f;
        }
        const float r = std::sqrt(dx * dx + dy * dy);
        x = xc + r * std::cos(alfa + phi);
        y = yc + r * std::sin(alfa + phi);
    });
}

void SpecchiaSelezione(Sezione& s, const SelezioneTrasformata& sel, Punto2 a, Punto2 b) {
    const float theta = Azimut(a.X, a.Y, b.X, b.Y);
    OgniPunto(s, sel, [&](float& x, float& y) {
        float phi = Azimut(a.X, a.Y, x, y);
        if (phi < theta) phi += 6.283185f;
        const float psi = 2 * theta - phi;
        const float dx = x - a.X, dy = y - a.Y;
        const float r = std::sqrt(dx * dx + dy * dy);
        x = a.X + r * std::sin(psi);
        y = a.Y + r * std::cos(psi);
    });
}

void ScalaSelezione(Sezione& s, const SelezioneTrasformata& sel, float k, float xb, float yb) {
    OgniPunto(s, sel, [&](float& x, float& y) {
        x = (1 - k) * xb + k * x;
        y = (1 - k) * yb + k * y;
    });
}

void Ruota(Sezione& s, PilaAnnulla& pila, const SelezioneTrasformata& sel, float alfa, Punto2 c) {
    const int32_t chiave = pila.ConservaSelezione(sel);
    RecordAnnulla& r = pila.Spingi(AnnRotazione, 0);
    r.X = c.X;
    r.Y = c.Y;
    r.Z = -alfa;
    r.Aux = chiave;
    RuotaSelezione(s, sel, alfa, c.X, c.Y);
    s.Modificato = 1;
}

void Specchia(Sezione& s, PilaAnnulla& pila, const SelezioneTrasformata& sel, Punto2 a, Punto2 b) {
    const int32_t chiave = pila.ConservaSelezione(sel);
    RecordAnnulla& r = pila.Spingi(AnnSpecchio, 0);
    r.X = a.X;
    r.Y = a.Y;
    r.Z = b.X;
    r.D = b.Y;
    r.Aux = chiave;
    SpecchiaSelezione(s, sel, a, b);
    s.Modificato = 1;
}

void Scala(Sezione& s, PilaAnnulla& pila, const SelezioneTrasformata& sel, float k, Punto2 base) {
    const int32_t chiave = pila.ConservaSelezione(sel);
    RecordAnnulla& r = pila.Spingi(AnnScala, 0);
    r.X = base.X;
    r.Y = base.Y;
    r.Z = 1 / k;
    r.Aux = chiave;
    ScalaSelezione(s, sel, k, base.X, base.Y);
    s.Modificato = 1;
}

int CopiaPoligono(Sezione& s, PilaAnnulla& pila, int sorgente, float dx, float dy) {
    const int p = AppendiCopia(s, pila, sorgente);
    if (p < 0) return -1;
    Poligono& q = s.Poligoni[p];
    for (int i = 0; i < q.NumVertici; ++i) {
        q.X[i] += dx;
        q.Y[i] += dy;
    }
    return p;
}

EsitoOffset OffsetPoligono(Sezione& s, PilaAnnulla& pila, int sorgente, float d, bool interno) {
    if (sorgente < 0 || sorgente >= s.NumPoligoni()) return EsitoOffset::Impossibile;
    const Poligono& q = s.Poligoni[sorgente];
    const int n = q.NumVertici;
    const float k = interno ? 1.0f : -1.0f;
    std::vector<Punto2> nuovi(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const Punto2 v = VerticeSpostato(q, j, k * d);
        if (!std::isfinite(v.X) || !std::isfinite(v.Y)) return EsitoOffset::Impossibile;
        nuovi[static_cast<std::size_t>(j)] = v;
    }
    if (n == 0) return EsitoOffset::Impossibile;
    const int p = AppendiCopia(s, pila, sorgente);
    if (p < 0) return EsitoOffset::Memoria;
    Poligono& c = s.Poligoni[p];
    for (int j = 0; j < n; ++j) {
        c.X[j] = nuovi[static_cast<std::size_t>(j)].X;
        c.Y[j] = nuovi[static_cast<std::size_t>(j)].Y;
    }
    return EsitoOffset::Fatto;
}

bool SpostaInOrigine(Sezione& s, PilaAnnulla& pila) {
    float xmin = std::numeric_limits<float>::max(), ymin = xmin;
    bool punti = false;
    auto estremo = [&](float x, float y) {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        punti = true;
    };
    for (const Poligono& q : s.Poligoni)
        for (int i = 0; i < q.NumVertici; ++i) estremo(q.X[i], q.Y[i]);
    for (const Armatura& a : s.Armature) estremo(a.X, a.Y);
    for (const Bullone& b : s.Bulloni) estremo(b.X, b.Y);
    if (!punti) return false;
    RecordAnnulla& r = pila.Spingi(AnnOrigine, 0);
    r.X = xmin;
    r.Y = ymin;
    for (Poligono& q : s.Poligoni)
        for (int i = 0; i < q.NumVertici; ++i) {
            q.X[i] -= xmin;
            q.Y[i] -= ymin;
        }
    for (Armatura& a : s.Armature) {
        a.X -= xmin;
        a.Y -= ymin;
    }
    for (Bullone& b : s.Bulloni) {
        b.X -= xmin;
        b.Y -= ymin;
    }
    s.Modificato = 1;
    return true;
}

void ScambiaPoligoni(Sezione& s, PilaAnnulla& pila, int a, int b) {
    if (a < 0 || b < 0 || a >= s.NumPoligoni() || b >= s.NumPoligoni()) return;
    if (a != b) {
        std::swap(s.Poligoni[a], s.Poligoni[b]);
        pila.ScambiaPoligoni(a, b);
    }
    s.Modificato = 1;
}

void RimuoviPoligono(Sezione& s, PilaAnnulla& pila, int p, const Poligono& prima) {
    if (p < 0 || p >= s.NumPoligoni()) return;
    const int32_t chiave = pila.ConservaPoligono(prima);
    RecordAnnulla& r = pila.Spingi(AnnPoligonoRimosso, 1);
    r.Entita = p;
    r.Aux = chiave;
    s.Poligoni.erase(s.Poligoni.begin() + p);
    s.Modificato = 1;
}

void CancellaPoligoni(Sezione& s, PilaAnnulla& pila, std::vector<int> scelti) {
    std::sort(scelti.begin(), scelti.end());
    scelti.erase(std::unique(scelti.begin(), scelti.end()), scelti.end());
    int tolti = 0;
    for (int originale : scelti) {
        const int p = originale - tolti;  // the polygons before it that went moved it down
        if (originale < 0 || p >= s.NumPoligoni()) continue;
        const Poligono& q = s.Poligoni[p];
        for (int i = q.NumVertici - 1; i >= 0; --i) SpingiVerticeRimosso(pila, p, i, q);
        RimuoviPoligono(s, pila, p, Poligono(s.Poligoni[p]));
        pila.AvanzaGruppo();
        ++tolti;
    }
}

}  // namespace tef
