#include "verify/TabellaSoll.h"

#include <cstdint>

#include "model/Numeri.h"

namespace tef {

void TabellaSoll::ImpostaCella(int riga, int colonna, const std::string& testo) {
    if (riga < 0 || riga >= Righe || colonna < 0 || colonna >= Colonne) return;
    celle_[riga][colonna] = testo;
}

int TabellaSoll::LeggiTipo(const std::string& testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n' ||
                                testo[i] == '\r'))
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) negativo = testo[i++] == '-';
    int64_t v = 0;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i)
        if (v < 1000000000) v = v * 10 + (testo[i] - '0');  // beyond that only the sign matters
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int>(negativo ? -v : v);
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
    const int n = s.NumCombinazioni < 0 ? 0 : (s.NumCombinazioni > MaxCombinazioni ? MaxCombinazioni
                                                                                   : s.NumCombinazioni);
    for (int i = 0; i < n; ++i) {
        const Combinazione& c = s.Combinazioni[i];
        celle_[i + 1][ColN] = Mostra(par, GrForze, c.N);
        celle_[i + 1][ColMx] = Mostra(par, GrMomenti, c.Mx);
        celle_[i + 1][ColMy] = Mostra(par, GrMomenti, c.My);
        celle_[i + 1][ColTipo] = TestoIntero(c.Tipo);
    }
}

std::array<Combinazione, MaxCombinazioni> TabellaSoll::Righe50(const Parametri& par) const {
    std::array<Combinazione, MaxCombinazioni> r{};
    for (int i = 0; i < MaxCombinazioni; ++i) {
        const auto& riga = celle_[i + 1];
        r[i].N = Leggi(par, GrForze, riga[ColN]);
        r[i].Mx = Leggi(par, GrMomenti, riga[ColMx]);
        r[i].My = Leggi(par, GrMomenti, riga[ColMy]);
        r[i].Tipo = LeggiTipo(riga[ColTipo]);
    }
    return r;
}

void TabellaSoll::Conferma(Sezione& s, const Parametri& par) const {
    ImpostaCombinazioni(s, Righe50(par));
}

void TabellaSoll::CambiaSegno(int colonna, const Parametri& par) {
    if (colonna < ColN || colonna > ColMy) return;
    int dec = par.Unita[Gruppo(colonna)].Decimali;
    dec = dec < 0 ? 0 : (dec > MaxDecimali ? MaxDecimali : dec);
    for (int r = 1; r < Righe; ++r) {
        const float v = LeggiNumero(celle_[r][colonna]);
        // A zero stays "0", never "-0".
        celle_[r][colonna] = TestoReale(v == 0 ? 0.0 : -static_cast<double>(v), dec);
    }
}

void TabellaSoll::Normalizza(int riga, int colonna, const Parametri& par) {
    if (riga < 1 || riga >= Righe) return;
    if (colonna >= ColN && colonna <= ColMy) {
        const int g = Gruppo(colonna);
        celle_[riga][colonna] = Mostra(par, g, Leggi(par, g, celle_[riga][colonna]));
    } else if (colonna == ColTipo) {
        const int t = LeggiTipo(celle_[riga][colonna]);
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
    return LeggiNumero(r[ColN]) == 0 && LeggiNumero(r[ColMx]) == 0 && LeggiNumero(r[ColMy]) == 0;
}

bool TabellaSoll::Incolla(const std::string& testo) {
    int riga = 1;
    while (riga < Righe && !RigaLibera(riga)) ++riga;
    if (riga >= Righe) return false;
    // What lies beyond the limits is left out rather than written past them.
    const std::size_t n = testo.size() < MaxTestoIncollato ? testo.size() : MaxTestoIncollato;
    std::string valore;
    int colonna = ColN;
    bool salta = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char ch = testo[i];
        if (salta) {  // the LF of the CR LF that ended a line of four values
            salta = false;
            continue;
        }
        if (ch != '\t' && ch != '\r') {
            if (valore.size() < MaxValoreIncollato) valore += ch;
            continue;
        }
        celle_[riga][colonna] = valore;
        valore.clear();
        if (++colonna <= ColTipo) continue;
        colonna = ColN;
        salta = true;
        ++riga;
        while (riga < Righe && !RigaLibera(riga)) ++riga;
        if (riga >= Righe) break;
    }
    return true;
}

}  // namespace tef
