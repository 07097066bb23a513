#include "verify/TabellaSoll.h"

#include <cstdint>
#include <vector>

#include "model/Numeri.h"

namespace tef {

void TabellaSoll::ImpostaCella(int riga, int colonna, const std::string& testo) {
    if (riga < 0 || riga >= Righe || colonna < 0 || colonna >= Colonne) return;
    celle_[riga][colonna] = testo;
}

int TabellaSoll::LeggiTipo(const std::string& testo) {
    std::size_t i = 0;
    while (i < testo.size() &&
           (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n' || testo[i] == '\r'))
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) negativo = testo[i++] == '-';
    int64_t v = 0;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i)
        if (v < 1000000000) v = v * 10 + (testo[i] - '0');  // beyond that only the sign matters
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int>(negativo ? -v : v);
}

namespace {

bool Spazio(char c) { return c == ' ' || c == '\t'; }

std::string SenzaSpazi(const std::string& t) {
    std::size_t a = 0, b = t.size();
    while (a < b && Spazio(t[a])) ++a;
    while (b > a && Spazio(t[b - 1])) --b;
    return t.substr(a, b - a);
}

// The cell's number written with "." as decimal point, or false when the cell does not hold
// one number.
bool TestoNumerico(const std::string& testo, std::string& numero) {
    if (testo.size() > TabellaSoll::MaxValoreIncollato) return false;
    numero = SenzaSpazi(testo);
    if (numero.empty()) {
        numero = "0";
        return true;
    }
    const std::size_t virgola = numero.find(',');
    if (virgola != std::string::npos) {
        // One comma is the decimal point; with a point too, or a second comma, it would be a
        // thousands separator, and which is which is not guessed.
        if (numero.find(',', virgola + 1) != std::string::npos ||
            numero.find('.') != std::string::npos)
            return false;
        numero[virgola] = '.';
    }
    float v = 0;
    return LeggiRealeEsatto(numero, v);
}

const char* NomeColonna(int colonna) {
    switch (colonna) {
    case TabellaSoll::ColN: return "N";
    case TabellaSoll::ColMx: return "Mx";
    case TabellaSoll::ColMy: return "My";
    case TabellaSoll::ColTipo: return "Tipo";
    default: return "?";
    }
}

// The text as a message shows it: line ends and other control characters as blanks.
std::string Visibile(std::string t) {
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return t;
}

}  // namespace

bool TabellaSoll::LeggiValore(const std::string& testo, float& valore) {
    std::string numero;
    if (!TestoNumerico(testo, numero)) return false;
    return LeggiRealeEsatto(numero, valore);
}

bool TabellaSoll::LeggiValoreTipo(const std::string& testo, int& tipo) {
    float v = 0;
    if (!LeggiValore(testo, v) || v != static_cast<float>(static_cast<int64_t>(v))) return false;
    if (v < -1000000 || v > 1000000) return false;
    tipo = static_cast<int>(v);
    return true;
}

bool TabellaSoll::LeggiCodiceTipo(const std::string& testo, TipoRiga& tipo) {
    std::string t = SenzaSpazi(testo);
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    bool codice = t == CodiceSLU;
    for (TipoSLE k : {TipoSLE::Caratteristica, TipoSLE::Frequente, TipoSLE::QuasiPermanente})
        codice = codice || t == CodiceTipoSLE(k);
    if (codice) tipo = LeggiTipoRiga(t);
    return codice;
}

bool TabellaSoll::LeggiCellaTipo(const std::string& testo, TipoRiga& tipo) {
    if (LeggiCodiceTipo(testo, tipo)) return true;
    int intero = 0;
    if (!LeggiValoreTipo(testo, intero)) return false;
    tipo = TipoRiga{};
    tipo.Tipo = intero;
    return true;
}

std::string TabellaSoll::MessaggioCella(const CellaErrata& c) {
    return "Riga " + TestoIntero(c.Riga) + ", colonna " + NomeColonna(c.Colonna) + ": \"" +
           Visibile(c.Testo) + "\" non " +
           (c.Colonna == ColTipo ? "è un tipo (0 o SLE-R, SLE-F, SLE-QP; 1 o SLU)."
                                 : "è un numero.");
}

void TabellaSoll::RigaZero(int riga, const Parametri& par) {
    celle_[riga][ColN] = Mostra(par, GrForze, 0);
    celle_[riga][ColMx] = Mostra(par, GrMomenti, 0);
    celle_[riga][ColMy] = Mostra(par, GrMomenti, 0);
    celle_[riga][ColTipo] = "0";
}

void TabellaSoll::Riempi(const Sezione& s, const Parametri& par) {
    celle_[0][0] = "Comb.";
    celle_[0][ColN] = "N " + EtichettaTra(par, GrForze);
    celle_[0][ColMx] = "Mx " + EtichettaTra(par, GrMomenti);
    celle_[0][ColMy] = "My " + EtichettaTra(par, GrMomenti);
    celle_[0][ColTipo] = "Tipo";
    for (int r = 1; r < Righe; ++r) {
        celle_[r][0] = TestoIntero(r);
        RigaZero(r, par);
    }
    const int n = s.NumCombinazioni < 0
                      ? 0
                      : (s.NumCombinazioni > MaxCombinazioni ? MaxCombinazioni : s.NumCombinazioni);
    for (int i = 0; i < n; ++i) {
        const Combinazione& c = s.Combinazioni[i];
        celle_[i + 1][ColN] = Mostra(par, GrForze, c.N);
        celle_[i + 1][ColMx] = Mostra(par, GrMomenti, c.Mx);
        celle_[i + 1][ColMy] = Mostra(par, GrMomenti, c.My);
        celle_[i + 1][ColTipo] = TestoTipoRiga(c.Tipo, c.Sle);
    }
}

std::array<Combinazione, MaxCombinazioni> TabellaSoll::Righe50(const Parametri& par) const {
    std::array<Combinazione, MaxCombinazioni> r{};
    for (int i = 0; i < MaxCombinazioni; ++i) {
        const auto& riga = celle_[i + 1];
        r[i].N = LeggiUtente(par, GrForze, riga[ColN]);
        r[i].Mx = LeggiUtente(par, GrMomenti, riga[ColMx]);
        r[i].My = LeggiUtente(par, GrMomenti, riga[ColMy]);
        TipoRiga tipo;
        if (LeggiCellaTipo(riga[ColTipo], tipo)) {
            r[i].Tipo = tipo.Tipo;
            r[i].Sle = tipo.Sle;
        }
    }
    return r;
}

float TabellaSoll::LeggiUtente(const Parametri& par, int gruppo, const std::string& testo) {
    float v = 0;
    if (!LeggiValore(testo, v)) return 0;
    const float f = par.Unita[gruppo].Fattore;
    return f != 0.0f ? v / f : 0.0f;
}

TabellaSoll::CellaErrata TabellaSoll::PrimaCellaErrata() const {
    for (int r = 1; r < Righe; ++r)
        for (int c = ColN; c <= ColTipo; ++c) {
            float v = 0;
            TipoRiga t;
            const bool ok =
                c == ColTipo ? LeggiCellaTipo(celle_[r][c], t) : LeggiValore(celle_[r][c], v);
            if (!ok) return {r, c, celle_[r][c]};
        }
    return {};
}

TabellaSoll::CellaErrata TabellaSoll::Conferma(Sezione& s, const Parametri& par) const {
    const CellaErrata e = PrimaCellaErrata();
    if (!e.Presente()) ImpostaCombinazioni(s, Righe50(par));
    return e;
}

void TabellaSoll::CambiaSegno(int colonna, const Parametri& par) {
    if (colonna < ColN || colonna > ColMy) return;
    int dec = par.Unita[Gruppo(colonna)].Decimali;
    dec = dec < 0 ? 0 : (dec > MaxDecimali ? MaxDecimali : dec);
    for (int r = 1; r < Righe; ++r) {
        float v = 0;
        if (!LeggiValore(celle_[r][colonna], v)) continue;  // left for the user to mend
        // A zero stays "0", never "-0".
        celle_[r][colonna] = TestoReale(v == 0 ? 0.0 : -static_cast<double>(v), dec);
    }
}

void TabellaSoll::Normalizza(int riga, int colonna, const Parametri& par) {
    if (riga < 1 || riga >= Righe) return;
    // A cell that does not hold one number keeps its text: OK names it.
    if (colonna >= ColN && colonna <= ColMy) {
        const int g = Gruppo(colonna);
        float v = 0;
        if (LeggiValore(celle_[riga][colonna], v))
            celle_[riga][colonna] = Mostra(par, g, LeggiUtente(par, g, celle_[riga][colonna]));
    } else if (colonna == ColTipo) {
        TipoRiga codice;
        int t = 0;
        if (LeggiCodiceTipo(celle_[riga][colonna], codice))
            celle_[riga][colonna] = TestoTipoRiga(codice.Tipo, codice.Sle);
        else if (LeggiValoreTipo(celle_[riga][colonna], t))
            celle_[riga][colonna] = TestoIntero(t < 0 ? 0 : (t > 1 ? 1 : t));
    }
}

TabellaSoll::Posizione TabellaSoll::Invio(Posizione p, const Parametri& par) {
    Normalizza(p.Riga, p.Colonna, par);
    if (p.Colonna >= ColN && p.Colonna < ColTipo) return {p.Riga, p.Colonna + 1};
    if (p.Colonna == ColTipo) return {p.Riga >= Righe - 1 ? 1 : p.Riga + 1, ColN};
    return p;
}

void TabellaSoll::Azzera(const Parametri& par) {
    for (int r = 1; r < Righe; ++r) RigaZero(r, par);
}

void TabellaSoll::InserisciRiga(int y, const Parametri& par) {
    if (y < 1 || y >= Righe) return;
    for (int r = Righe - 1; r > y; --r)
        for (int c = 1; c < Colonne; ++c) celle_[r][c] = celle_[r - 1][c];
    RigaZero(y, par);
}

void TabellaSoll::CopiaRigaSopra(int y) {
    if (y < 1 || y >= Righe - 1) return;
    for (int r = Righe - 1; r > y; --r)
        for (int c = 1; c < Colonne; ++c) celle_[r][c] = celle_[r - 1][c];
}

void TabellaSoll::CancellaRiga(int y, const Parametri& par) {
    if (y < 1 || y >= Righe) return;
    for (int r = y; r < Righe - 1; ++r)
        for (int c = 1; c < Colonne; ++c) celle_[r][c] = celle_[r + 1][c];
    RigaZero(Righe - 1, par);
}

bool TabellaSoll::RigaLibera(int riga) const {
    const auto& r = celle_[riga];
    float n = 1, mx = 1, my = 1;  // a cell that is not a number holds something
    LeggiValore(r[ColN], n);
    LeggiValore(r[ColMx], mx);
    LeggiValore(r[ColMy], my);
    return n == 0 && mx == 0 && my == 0;
}

TabellaSoll::EsitoIncolla TabellaSoll::Incolla(const std::string& testo) {
    EsitoIncolla e;
    if (testo.size() > MaxTestoIncollato) {
        e.Messaggio = "Il testo da incollare è troppo lungo: nessuna riga incollata.";
        return e;
    }
    // Lines ended by CR LF, LF or CR; blank lines (a trailing line end) are no lines.
    std::vector<std::vector<std::string>> righe;
    std::vector<int> numeriRiga;  // line of the text, from 1
    int numero = 0;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find_first_of("\r\n", inizio);
        if (fine == std::string::npos) fine = testo.size();
        const std::string riga = testo.substr(inizio, fine - inizio);
        inizio = fine;
        if (inizio < testo.size() && testo[inizio] == '\r') ++inizio;
        if (inizio < testo.size() && testo[inizio] == '\n' &&
            (fine == inizio || testo[inizio - 1] == '\r'))
            ++inizio;
        ++numero;
        if (SenzaSpazi(riga).empty()) continue;
        std::vector<std::string> valori;
        std::size_t a = 0;
        for (;;) {
            const std::size_t b = riga.find('\t', a);
            valori.push_back(riga.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        // Empty cells after the fourth (a trailing TAB) are nothing.
        while (valori.size() > 4 && SenzaSpazi(valori.back()).empty()) valori.pop_back();
        if (valori.size() != 4) {
            e.Messaggio = "Riga " + TestoIntero(numero) + " del testo incollato: " +
                          TestoIntero(static_cast<int64_t>(valori.size())) +
                          " valori invece di 4 (N, Mx, My, tipo).\nNessuna riga incollata.";
            return e;
        }
        righe.push_back(std::move(valori));
        numeriRiga.push_back(numero);
    }
    if (righe.empty()) return e;
    std::vector<int> libere;
    for (int r = 1; r < Righe; ++r)
        if (RigaLibera(r)) libere.push_back(r);
    if (libere.size() < righe.size()) {
        e.Messaggio = "Il testo ha " + TestoIntero(static_cast<int64_t>(righe.size())) +
                      " righe ma la tabella ne ha " +
                      TestoIntero(static_cast<int64_t>(libere.size())) +
                      " libere.\nNessuna riga incollata.";
        return e;
    }
    std::vector<std::array<std::string, 4>> testi(righe.size());
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (int c = 0; c < 4; ++c) {
            const std::string& v = righe[i][static_cast<std::size_t>(c)];
            int tipo = 0;
            TipoRiga codice;
            std::string numeroTesto;
            const bool eCodice = c == 3 && LeggiCodiceTipo(v, codice);
            const bool ok =
                eCodice || (c == 3 ? LeggiValoreTipo(v, tipo) : TestoNumerico(v, numeroTesto));
            if (!ok) {
                e.Messaggio = MessaggioCella({libere[i], ColN + c, v}) + "\n(riga " +
                              TestoIntero(numeriRiga[i]) +
                              " del testo incollato)\nNessuna riga incollata.";
                return e;
            }
            testi[i][static_cast<std::size_t>(c)] =
                eCodice ? TestoTipoRiga(codice.Tipo, codice.Sle)
                        : (c == 3 ? TestoIntero(tipo) : numeroTesto);
        }
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (int c = 0; c < 4; ++c)
            celle_[libere[i]][ColN + c] = testi[i][static_cast<std::size_t>(c)];
    e.Ok = true;
    e.Righe = static_cast<int>(righe.size());
    return e;
}

}  // namespace tef
