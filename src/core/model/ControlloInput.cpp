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

namespace {

int VerticiUtili(const Poligono& p) { return std::clamp(p.NumVertici, 0, MaxVertici); }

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
        x = (b.Q - a.Q) / (a.M - b.M);
        y = a.M * x + a.Q;
    }
    return DentroRiquadro(a, x, y) && DentroRiquadro(b, x, y);
}

bool Intrecciato(const Poligono& p, int& lato) {
    int n = VerticiUtili(p);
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
            e.Vertici = {lato, lato + 1};
            return e;
        }
    }
    e.Messaggio = MsgNessunIntreccio;
    return e;
}

EsitoControllo ControlloAnnidati(const Sezione& s) {
    EsitoControllo e;
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& p = s.Poligoni[i];
        if (!(p.Omog > 0)) continue;
        for (int k = 0; k < VerticiUtili(p); ++k) {
            if (ContaContenitori(s, p.X[k], p.Y[k], i) > 0) {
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
            if (!(pieno.Omog >= 0) || VerticiUtili(pieno) == 0) continue;
            if (!TuttoDentro(vuoto, pieno)) continue;
            if (!(std::fabs(vuoto.Omog) == pieno.Omog && vuoto.Fd == pieno.Fd)) {
                e.Superato = false;
                e.Messaggio = Formatta(MsgVuotoIncongruente, v + 1, c + 1);
            }
            return e;
        }
    }
    return e;
}

}  // namespace

int ControlliInput::Risultato() const {
    return static_cast<int>(
        std::count_if(Esiti.begin(), Esiti.end(), [](const EsitoControllo& e) { return !e.Superato; }));
}

bool PuntoNelPoligono(const Poligono& p, float x, float y) {
    int n = VerticiUtili(p);
    int attraversamenti = 0;
    for (int i = 0; i < n; ++i) {
        int i1 = i + 1 < n ? i + 1 : 0;
        double x1 = p.X[i], y1 = p.Y[i], x2 = p.X[i1], y2 = p.Y[i1];
        double xc;
        if (x1 == x2)
            xc = x1;
        else if (y1 == y2)
            continue;
        else
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1);
        double yBasso = std::min(y1, y2), yAlto = std::max(y1, y2);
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
        if (p.Omog < 0) return 0;
        ++conta;
    }
    return conta;
}

ControlliInput ControlloInput(const Sezione& s) {
    ControlliInput c;
    c.Esiti[0] = ControlloVertici(s);
    c.Esiti[1] = ControlloIntrecci(s);
    c.Esiti[2] = ControlloAnnidati(s);
    c.Esiti[3] = ControlloArmature(s);
    c.Esiti[4] = ControlloVuoti(s);
    return c;
}

void SegnaControlliInput(Sezione& s, const ControlliInput& c) {
    for (const EsitoControllo& e : c.Esiti) {
        if (e.Poligono >= 0 && e.Poligono < s.NumPoligoni()) {
            Poligono& p = s.Poligoni[e.Poligono];
            for (int k : e.Vertici)
                if (k >= 0 && k < VerticiUtili(p)) p.SelVert[k] = 1;
        }
        if (e.Armatura >= 0 && e.Armatura < s.NumArmature()) s.Armature[e.Armatura].Selezionata = 1;
    }
}

}  // namespace tef
