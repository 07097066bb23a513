/*
 * Checks a section's geometry and data and records each problem together with the items to select.
 * The five geometric checks build polygon sides as Lato values and test crossing and containment
 * by ray casting, stopping at the first offender. ValoriImpossibili separately gathers every
 * out-of-range value through the Impossibili collector. ControlloInput runs all of these into a
 * ControlliInput without touching the section, and SegnaControlliInput later turns the recorded
 * indices into selection flags. Every loop over vertices counts them through VerticiUtili, so all
 * the checks see the same vertices.
 */
#include "model/ControlloInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tef {

const char* const MsgVerticiInsufficienti =
    "Attenzione! Il poligono n.%d ha meno di 3 vertici, degenerando ad una linea o ad un vertice. "
    "Cancellalo o modifica l'input";
const char* const MsgVerticiSufficienti =
    "Dal controllo eseguito risulta che i poligoni esistenti hanno un numero di lati sufficiente.";
const char* const MsgPoligonoIntrecciato =
    "Attenzione! Il poligono n.%d sembra intrecciato con se stesso. Se non è un effetto desiderato "
    "provvedi a modificare la geometria della sezione.";
const char* const MsgNessunIntreccio =
    "Dal controllo eseguito risulta che nessun poligono è intrecciato con se stesso.";
const char* const MsgPoligonoDentroAltro =
    "Attenzione! Il poligono n.%d sembra dentro un altro. Se non è un effetto desiderato provvedi "
    "a modificare la geometria della sezione.";
const char* const MsgNessunaIntersezione =
    "Dal controllo eseguito risulta che nessun poligono è intrecciato ad altri.";
const char* const MsgBarraEsterna =
    "Attenzione! La barra di armatura n.%d è esterna alla sezione. Se non è un effetto desiderato "
    "provvedi a modificare la geometria della sezione.";
const char* const MsgNessunaBarraEsterna =
    "Dal controllo eseguito risulta che nessuna armatura è esterna alla sezione.";
const char* const MsgVuotoIncongruente =
    "Attenzione! Il poligono n.%d è 'vuoto', ma i suoi parametri (fd, coeff.omog) non sono "
    "congruenti con il poligono n.%d 'pieno' dentro cui si trova.";
const char* const MsgVuotiCongruenti =
    "Dal controllo eseguito non risulta alcun poligono 'vuoto' e/o i poligoni 'vuoti' sono ben "
    "definiti all'interno dei poligoni 'pieni'.";

const char* const MsgVerificaImpossibile =
    "Valori impossibili nei dati della sezione: la verifica non può essere eseguita.\n"
    "Correggere i valori seguenti (Controllo input):";

