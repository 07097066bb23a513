#include "verify/Vista3D.h"

#include <algorithm>
#include <cmath>

namespace tef {

Punto3 Vista3D::Ruota(double u, double v, double w) const {
    const double ca = std::cos(Alfa), sa = std::sin(Alfa);
    const double cb = std::cos(Beta), sb = std::sin(Beta);
    Punto3 r;
    r.X = u * ca + v * sa;
    r.Y = -u * sa + v * ca;
    r.Z = w * sb + r.Y * cb;
    return r;
}

Pixel Vista3D::Proietta(double u, double v, double w, double cx, double cy) const {
    const Punto3 r = Ruota(u, v, w);
    return Pixel{cx + r.X / Z, cy - r.Z / Z};
}

void Vista3D::PremiCentrale(int x, int y) {
    rotazione_ = true;
    ultimoX_ = x;
    ultimoY_ = y;
}

bool Vista3D::Muovi(int x, int y) {
    if (!rotazione_) return false;
    Alfa -= 0.01 * (x - ultimoX_);
    Beta += 0.001 * (ultimoY_ - y);
    ultimoX_ = x;
    ultimoY_ = y;
    return true;
}

void Vista3D::Rotella(bool versoUtente) {
    zoomata_ = true;
    if (versoUtente)
        Z += PassoZoom;
    else if (Z > PassoZoom)
        Z -= PassoZoom;
}

double Vista3D::ZoomAdatto(const std::vector<Punto3>& punti, Pixel o, const Cornice3D& c) const {
    // Room between the origin and each side of the free part of the frame.
    const double destra = c.Larghezza - c.Margine - o.X, sinistra = o.X - c.Margine;
    const double sopra = o.Y - c.Margine, sotto = c.Altezza - c.Margine - o.Y;
    if (destra <= 0 || sinistra <= 0 || sopra <= 0 || sotto <= 0) return Z;
    // A turned point (x, z) is drawn at (o.X + x / Z, o.Y − z / Z): each coordinate asks
    // for Z at least |x| over the room on its side.
    double z = 0;
    for (const Punto3& p : punti) {
        const Punto3 r = Ruota(p.X, p.Y, p.Z);
        z = std::max(z, r.X >= 0 ? r.X / destra : -r.X / sinistra);
        z = std::max(z, r.Z >= 0 ? r.Z / sopra : -r.Z / sotto);
    }
    return z > 0 ? z : Z;
}

Inquadratura Vista3D::Centra(const std::vector<Punto3>& punti, const Cornice3D& c) const {
    Inquadratura r{Z, Pixel{c.Larghezza / 2, c.Altezza / 2}};
    if (punti.empty()) return r;
    double xmin = 0, xmax = 0, zmin = 0, zmax = 0;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const Punto3 t = Ruota(punti[i].X, punti[i].Y, punti[i].Z);
        if (i == 0) {
            xmin = xmax = t.X;
            zmin = zmax = t.Z;
        }
        xmin = std::min(xmin, t.X);
        xmax = std::max(xmax, t.X);
        zmin = std::min(zmin, t.Z);
        zmax = std::max(zmax, t.Z);
    }
    const double larga = c.Larghezza - 2 * c.Margine, alta = c.Altezza - 2 * c.Margine;
    if (larga <= 0 || alta <= 0) return r;
    const double z = std::max((xmax - xmin) / larga, (zmax - zmin) / alta);
    if (!(z > 0)) return r;
    r.Z = z;
    // The middle of the turned box at the middle of the frame.
    r.Origine.X = c.Larghezza / 2 - (xmin + xmax) / 2 / z;
    r.Origine.Y = c.Altezza / 2 + (zmin + zmax) / 2 / z;
    return r;
}

std::vector<int> OrdinePittore(const std::vector<Quadrilatero>& q, const Vista3D& v) {
    std::vector<double> profondita(q.size());
    for (std::size_t i = 0; i < q.size(); ++i) {
        Punto3 m;
        for (const Punto3& p : q[i]) {
            m.X += p.X / 4;
            m.Y += p.Y / 4;
            m.Z += p.Z / 4;
        }
        profondita[i] = v.Ruota(m.X, m.Y, m.Z).Y;
    }
    std::vector<int> ordine(q.size());
    for (std::size_t i = 0; i < q.size(); ++i) ordine[i] = static_cast<int>(i);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return profondita[a] > profondita[b]; });
    return ordine;
}

