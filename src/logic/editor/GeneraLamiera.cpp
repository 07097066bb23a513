#include "editor/GeneraLamiera.h"

#include <cmath>

#include "analysis/Geometria.h"
#include "editor/LeggiPunto.h"
#include "editor/MacchinaComandi.h"
#include "editor/ValidaDimensioni.h"

namespace tef {

const char* const MsgLamieraNonValida =
    "Impossibile ricavare la lamiera: la linea d'asse ha punti coincidenti\n"
    "o segmenti che tornano indietro sul precedente.";

namespace {

bool Finito(const Punto2& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

}  // namespace

std::optional<ListaVertici> ContornoLamiera(const ListaVertici& P, float t) {
    const int n = static_cast<int>(P.size());
    if (n < 2) return std::nullopt;
    ListaVertici c(2 * n);
    for (int i = 0; i < n; ++i) c[i] = P[i];

    // Side of the offsets of the two ends: the sign of the closed polyline's area integral.
    float somma = 0;
    for (int i = 0; i < n; ++i) {
        const Punto2& a = P[i];
        const Punto2& b = P[i + 1 < n ? i + 1 : 0];
        somma += (a.Y + (b.Y - a.Y) / 2) * (b.X - a.X);
    }
    const float s1 = somma >= 0 ? 1.0f : -1.0f;

    // Offset of the last point.
    {
        const Punto2& a = P[n - 2];
        const Punto2& b = P[n - 1];
        const float L = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
        c[n] = {b.X + s1 * t * (b.Y - a.Y) / L, b.Y - s1 * t * (b.X - a.X) / L};
    }

    // Side of the inner points from the first two segments.
    if (n > 2) {
        const Punto2 &p0 = P[0], &p1 = P[1], &p2 = P[2];
        const float xm = (p1.X + p2.X) / 2, ym = (p1.Y + p2.Y) / 2;
        float s2;
        if (p1.X != p0.X) {
            const float m = (p1.Y - p0.Y) / (p1.X - p0.X);
            const float q = p0.Y - m * p0.X;
            s2 = m * xm + q >= ym ? -1.0f : 1.0f;
            if (p1.X < p0.X) s2 = -s2;
        } else {
            s2 = xm > p1.X ? -1.0f : 1.0f;
            if (p1.Y < p0.Y) s2 = -s2;
        }
        for (int k = 1; k <= n - 2; ++k) {
            float a1 = Azimut(P[k].X, P[k].Y, P[k - 1].X, P[k - 1].Y);
            const float a2 = Azimut(P[k].X, P[k].Y, P[k + 1].X, P[k + 1].Y);
            if (a1 < a2) a1 += 6.283185f;
            const float beta = (a1 + a2) / 2;
            const float gamma = std::fabs(beta - a2);
            const float d = -s2 * t / std::sin(gamma);
            c[2 * n - k - 1] = {P[k].X + d * std::sin(beta), P[k].Y + d * std::cos(beta)};
        }
    }

    // Offset of the first point.
    {
        const Punto2& a = P[0];
        const Punto2& b = P[1];
        const float L0 = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
        c[2 * n - 1] = {a.X + s1 * t * (b.Y - a.Y) / L0, a.Y - s1 * t * (b.X - a.X) / L0};
    }

    // Coincident points leave a segment without direction; a segment that folds back on the
    // previous one puts an offset at infinity.
    for (int i = 0; i + 1 < n; ++i)
        if (P[i].X == P[i + 1].X && P[i].Y == P[i + 1].Y) return std::nullopt;
    for (const Punto2& q : c)
        if (!Finito(q) || std::fabs(q.X) > 1e7f || std::fabs(q.Y) > 1e7f) return std::nullopt;
    return c;
}

void GeneraLamiera(MacchinaComandi& m, int p, int inizio) {
    Sezione& s = m.Sez();
    if (p < 0 || p >= s.NumPoligoni()) return;
    Poligono& q = s.Poligoni[p];
    const int n = q.NumVertici - inizio;
    if (inizio < 0 || n < 2) return;

    const UnitaMisura& u = m.Par().Unita[GrLunghezze];
    RichiestaDimensioni r;
    r.Nome = "SezLinDialog";
    r.Titolo = "Spessore sezione lineare";
    r.Campi = {{"Spess", EtichettaUnita("Spessore (%s):", u.Etichetta), "2.5", false}};
    r.Note = {"Lo spessore della spezzata già disegnata", "viene ricavato in direzione Y positivo"};
    r.AccantoFinestra = true;
    std::vector<float> valori;
    if (!ChiediDimensioni(m, r, valori)) return;
    const float t = valori[0];

    ListaVertici asse;
    for (int i = inizio; i < q.NumVertici; ++i) asse.push_back({q.X[i], q.Y[i]});
    const auto c = ContornoLamiera(asse, t);
    if (!c) {
        m.Finestra().Errore(MsgLamieraNonValida);
        return;
    }
    if (inizio + static_cast<int>(c->size()) > MaxVertici) {
        m.Finestra().Errore(MsgTroppiVertici);
        return;
    }
    for (int i = n; i < static_cast<int>(c->size()); ++i) {
        q.X[inizio + i] = (*c)[i].X;
        q.Y[inizio + i] = (*c)[i].Y;
        q.SelVert[inizio + i] = 0;
        q.LinkVert[inizio + i] = -1;
    }
    q.NumVertici = inizio + static_cast<int>(c->size());
    m.Modifica();
}

}  // namespace tef