namespace {

int VerticiUtili(const Poligono& p) { return VerticiTenuti(p); }

// Both numbers are always passed; a format with a single %d ignores the second. snprintf cuts any
// text beyond 511 bytes.
std::string Formatta(const char* formato, int a, int b = 0) {
    char buf[512];
    std::snprintf(buf, sizeof buf, formato, a, b);
    return buf;
}

// One side of a polygon with its bounding box and, unless vertical, its line y = m·x + q.
struct Lato {
    double xMin, xMax, yMin, yMax;
    bool Verticale;
    double X;     // abscissa of a vertical side
    double M, Q;  // slope and intercept otherwise
};

// The side from vertex i to vertex i+1, where the last side closes back to vertex 0; n is the used
// vertex count.
Lato CreaLato(const Poligono& p, int i, int n) {
    int i1 = i + 1 < n ? i + 1 : 0;
    double x1 = p.X[i], y1 = p.Y[i], x2 = p.X[i1], y2 = p.Y[i1];
    Lato l;
    l.xMin = std::min(x1, x2);
    l.xMax = std::max(x1, x2);
    l.yMin = std::min(y1, y2);
    l.yMax = std::max(y1, y2);
    l.Verticale = x1 == x2;
    l.X = x1;
    // For a vertical side M and Q stay 0 and only X is meaningful; LatiIncrociati reads X in that
    // case.
    l.M = l.Verticale ? 0 : (y2 - y1) / (x2 - x1);
    l.Q = l.Verticale ? 0 : y1 - l.M * x1;
    return l;
}

bool DentroRiquadro(const Lato& l, double x, double y) {
    return x >= l.xMin && x <= l.xMax && y >= l.yMin && y <= l.yMax;
}

// Sides of equal slope and two vertical sides never count as crossing.
bool LatiIncrociati(const Lato& a, const Lato& b) {
    if (a.Verticale && b.Verticale) return false;
    double x, y;
    if (a.Verticale) {
        x = a.X;
        y = b.M * x + b.Q;
    } else if (b.Verticale) {
        x = b.X;
        y = a.M * x + a.Q;
    } else {
        if (a.M == b.M) return false;
        // Intersection of the two lines. For y = x and y = -x + 2: x = (2 - 0)/(1 - (-1)) = 1 and
        // y = 1. The point is kept only if it lies in both boxes.
        x = (b.Q - a.Q) / (a.M - b.M);
        y = a.M * x + a.Q;
    }
    // The boxes are inclusive, so two sides that only touch, or end on each other, count as
    // crossing.
    return DentroRiquadro(a, x, y) && DentroRiquadro(b, x, y);
}

// When true is returned, lato holds the lower-indexed side of the first crossing pair; when false
// is returned, lato is left untouched.
bool Intrecciato(const Poligono& p, int& lato) {
    int n = VerticiUtili(p);
    // Tests pairs i < j with j from i + 2 up to n - 2, so neighbouring sides, which share a
    // vertex, are never tested. With n = 4 only sides 0 and 2 are compared; with n below 4 no pair
    // is tested.
    for (int i = 0; i + 2 <= n - 2; ++i) {
        Lato a = CreaLato(p, i, n);
        for (int j = i + 2; j <= n - 2; ++j) {
            if (LatiIncrociati(a, CreaLato(p, j, n))) {
                lato = i;
                return true;
            }
        }
    }
    return false;
}

void TuttiIVertici(EsitoControllo& e, int indice, const Poligono& p) {
    e.Poligono = indice;
    for (int k = 0; k < VerticiUtili(p); ++k) e.Vertici.push_back(k);
}

EsitoControllo ControlloVertici(const Sezione& s) {
    EsitoControllo e;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        int n = VerticiUtili(s.Poligoni[i]);
        // A polygon with no vertices is not flagged; only one or two vertices fail, and then all
        // of them are marked.
        if (n == 1 || n == 2) {
            e.Superato = false;
            e.Messaggio = Formatta(MsgVerticiInsufficienti, i + 1);
            TuttiIVertici(e, i, s.Poligoni[i]);
            return e;
        }
    }
    e.Messaggio = MsgVerticiSufficienti;
    return e;
}

EsitoControllo ControlloIntrecci(const Sezione& s) {
    EsitoControllo e;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        int lato;
        if (Intrecciato(s.Poligoni[i], lato)) {
            e.Superato = false;
            e.Messaggio = Formatta(MsgPoligonoIntrecciato, i + 1);
            e.Poligono = i;
            // Both ends of the offending side.
            e.Vertici = {lato, lato + 1};
            return e;
        }
    }
    e.Messaggio = MsgNessunIntreccio;
    return e;
}

// True when (x, y) lies on a side of p, within a rounding margin of the polygon's size.
bool SulContorno(const Poligono& p, double x, double y) {
    const int n = VerticiUtili(p);
    double scala = 0;
    for (int i = 0; i < n; ++i)
        scala = std::max({scala, std::fabs(double(p.X[i])), std::fabs(double(p.Y[i]))});
    // With coordinates up to 50 the tolerance is 5e-5; for a polygon smaller than 1 it stays at
    // 1e-6.
    const double tol = 1e-6 * std::max(scala, 1.0);
    for (int i = 0; i < n; ++i) {
        const int i1 = i + 1 < n ? i + 1 : 0;
        const double x1 = p.X[i], y1 = p.Y[i], x2 = p.X[i1], y2 = p.Y[i1];
        const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
        // t projects the point onto the side and is clamped to the segment, so the distance is
        // measured to the nearest point of the side. A zero-length side is measured to its vertex.
        double t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        if (std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= tol) return true;
    }
    return false;
}

