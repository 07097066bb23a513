#include "editor/Raccorda.h"

#include <cmath>

#include "analysis/Geometria.h"
#include "editor/PuliziaPoligoni.h"

namespace tef {

const char* const MsgSegmentiAllineati = "Segmenti allineati. Raccordo non possibile";
const char* const MsgRaggioTroppoGrande =
    "Raggio di raccordo troppo grande. Raccordo non possibile";
const char* const MsgRaccordoNonValido =
    "Raggio o numero di punti del raccordo non validi. Raccordo non possibile";

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float DuePi = 6.28318530717959f;

// A difference of angles reduced into (-pi, pi].
float Riduci(float d) {
    while (d > Pi) d -= DuePi;
    while (d <= -Pi) d += DuePi;
    return d;
}

float Distanza(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

const char* MessaggioRaccordo(EsitoRaccordo e) {
    switch (e) {
    case EsitoRaccordo::Fatto: return nullptr;
    case EsitoRaccordo::Allineati: return MsgSegmentiAllineati;
    case EsitoRaccordo::RaggioTroppoGrande: return MsgRaggioTroppoGrande;
    case EsitoRaccordo::TroppiVertici: return MsgTroppiVertici;
    case EsitoRaccordo::NonValido: return MsgRaccordoNonValido;
    }
    return nullptr;
}

EsitoRaccordo Raccorda(Sezione& s, PilaAnnulla& pila, int p, int k, float r, int m, int legato) {
    if (p < 0 || p >= s.NumPoligoni()) return EsitoRaccordo::NonValido;
    Poligono& q = s.Poligoni[p];
    const int n = q.NumVertici;
    if (k < 0 || k >= n) return EsitoRaccordo::NonValido;
    q.SelVert[k] = 0;
    if (n < 3 || m < 2 || !(r > 0) || !std::isfinite(r)) return EsitoRaccordo::NonValido;
    if (n + m - 1 > MaxVertici) return EsitoRaccordo::TroppiVertici;

    const int prec = k > 0 ? k - 1 : n - 1;
    const int succ = k + 1 < n ? k + 1 : 0;
    const float xv = q.X[k], yv = q.Y[k];
    const float a1 = Azimut(xv, yv, q.X[prec], q.Y[prec]);
    const float a2 = Azimut(xv, yv, q.X[succ], q.Y[succ]);
    const float apertura = std::fabs(a2 - a1);
    // Aligned sides: the two azimuths differ by pi (within the rounding of single precision).
    if (std::fabs(apertura - Pi) < 1e-5f) return EsitoRaccordo::Allineati;

    float beta = (a1 + a2) / 2;
    if (apertura > Pi) {
        beta += Pi;
        if (beta >= DuePi) beta -= DuePi;
    }
    const float gamma = std::fabs(Riduci(a2 - beta));
    const float D = r / std::sin(gamma);
    const float F = r / std::tan(gamma);
    const float lato1 = Distanza(xv, yv, q.X[prec], q.Y[prec]);
    const float lato2 = Distanza(xv, yv, q.X[succ], q.Y[succ]);
    if (!std::isfinite(D) || !std::isfinite(F) || !(F <= lato1) || !(F <= lato2))
        return EsitoRaccordo::RaggioTroppoGrande;

    RecordAnnulla& rec = pila.Spingi(AnnRaccordo, legato);
    rec.Entita = p;
    rec.Indice = k;
    rec.Aux = m;
    rec.X = xv;
    rec.Y = yv;

    for (int i = 0; i < m - 1; ++i) InserisciVerticeDopo(q, k, xv, yv);
    const float cx = xv + D * std::sin(beta), cy = yv + D * std::cos(beta);
    const float t1x = xv + F * std::sin(a1), t1y = yv + F * std::cos(a1);
    const float t2x = xv + F * std::sin(a2), t2y = yv + F * std::cos(a2);
    q.X[k] = t1x;
    q.Y[k] = t1y;
    q.X[k + m - 1] = t2x;
    q.Y[k + m - 1] = t2y;
    const float inizio = Azimut(cx, cy, t1x, t1y);
    const float passo = Riduci(Azimut(cx, cy, t2x, t2y) - inizio) / static_cast<float>(m - 1);
    for (int i = 1; i < m - 1; ++i) {
        const float a = inizio + passo * static_cast<float>(i);
        q.X[k + i] = cx + r * std::sin(a);
        q.Y[k + i] = cy + r * std::cos(a);
    }
    // The first tangent point takes the place of vertex k (its rigid link stays); the
    // points after it are new.
    for (int i = 0; i < m; ++i) q.SelVert[k + i] = 0;
    for (int i = 1; i < m; ++i) q.LinkVert[k + i] = -1;
    s.Modificato = 1;
    return EsitoRaccordo::Fatto;
}

}  // namespace tef
