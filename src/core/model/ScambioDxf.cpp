/*
 * Turns the ENTITIES section of a DXF drawing into a section, and writes a section out as DXF.
 * ImportaDXF hands the file's text to ImportaDXFDaTesto, which checks the bar diameter and runs
 * LettoreDxf on a fresh section through ImportaInNuovaSezione. LettoreDxf reads code/value line
 * pairs, keeps the groups of each LWPOLYLINE, POINT or INSERT entity, and builds it when the next
 * group 0 arrives: closed polylines become concrete polygons, points and BARRA inserts become
 * bars. The first error is recorded in the reader's result and ends the read. EsportaDXF copies a
 * template file and appends the polygons and bars as entities.
 */
#include "model/ScambioDxf.h"

#include <cctype>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/FileTesto.h"
#include "model/LettoreTesto.h"
#include "model/Limiti.h"
#include "model/Numeri.h"
#include "model/RigaTesto.h"

namespace tef {

// EsportaDXF's message when the template file cannot be read.
const char* const MsgModelloDxfMancante = "File Tef-dxf.tfx non trovato";

namespace {

// Room for one more record: the importers grow the arrays by doubling, so that a drawing
// with thousands of entities is not copied over and over (AggiungiPoligono then finds the
// room already there).
template <class T>
bool Spazio(std::vector<T>& v) {
    // Growth sizes run 0..7 to 8, 8 to 16, 16 to 32; a failed reserve leaves the vector as it was
    // and is reported as false.
    if (v.size() < v.capacity()) return true;
    try {
        v.reserve(v.size() < 8 ? 8 : 2 * v.size());
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// One DXF group: the integer from the code line and the trimmed text of the value line.
struct Gruppo {
    int32_t Codice;
    std::string Valore;
    int Riga;  // line of the value
};

// Tipo is the value of the group 0 that opened the entity; Gruppi collects every group up to the
// next group 0.
struct Entita {
    std::string Tipo;
    int Riga = 0;  // line of the entity name
    std::vector<Gruppo> Gruppi;
};

// Group 10 starts a vertex and group 20 completes it, so HaY tells whether the newest vertex is
// still waiting for its Y. Bulge belongs to the side that starts at this vertex.
struct Vertice {
    float X = 0, Y = 0;
    float Bulge = 0;
    bool HaY = false;
    int Riga = 0;
};

// Doubles, so the arc points lose nothing before they are stored as floats.
struct Punto2 {
    double X, Y;
};

// The side from a to b as an arc of bulge b = tan(angle/4), counter-clockwise when
// positive: the 7 interior points that split it into 8 equal chords. The points are
// computed as a + (R(phi) - I)(a - centre), which stays accurate for nearly flat arcs
// whose centre lies very far away.
void PuntiArco(const Vertice& a, const Vertice& b, std::vector<Punto2>& out) {
    // Callers pass only sides with a non-zero bulge and two distinct ends, so 1/bulge is defined.
    // Example: a=(0,0), b=(2,0), bulge 1 (a half circle): h=0, centre (1,0), u=(-1,0), theta=pi;
    // at k=4, phi=pi/2, cm1=-1, s=1, giving (1,-1), the bottom of the counter-clockwise half
    // circle.
    double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    double bulge = a.Bulge;
    // centre = midpoint + h * (-dy, dx): h is its distance to the left of the chord, in
    // chord lengths ((1 - bulge²) / (4 bulge)).
    double h = (1.0 / bulge - bulge) / 4.0;
    double ux = -dx / 2 + dy * h;  // a - centre
    double uy = -dy / 2 - dx * h;
    double theta = 4.0 * std::atan(bulge);
    for (int k = 1; k < 8; ++k) {
        double phi = theta * k / 8.0;
        double s = std::sin(phi);
        double sm = std::sin(phi / 2);
        // Half-angle form of cos(phi)-1, which avoids losing digits when phi is tiny.
        double cm1 = -2.0 * sm * sm;  // cos(phi) - 1
        out.push_back({a.X + cm1 * ux - s * uy, a.Y + s * ux + cm1 * uy});
    }
}

// Checked on arc points too, because a large bulge can carry them beyond the limit even when both
// ends are inside it.
bool InCampo(double v) {
    return std::isfinite(v) && std::fabs(v) <= MassimoCampo(Campo::Coordinata);
}

// Each helper records the first error in esito_ and returns false, so the caller only has to
// return esito_.
class LettoreDxf {
public:
    LettoreDxf(float diametro, Sezione& nuova) : diametro_(diametro), n_(nuova) {}

    EsitoFile Leggi(const std::string& testo);

private:
    // Adds the "Riga N: " prefix only when riga > 0; for instance riga 12 gives "Riga 12: "
    // followed by msg.
    bool Errore(int riga, const std::string& msg) {
        esito_.Ok = false;
        esito_.Riga = riga;
        esito_.Messaggio = riga > 0 ? "Riga " + std::to_string(riga) + ": " + msg : msg;
        return false;
    }
    // Keeps Riga but does not prefix the message text.
    bool Memoria(int riga, const char* msg) {
        esito_.Ok = false;
        esito_.Riga = riga;
        esito_.Messaggio = msg;
        return false;
    }
    // Reported at the last line read, since there is no later line to blame.
    bool FineAnticipata(const Entita& e) {
        return Errore(ultimaRiga_, "il file DXF termina dentro l'entità " + e.Tipo +
                                       " iniziata alla riga " + std::to_string(e.Riga));
    }
    // Out-of-range values and non-numbers get different messages, both quoting the value at its
    // own line.
    bool Reale(const Gruppo& g, float& v, Campo c) {
        switch (LeggiValore(Rifila(g.Valore), c, v)) {
        case EsitoValore::Ok: return true;
        case EsitoValore::FuoriCampo: return Errore(g.Riga, MsgFuoriCampo(Citazione(g.Valore), c));
        case EsitoValore::NonNumero: break;
        }
        return Errore(g.Riga, "valore numerico non valido: " + Citazione(g.Valore));
    }
    // Entities of any other type are accepted and dropped. troncata means the file ended before a
    // group 0 closed the entity.
    bool Chiudi(const Entita& e, bool troncata) {
        if (e.Tipo == "LWPOLYLINE") return Polilinea(e, troncata);
        if (e.Tipo == "POINT") return Punto(e, troncata);
        if (e.Tipo == "INSERT") return Blocco(e, troncata);
        return true;
    }
    bool Polilinea(const Entita& e, bool troncata);
    bool Punto(const Entita& e, bool troncata);
    bool Blocco(const Entita& e, bool troncata);
    bool NuovaBarra(const Entita& e, float x, float y, float diametro);

    float diametro_;
    Sezione& n_;
    EsitoFile esito_;
    int ultimaRiga_ = 0;  // last line read
};

EsitoFile LettoreDxf::Leggi(const std::string& testo) {
    LettoreTesto in(testo);
    std::string riga, valore;
    bool trovata = false;
    // The first line whose trimmed text is ENTITIES starts the pairs; everything before it is
    // skipped without being checked.
    while (in.Riga(riga)) {
        ultimaRiga_ = in.UltimaRiga();
        if (Rifila(riga) == "ENTITIES") {
            trovata = true;
            break;
        }
    }
    // Riga 0, so the message has no line prefix.
    if (!trovata) {
        Errore(0, "Il file non contiene la sezione ENTITIES di un disegno DXF");
        return esito_;
    }

    Entita corrente;
    bool aperta = false;  // an entity has begun and is not yet closed
    bool dati = false;    // its groups are kept (an entity that becomes part of the section)
    while (!in.Finito()) {
        in.Riga(riga);
        ultimaRiga_ = in.UltimaRiga();
        int rigaCodice = ultimaRiga_;
        int32_t codice = 0;
        // The entire trimmed code line must be an integer; anything else ends the read.
        if (!LeggiInteroEsatto(Rifila(riga), codice)) {
            Errore(rigaCodice, "codice di gruppo DXF non valido: " + Citazione(riga));
            return esito_;
        }
        if (!in.Riga(valore)) {
            // A code line without its value closes the file.
            if (codice == 0) break;
            if (aperta) {
                FineAnticipata(corrente);
            } else {
                Errore(rigaCodice, "il file DXF termina con un codice di gruppo senza valore");
            }
            return esito_;
        }
        ultimaRiga_ = in.UltimaRiga();
        std::string_view v = Rifila(valore);
        // A group 0 completes the open entity before anything else. ENDSEC or EOF ends the read,
        // and any text after it is ignored.
        if (codice == 0) {
            if (aperta && !Chiudi(corrente, false)) return esito_;
            aperta = false;
            if (v == "ENDSEC" || v == "EOF") return esito_;
            corrente.Tipo.assign(v);
            corrente.Riga = ultimaRiga_;
            corrente.Gruppi.clear();
            aperta = true;
            // Groups of entity types that are not built are thrown away without being stored.
            dati = v == "LWPOLYLINE" || v == "POINT" || v == "INSERT";
        } else if (aperta && dati) {
            corrente.Gruppi.push_back({codice, std::string(v), ultimaRiga_});
        }
    }
    // The text ended without ENDSEC or EOF. The last entity is still built, and it fails only if
    // it is incomplete.
    if (aperta) Chiudi(corrente, true);
    return esito_;
}

bool LettoreDxf::Polilinea(const Entita& e, bool troncata) {
    std::vector<Vertice> v;
    int32_t dichiarati = -1;
    int rigaDichiarati = 0;
    float estrusione[3] = {0, 0, 1};
    for (const Gruppo& g : e.Gruppi) {
        switch (g.Codice) {
        // If several group 90 lines appear, the last valid one is the count that is checked.
        case 90:
            if (!LeggiInteroEsatto(g.Valore, dichiarati) || dichiarati < 0)
                return Errore(g.Riga, "numero di vertici non valido: " + Citazione(g.Valore));
            rigaDichiarati = g.Riga;
            break;
        case 10: {
            if (!v.empty() && !v.back().HaY)
                return Errore(v.back().Riga, "vertice della polilinea senza coordinata Y");
            Vertice nuovo;
            nuovo.Riga = g.Riga;
            if (!Reale(g, nuovo.X, Campo::Coordinata)) return false;
            v.push_back(nuovo);
            break;
        }
        case 20:
            if (v.empty() || v.back().HaY)
                return Errore(g.Riga, "coordinata Y di un vertice senza coordinata X");
            if (!Reale(g, v.back().Y, Campo::Coordinata)) return false;
            v.back().HaY = true;
            break;
        case 42:
            if (v.empty()) return Errore(g.Riga, "curvatura (gruppo 42) prima di ogni vertice");
            if (!Reale(g, v.back().Bulge, Campo::Coefficiente)) return false;
            break;
        case 210:
        case 220:
        case 230:
            // Codes 210, 220 and 230 go to indices 0, 1 and 2; without them the extrusion stays
            // +Z.
            if (!Reale(g, estrusione[g.Codice / 10 - 21], Campo::Coefficiente)) return false;
            break;
        default: break;
        }
    }
    if (!v.empty() && !v.back().HaY) {
        if (troncata) return FineAnticipata(e);
        return Errore(v.back().Riga, "vertice della polilinea senza coordinata Y");
    }
    std::size_t nv = v.size();
    if (dichiarati >= 0 && static_cast<std::size_t>(dichiarati) != nv) {
        // A truncated entity that has fewer vertices than declared counts as an early end. Any
        // other mismatch is reported at the group 90 line, for example declared 4 but found 3.
        if (troncata && nv < static_cast<std::size_t>(dichiarati)) return FineAnticipata(e);
        return Errore(rigaDichiarati, "la polilinea dichiara " + std::to_string(dichiarati) +
                                          " vertici ma ne contiene " + std::to_string(nv));
    }

    // The vertices are in the polyline's own coordinate system: the same as the drawing's
    // when it is extruded along +Z, mirrored in x when along -Z (a polyline mirrored in
    // the CAD program); any other plane is not a cross-section.
    double ex = estrusione[0], ey = estrusione[1], ez = estrusione[2];
    // A zero vector gives cz 0 and is refused. (0,0,-2) gives cz -1, so x is mirrored.
    double lunghezza = std::sqrt(ex * ex + ey * ey + ez * ez);
    double cz = lunghezza > 0 ? ez / lunghezza : 0;
    bool specchio = cz < 0;
    if (std::fabs(cz) < 1 - 1e-6)
        return Errore(e.Riga, "polilinea non parallela al piano XY del disegno");

    // Each side with a bulge becomes 8 chords; the count is checked before any is made.
    std::size_t totale = nv;
    // The modulo takes in the closing side from the last vertex back to the first. A square with
    // one bulged side gives 4 + 7 = 11 points.
    for (std::size_t i = 0; i < nv; ++i) {
        const Vertice& b = v[(i + 1) % nv];
        if (v[i].Bulge != 0 && (v[i].X != b.X || v[i].Y != b.Y)) totale += 7;
    }
    if (totale > static_cast<std::size_t>(MaxVertici))
        return Errore(e.Riga, "la polilinea ha " + std::to_string(totale) + " vertici, più dei " +
                                  std::to_string(MaxVertici) + " ammessi");
    std::vector<Punto2> punti;
    punti.reserve(totale);
    for (std::size_t i = 0; i < nv; ++i) {
        punti.push_back({v[i].X, v[i].Y});
        const Vertice& b = v[(i + 1) % nv];
        if (v[i].Bulge != 0 && (v[i].X != b.X || v[i].Y != b.Y)) PuntiArco(v[i], b, punti);
    }
    // Checked only after the arcs are made, because arc points can fall outside the limit.
    for (const Punto2& p : punti)
        if (!InCampo(p.X) || !InCampo(p.Y))
            return Errore(e.Riga, "arco della polilinea fuori campo (coordinate oltre " +
                                      TestoG(MassimoCampo(Campo::Coordinata)) + " cm)");

    // The limit check comes before any allocation, so a drawing over the limit fails with this
    // message and not with a memory error.
    if (n_.NumPoligoni() >= MaxPoligoniFile)
        return Errore(e.Riga, "troppi poligoni nel disegno (massimo " +
                                  std::to_string(MaxPoligoniFile) + ")");
    // Room is made by doubling before AggiungiPoligono, and a failure from either is reported as
    // out of memory.
    if (!Spazio(n_.Poligoni)) return Memoria(e.Riga, MsgMemoriaPoligoni);
    int p = AggiungiPoligono(n_, TipoPoligono::Calcestruzzo);
    if (p < 0) return Memoria(e.Riga, MsgMemoriaPoligoni);
    for (const Punto2& q : punti)
        AggiungiVertice(n_, p, static_cast<float>(specchio ? -q.X : q.X), static_cast<float>(q.Y));
    return true;
}

bool LettoreDxf::Punto(const Entita& e, bool troncata) {
    const Gruppo* gx = nullptr;
    const Gruppo* gy = nullptr;
    for (const Gruppo& g : e.Gruppi) {
        // Only the first group 10 and the first group 20 count; repeats are ignored.
        if (g.Codice == 10 && !gx) gx = &g;
        if (g.Codice == 20 && !gy) gy = &g;
    }
    if (!gx || !gy) {
        if (troncata) return FineAnticipata(e);
        return Errore(e.Riga, "punto senza coordinate X e Y");
    }
    float x = 0, y = 0;
    if (!Reale(*gx, x, Campo::Coordinata) || !Reale(*gy, y, Campo::Coordinata)) return false;
    return NuovaBarra(e, x, y, diametro_);
}

bool LettoreDxf::NuovaBarra(const Entita& e, float x, float y, float diametro) {
    if (n_.NumArmature() >= MaxArmatureFile)
        return Errore(e.Riga, "troppi punti (armature) nel disegno (massimo " +
                                  std::to_string(MaxArmatureFile) + ")");
    // Spazio runs first, so the bar array also grows by doubling.
    if (!Spazio(n_.Armature) || AggiungiArmatura(n_, x, y, diametro) < 0)
        return Memoria(e.Riga, MsgMemoriaBarre);
    return true;
}

// A bar as the export writes it: an INSERT of the block BARRA on the layer ARMATURE, the
// block being drawn for a 20 mm bar, so that its scale gives the diameter. Inserts of
// other blocks or on other layers are drawing details and are skipped.
bool LettoreDxf::Blocco(const Entita& e, bool troncata) {
    const Gruppo *gx = nullptr, *gy = nullptr, *gs = nullptr;
    std::string_view blocco, strato;
    for (const Gruppo& g : e.Gruppi) {
        // The first group 2 (block name) and the first group 8 (layer) decide whether the insert
        // is a bar; other inserts are skipped before their coordinates are looked at.
        if (g.Codice == 2 && blocco.empty()) blocco = g.Valore;
        if (g.Codice == 8 && strato.empty()) strato = g.Valore;
        if (g.Codice == 10 && !gx) gx = &g;
        if (g.Codice == 20 && !gy) gy = &g;
        if (g.Codice == 41 && !gs) gs = &g;
    }
    if (blocco != "BARRA" || strato != "ARMATURE") return true;
    if (!gx || !gy) {
        if (troncata) return FineAnticipata(e);
        return Errore(e.Riga, "barra (blocco BARRA) senza coordinate X e Y");
    }
    float x = 0, y = 0, scala = 1;
    if (!Reale(*gx, x, Campo::Coordinata) || !Reale(*gy, y, Campo::Coordinata)) return false;
    if (gs && !Reale(*gs, scala, Campo::Coefficiente)) return false;
    // Group 41 is the insert's x scale and defaults to 1 (20). A scale of 0.8 gives 16, and so
    // does -0.8, because of fabs; a scale of 0 is refused.
    const double diametro = 20.0 * std::fabs(static_cast<double>(scala));
    if (!(diametro > 0) || !(diametro <= MassimoCampo(Campo::Diametro)))
        return Errore(gs ? gs->Riga : e.Riga, "scala della barra (blocco BARRA) non valida: " +
                                                  Citazione(gs ? gs->Valore : std::string("0")));
    return NuovaBarra(e, x, y, static_cast<float>(diametro));
}

// Every line written ends in CRLF.
void Riga(std::string& out, std::string_view testo) {
    out.append(testo);
    out.append("\r\n");
}

}  // namespace

EsitoFile ImportaDXFDaTesto(const std::string& testo, float diametroBarre, Sezione& s) {
    EsitoFile e;
    // The check fails for NaN, since both comparisons are false; it comes before any text is read,
    // and Riga stays 0.
    if (!(diametroBarre > 0 && diametroBarre <= MassimoCampo(Campo::Diametro))) {
        e.Ok = false;
        e.Messaggio = "Diametro delle barre non valido";
        return e;
    }
    // The import fills a fresh section: `s` changes only when the whole file was read.
    return ImportaInNuovaSezione(
        s, [&](Sezione& nuova) { return LettoreDxf(diametroBarre, nuova).Leggi(testo); });
}

EsitoFile ImportaDXF(const std::string& percorso, float diametroBarre, Sezione& s) {
    return ImportaFile(percorso, [&](const std::string& testo) {
        return ImportaDXFDaTesto(testo, diametroBarre, s);
    });
}

// Examples: "sezione.tef" becomes "sezione.dxf", "a.b" becomes "a.b.dxf", and "x/.tef" becomes
// "x/.tef.dxf" because a separator stands before the dot.
std::string PercorsoDXF(const std::string& nomeFile) {
    const std::size_t n = nomeFile.size();
    auto separatore = [](char c) { return c == '/' || c == '\\' || c == ':' || c == '.'; };
    if (n >= 5 && nomeFile[n - 4] == '.' && !separatore(nomeFile[n - 5]) &&
        !separatore(nomeFile[n - 3]) && !separatore(nomeFile[n - 2]) &&
        !separatore(nomeFile[n - 1])) {
        std::string estensione;
        for (std::size_t i = n - 3; i < n; ++i)
            estensione += static_cast<char>(std::tolower(static_cast<unsigned char>(nomeFile[i])));
        if (estensione != "dxf") return nomeFile.substr(0, n - 3) + "dxf";
    }
    return nomeFile + ".dxf";
}

// Each template line is written again with CRLF. The first appended line, ENDSEC, is the value of
// a group 0, so the template must end on a "0" code line of a section it leaves open.
std::string TestoDXF(const Sezione& s, const std::string& modello) {
    std::string out;
    LettoreTesto in(modello);
    std::string r;
    while (in.Riga(r)) Riga(out, r);
    for (const char* t : {"ENDSEC", "0", "SECTION", "2", "ENTITIES", "0"}) Riga(out, t);
    for (const Poligono& p : s.Poligoni) {
        // Polygons without vertices are not written. Group 70 set to 1 marks each polyline as
        // closed.
        if (p.NumVertici <= 0) continue;
        for (const char* t :
             {"LWPOLYLINE", "100", "AcDbEntity", "8", "POLIGONI", "100", "AcDbPolyline", "90"})
            Riga(out, t);
        Riga(out, TestoIntero(p.NumVertici));
        Riga(out, "70");
        Riga(out, "1");
        for (int i = 0; i < p.NumVertici && i < MaxVertici; ++i) {
            Riga(out, "10");
            Riga(out, TestoReale(p.X[i]));
            Riga(out, "20");
            Riga(out, TestoReale(p.Y[i]));
        }
        // This "0" is the code whose value is the next entity's name, or the final ENDSEC.
        Riga(out, "0");
    }
    for (const Armatura& a : s.Armature) {
        if (a.Congelata) continue;
        // The block BARRA is drawn for a 20 mm bar.
        std::string scala = TestoReale(0.05 * a.Diametro);
        for (const char* t : {"INSERT", "100", "AcDbEntity", "8", "ARMATURE", "100",
                              "AcDbBlockReference", "2", "BARRA", "10"})
            Riga(out, t);
        Riga(out, TestoReale(a.X));
        Riga(out, "20");
        Riga(out, TestoReale(a.Y));
        for (const char* t : {"30", "0.0", "41"}) Riga(out, t);
        Riga(out, scala);
        Riga(out, "42");
        Riga(out, scala);
        Riga(out, "0");
    }
    for (const char* t : {"ENDSEC", "0", "EOF"}) Riga(out, t);
    return out;
}

EsitoFile EsportaDXF(const Sezione& s, const std::string& percorsoModello,
                     const std::string& percorsoUscita) {
    EsitoFile e;
    std::string modello;
    if (!LeggiFile(percorsoModello, modello)) {
        e.Ok = false;
        e.Messaggio = MsgModelloDxfMancante;
        return e;
    }
    std::string errore;
    // The text of a write failure from ScriviFileSicuro becomes the message unchanged; Riga stays
    // 0.
    if (!ScriviFileSicuro(percorsoUscita, TestoDXF(s, modello), &errore)) {
        e.Ok = false;
        e.Messaggio = errore;
    }
    return e;
}

}  // namespace tef