// As ContaContenitori, but a solid polygon whose outline holds the point does not count:
// polygons that only share sides or vertices (a block resting on a plate) are not nested.
int ContaContenitoriInterni(const Sezione& s, float x, float y, int escluso) {
    int conta = 0;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        if (i == escluso) continue;
        const Poligono& p = s.Poligoni[i];
        if (VerticiUtili(p) == 0 || p.Omog == 0) continue;
        if (!PuntoNelPoligono(p, x, y)) continue;
        // A point inside any void counts as held by nothing, whatever solids also contain it.
        if (p.Omog < 0) return 0;
        if (!SulContorno(p, x, y)) ++conta;
    }
    return conta;
}

EsitoControllo ControlloAnnidati(const Sezione& s) {
    EsitoControllo e;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& p = s.Poligoni[i];
        // Only solid polygons are tested as possibly lying inside another; voids and polygons with
        // Omog 0 are skipped.
        if (!(p.Omog > 0)) continue;
        for (int k = 0; k < VerticiUtili(p); ++k) {
            // The polygon is left out of its own count. A single vertex strictly inside another
            // solid fails the check.
            if (ContaContenitoriInterni(s, p.X[k], p.Y[k], i) > 0) {
                e.Superato = false;
                e.Messaggio = Formatta(MsgPoligonoDentroAltro, i + 1);
                TuttiIVertici(e, i, p);
                return e;
            }
        }
    }
    e.Messaggio = MsgNessunaIntersezione;
    return e;
}

EsitoControllo ControlloArmature(const Sezione& s) {
    EsitoControllo e;
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[i];
        if (a.Congelata) continue;
        // A non-frozen bar fails when no solid holds its point, or when the point lies in a void.
        if (ContaContenitori(s, a.X, a.Y, -1) == 0) {
            e.Superato = false;
            e.Messaggio = Formatta(MsgBarraEsterna, i + 1);
            e.Armatura = i;
            return e;
        }
    }
    e.Messaggio = MsgNessunaBarraEsterna;
    return e;
}

// Inside means every used vertex passes PuntoNelPoligono; the sides themselves are not tested.
bool TuttoDentro(const Poligono& interno, const Poligono& esterno) {
    for (int k = 0; k < VerticiUtili(interno); ++k)
        if (!PuntoNelPoligono(esterno, interno.X[k], interno.Y[k])) return false;
    return true;
}

// Only the first void found inside a non-void polygon is compared with that polygon.
EsitoControllo ControlloVuoti(const Sezione& s) {
    EsitoControllo e;
    e.Messaggio = MsgVuotiCongruenti;
    for (int v = 0; v < s.NumPoligoni(); ++v) {
        const Poligono& vuoto = s.Poligoni[v];
        if (!(vuoto.Omog < 0) || VerticiUtili(vuoto) == 0) continue;
        for (int c = 0; c < s.NumPoligoni(); ++c) {
            const Poligono& pieno = s.Poligoni[c];
            // Containers are polygons with Omog 0 or more, including those with Omog exactly 0.
            if (!(pieno.Omog >= 0) || VerticiUtili(pieno) == 0) continue;
            if (!TuttoDentro(vuoto, pieno)) continue;
            // Exact float comparison: the magnitude of the void's homogenisation coefficient and
            // its fd must equal the container's.
            if (!(std::fabs(vuoto.Omog) == pieno.Omog && vuoto.Fd == pieno.Fd)) {
                e.Superato = false;
                e.Messaggio = Formatta(MsgVuotoIncongruente, v + 1, c + 1);
            }
            // Returns at the first void-container pair found, congruent or not; when they are
            // congruent, the passed message set above is kept.
            return e;
        }
    }
    return e;
}

// Collects the impossible values, each with the item that holds it.
class Impossibili {
public:
    // Filled in the order of the Controlla calls, which is the order of the final message list.
    std::vector<ValoreImpossibile> v;