ColoreRgb ColoreQuadrilatero(int i, int n) {
    i = std::max(i, 0);
    if (n > QuadrilateriSfumatura)
        i = static_cast<int>(static_cast<long long>(i) * QuadrilateriSfumatura / n);
    return ColoreRgb{std::min(i / 2, 255), 0, 238};
}

std::vector<Quadrilatero> SuperficieMomentoCurvatura(const MomentoCurvatura& mc) {
    std::vector<Quadrilatero> q;
    if (!mc.Esiste()) return q;
    auto P = [&](int l, int k) {
        const PuntoDominio& p = mc.Livelli[l].Punti[k % NumDirezioni];
        return Punto3{static_cast<double>(p.Curvatura) * ScalaCurvatura3D, p.Mx, p.My};
    };
    q.reserve((NumLivelliCurvatura - 1) * NumDirezioni);
    for (int l = 0; l + 1 < NumLivelliCurvatura; ++l)
        for (int k = 0; k < NumDirezioni; ++k)
            q.push_back({P(l, k), P(l, k + 1), P(l + 1, k + 1), P(l + 1, k)});
    return q;
}

std::vector<Quadrilatero> SuperficieGlobo(const MarginGlobe& g, double scalaN) {
    std::vector<Quadrilatero> q;
    if (!g.Esiste) return q;
    const int bande = static_cast<int>(g.Sezioni.size()) - 2;
    auto P = [&](int s, int k) {
        const Dominio& d = g.Sezioni[static_cast<std::size_t>(s)];
        const PuntoDominio& p = d.Punti[static_cast<std::size_t>(k % d.NumPunti())];
        return Punto3{p.Mx, p.My, d.N * scalaN};
    };
    for (int s = 0; s < bande; ++s) {
        const Dominio& a = g.Sezioni[static_cast<std::size_t>(s)];
        const Dominio& b = g.Sezioni[static_cast<std::size_t>(s) + 1];
        if (!a.Esiste() || !b.Esiste() || a.NumPunti() != b.NumPunti() || a.NumPunti() < 1)
            continue;
        for (int k = 0; k < a.NumPunti(); ++k)
            q.push_back({P(s, k), P(s, k + 1), P(s + 1, k + 1), P(s + 1, k)});
    }
    return q;
}

double ScalaNGlobo(const MarginGlobe& g) {
    if (!g.Esiste) return 1;
    double m = 0;
    for (const Dominio& d : g.Sezioni) {
        if (!d.Esiste()) continue;
        for (const PuntoDominio& p : d.Punti)
            m = std::max(
                {m, std::abs(static_cast<double>(p.Mx)), std::abs(static_cast<double>(p.My))});
    }
    const double campo = static_cast<double>(g.Limiti.NmaxCompr) - g.Limiti.NmaxTraz;
    return m > 0 && campo > 0 ? m / campo : 1;
}

std::vector<Punto3> PuntiDaInquadrare(const std::vector<Quadrilatero>& q,
                                      const std::vector<Punto3>& altri) {
    std::vector<Punto3> r;
    r.reserve(4 * q.size() + altri.size());
    for (const Quadrilatero& a : q) r.insert(r.end(), a.begin(), a.end());
    r.insert(r.end(), altri.begin(), altri.end());
    return r;
}

namespace {

// FNV-1a over the bytes of each value.
class Impronta {
public:
    template <class T>
    void Aggiungi(const T& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    std::uint64_t Valore() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

std::uint64_t FirmaSezione(const Sezione& s) {
    Impronta h;
    h.Aggiungi(s.NumPoligoni());
    for (const Poligono& q : s.Poligoni) {
        const int n = std::clamp(q.NumVertici, 0, MaxVertici);
        h.Aggiungi(n);
        for (int i = 0; i < n; ++i) {
            h.Aggiungi(q.X[i]);
            h.Aggiungi(q.Y[i]);
        }
        for (float v : {q.Omog, q.Fd, q.Epsc0, q.Epscu, q.Incrudimento}) h.Aggiungi(v);
        h.Aggiungi(q.Traz);
        h.Aggiungi(q.Legame);
    }
    h.Aggiungi(s.NumArmature());
    for (const Armatura& a : s.Armature)
        for (float v : {a.X, a.Y, a.Diametro, static_cast<float>(a.Congelata)}) h.Aggiungi(v);
    h.Aggiungi(s.NumBulloni());
    for (const Bullone& b : s.Bulloni)
        for (float v : {b.X, b.Y, b.Area, static_cast<float>(b.Congelato)}) h.Aggiungi(v);
    return h.Valore();
}

}  // namespace tef
