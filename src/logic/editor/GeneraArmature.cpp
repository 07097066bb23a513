#include "editor/GeneraArmature.h"

#include <cmath>

#include "analysis/Geometria.h"

namespace tef {

const char* const MsgTroppeArmature = "Passo troppo piccolo: si otterrebbero troppe armature.";

namespace {

bool Vicini(Punto2 a, Punto2 b) {
    return std::fabs(a.X - b.X) <= 0.1f && std::fabs(a.Y - b.Y) <= 0.1f;
}

float Lunghezza(Punto2 a, Punto2 b) {
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Punto2 VerticeSpostato(const Poligono& q, int j, float d, float* seno) {
    const int n = q.NumVertici;
    const int prec = j > 0 ? j - 1 : n - 1;
    const int succ = j + 1 < n ? j + 1 : 0;
    float a1 = Azimut(q.X[j], q.Y[j], q.X[prec], q.Y[prec]);
    const float a2 = Azimut(q.X[j], q.Y[j], q.X[succ], q.Y[succ]);
    if (a1 < a2) a1 += 6.283185f;
    const float beta = (a1 + a2) / 2;
    const float gamma = std::fabs(beta - a2);
    const float sg = std::sin(gamma);
    if (seno) *seno = sg;
    const float t = d / sg;
    return Punto2{q.X[j] + t * std::sin(beta), q.Y[j] + t * std::cos(beta)};
}

std::optional<Punto2> PosizioneSpigolo(const Poligono& q, int j, float c, bool interne) {
    const int n = q.NumVertici;
    if (n < 2 || j < 0 || j >= n) return std::nullopt;
    float sg = 0;
    const Punto2 p = VerticeSpostato(q, j, (interne ? 1.0f : -1.0f) * c, &sg);
    if (!(std::fabs(sg) > 1e-6f)) return std::nullopt;
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    return p;
}

std::optional<std::vector<Punto2>> PosizioniSpigoli(const Poligono& q, float c, bool interne) {
    std::vector<Punto2> v;
    for (int j = 0; j < q.NumVertici; ++j) {
        const auto p = PosizioneSpigolo(q, j, c, interne);
        if (!p) return std::nullopt;
        v.push_back(*p);
    }
    return v;
}

std::optional<std::vector<Punto2>> PosizioniLato(Punto2 A, Punto2 B, float p) {
    std::vector<Punto2> v;
    const float L = Lunghezza(A, B);
    if (!(L > 0) || !(p > 0)) return v;
    const float rapporto = L / p;
    if (!(rapporto <= MaxArmatureSerie)) return std::nullopt;
    const float ux = p * (B.X - A.X) / L, uy = p * (B.Y - A.Y) / L;
    const int W = static_cast<int>(rapporto);
    const int J = static_cast<int>(rapporto - 1);
    const float primo = std::fabs(rapporto - static_cast<float>(J)) / 2;
    for (int k = 0; k < W; ++k) {
        const float f = primo + static_cast<float>(k);
        v.push_back({A.X + f * ux, A.Y + f * uy});
    }
    return v;
}

std::vector<Punto2> PosizioniCerchio(Punto2 c, float R, int num) {
    std::vector<Punto2> v;
    if (num <= 0) return v;
    const double delta = 6.283185307179586 / num;
    for (int k = 0; k * delta <= 6.28; ++k) {
        const double t = k * delta;
        v.push_back(
            {static_cast<float>(c.X + R * std::sin(t)), static_cast<float>(c.Y + R * std::cos(t))});
    }
    return v;
}

std::optional<std::vector<Punto2>> PosizioniLinea(Punto2 A, Punto2 B, bool passoCostante,
                                                  float passo, int nBarre, bool estremi) {
    const float L = Lunghezza(A, B);
    if (!(L > 0)) return std::nullopt;
    const float theta = Azimut(A.X, A.Y, B.X, B.Y);
    const float ex = std::sin(theta), ey = std::cos(theta);
    const float p = passoCostante ? passo : L / static_cast<float>(nBarre + 1);
    if (!(p > 0)) return std::nullopt;
    const float rapporto = L / p;
    if (!(rapporto <= MaxArmatureSerie)) return std::nullopt;
    Punto2 S;
    if (passoCostante) {
        const int J = static_cast<int>(rapporto - 1);
        const float d = std::fabs(L - static_cast<float>(J) * p) / 2;
        S = {A.X + d * ex, A.Y + d * ey};
    } else {
        S = {A.X + p * ex, A.Y + p * ey};
    }
    std::vector<Punto2> v;
    if (estremi && !Vicini(S, A)) v.push_back(A);
    const int W = static_cast<int>(rapporto);
    Punto2 q = S;
    for (int k = 0; k < W; ++k) {
        v.push_back(q);
        q = {q.X + p * ex, q.Y + p * ey};
    }
    if (estremi && !Vicini(q, B)) v.push_back(B);
    return v;
}

}  // namespace tef