    // `valore` of `grandezza` (with its unit) refused unless `ammesso`, which `condizione` states.
    void Controlla(const std::string& voce, bool ammesso, const char* grandezza, float valore,
                   const char* unita, const char* condizione, int pol = -1, int arm = -1,
                   int bull = -1) {
        if (ammesso) return;
        char numero[64];
        // %g drops trailing zeros: -12 prints as "-12" and 0.0035 as "0.0035". Each unit string
        // carries its own leading space.
        std::snprintf(numero, sizeof numero, "%g", static_cast<double>(valore));
        ValoreImpossibile x;
        x.Messaggio =
            voce + ": " + grandezza + " = " + numero + unita + " non ammesso (" + condizione + ")";
        x.Poligono = pol;
        x.Armatura = arm;
        x.Bullone = bull;
        v.push_back(std::move(x));
    }

    // The same seven checks serve both the bar steel and the bolt steel. No item index is passed,
    // so nothing is selected for them.
    void Acciaio(const std::string& voce, const tef::Acciaio& a) {
        Controlla(voce, a.Fyd > 0, "fyd", a.Fyd, " daN/cm²", "maggiore di 0");
        Controlla(voce, a.E > 0, "E", a.E, " daN/cm²", "maggiore di 0");
        Controlla(voce, a.Gamma > 0, "γ", a.Gamma, "", "maggiore di 0");
        Controlla(voce, a.FC > 0, "FC", a.FC, "", "maggiore di 0");
        Controlla(voce, a.Epsud < 0, "εud", a.Epsud, "", "minore di 0, allungamento");
        Controlla(voce, a.Incr > 0, "incrudimento k", a.Incr, "", "maggiore di 0");
        Controlla(voce, a.Omog >= 0, "coeff. omog. n", a.Omog, "", "non negativo");
    }
};

}  // namespace

std::vector<ValoreImpossibile> ValoriImpossibili(const Sezione& s) {
    Impossibili k;
    bool calcestruzzo = false;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& p = s.Poligoni[i];
        // Polygons with no vertices or with Omog 0 are neither checked nor counted as concrete.
        if (VerticiUtili(p) == 0 || p.Omog == 0) continue;
        const std::string voce = "Poligono n." + std::to_string(i + 1);
        // A polygon with Legame 8 gets the steel rule for εc0, where 0 is allowed. Any other law
        // needs εc0 above 0 and marks concrete as present.
        const bool acciaio = p.Legame == 8;
        calcestruzzo = calcestruzzo || !acciaio;
        k.Controlla(voce, p.Fd >= 0, "fd", p.Fd, " daN/cm²", "non negativo", i);
        k.Controlla(voce, acciaio ? p.Epsc0 >= 0 : p.Epsc0 > 0, "εc0", p.Epsc0, "",
                    acciaio ? "non negativo" : "maggiore di 0", i);
        k.Controlla(voce, p.Epscu > 0, "εcu", p.Epscu, "", "maggiore di 0", i);
    }
    bool barre = false, bulloni = false;
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[i];
        if (a.Congelata) continue;
        barre = true;
        const std::string voce = "Armatura n." + std::to_string(i + 1);
        k.Controlla(voce, a.Diametro > 0, "diametro", a.Diametro, " mm", "maggiore di 0", -1, i);
        k.Controlla(voce, a.Area > 0, "area", a.Area, " cm²", "maggiore di 0", -1, i);
    }
    for (int i = 0; i < s.NumBulloni(); ++i) {
        const Bullone& b = s.Bulloni[i];
        if (b.Congelato) continue;
        bulloni = true;
        const std::string voce = "Bullone n." + std::to_string(i + 1);
        k.Controlla(voce, b.Diametro > 0, "diametro", b.Diametro, " mm", "maggiore di 0", -1, -1,
                    i);
        k.Controlla(voce, b.Area > 0, "area", b.Area, " cm²", "maggiore di 0", -1, -1, i);
    }
    // Each steel is checked only when at least one non-frozen bar or bolt uses it.
    if (barre) k.Acciaio("Acciaio delle armature", s.AccArm);
    if (bulloni) k.Acciaio("Acciaio dei bulloni", s.AccBull);
    if (calcestruzzo)
        k.Controlla("Calcestruzzo", s.ParCls.FC_cls > 0, "FC", s.ParCls.FC_cls, "",
                    "maggiore di 0");
    // The list runs in this order: polygons, bars, bolts, bar steel, bolt steel, concrete FC.
    return std::move(k.v);
}

std::string TestoValoriImpossibili(const std::vector<ValoreImpossibile>& v) {
    std::string t;
    for (const ValoreImpossibile& x : v) t += x.Messaggio + "\n";
    return t;
}

// For example, two failed checks and three impossible values give 5.
int ControlliInput::Risultato() const {
    return static_cast<int>(std::count_if(Esiti.begin(), Esiti.end(),
                                          [](const EsitoControllo& e) { return !e.Superato; })) +
           static_cast<int>(Impossibili.size());
}

bool PuntoNelPoligono(const Poligono& p, float x, float y) {
    int n = VerticiUtili(p);
    int attraversamenti = 0;
    for (int i = 0; i < n; ++i) {
        int i1 = i + 1 < n ? i + 1 : 0;
        double x1 = p.X[i], y1 = p.Y[i], x2 = p.X[i1], y2 = p.Y[i1];
        double xc;
        // Horizontal sides are skipped before the division by y2 - y1, which would otherwise be
        // zero.
        if (x1 == x2)
            xc = x1;
        else if (y1 == y2)
            continue;
        else
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1);
        double yBasso = std::min(y1, y2), yAlto = std::max(y1, y2);
        // A side counts when it crosses the horizontal line through y strictly right of x, with y
        // in (yBasso, yAlto]. For the square 0..10 and the point (5, 5), only the side at x = 10
        // counts; one crossing is odd, so the point is inside.
        if (xc > x && y > yBasso && y <= yAlto) ++attraversamenti;
    }
    return attraversamenti % 2 == 1;
}

int ContaContenitori(const Sezione& s, float x, float y, int escluso) {
    int conta = 0;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        if (i == escluso) continue;
        const Poligono& p = s.Poligoni[i];
        if (VerticiUtili(p) == 0 || p.Omog == 0) continue;
        if (!PuntoNelPoligono(p, x, y)) continue;
        // A containing void ends the search with 0, even if solids were already counted.
        if (p.Omog < 0) return 0;
        ++conta;
    }
    return conta;
}

// The Esiti indices follow the check order: 0 vertices, 1 crossing, 2 nesting, 3 bars, 4 voids.
ControlliInput ControlloInput(const Sezione& s) {
    ControlliInput c;
    c.Esiti[0] = ControlloVertici(s);
    c.Esiti[1] = ControlloIntrecci(s);
    c.Esiti[2] = ControlloAnnidati(s);
    c.Esiti[3] = ControlloArmature(s);
    c.Esiti[4] = ControlloVuoti(s);
    c.Impossibili = ValoriImpossibili(s);
    return c;
}

void SegnaControlliInput(Sezione& s, const ControlliInput& c) {
    for (const EsitoControllo& e : c.Esiti) {
        // Indices are range-checked against the section as it is now. Flags are only set, never
        // cleared here, so earlier selections remain.
        if (e.Poligono >= 0 && e.Poligono < s.NumPoligoni()) {
            Poligono& p = s.Poligoni[e.Poligono];
            for (int k : e.Vertici)
                if (k >= 0 && k < VerticiUtili(p)) p.SelVert[k] = 1;
        }
        if (e.Armatura >= 0 && e.Armatura < s.NumArmature()) s.Armature[e.Armatura].Selezionata = 1;
    }
    for (const ValoreImpossibile& x : c.Impossibili) {
        if (x.Poligono >= 0 && x.Poligono < s.NumPoligoni()) {
            Poligono& p = s.Poligoni[x.Poligono];
            // A polygon holding an impossible value has all its used vertices marked, whereas the
            // checks mark only the vertices they list.
            for (int k = 0; k < VerticiUtili(p); ++k) p.SelVert[k] = 1;
        }
        if (x.Armatura >= 0 && x.Armatura < s.NumArmature()) s.Armature[x.Armatura].Selezionata = 1;
        if (x.Bullone >= 0 && x.Bullone < s.NumBulloni()) s.Bulloni[x.Bullone].Selezionato = 1;
    }
}

}  // namespace tef
