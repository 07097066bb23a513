#include "report/LogicaStampa.h"

#include <algorithm>
#include <cmath>

#include "model/Numeri.h"
#include "model/TestoMostrato.h"

namespace tef {

float UnitaStampa(int larghezza) {
    const float w = static_cast<float>(larghezza);
    return larghezza > 1500 ? w / 2900.0f : w / 360.0f;
}

TipiCombinazioni ContaTipi(const Sezione& s) {
    TipiCombinazioni t;
    const int n = std::min<int>(std::max(s.NumCombinazioni, 0), MaxCombinazioni);
    for (int i = 0; i < n; ++i) {
        // The summary and the engine read any type other than 1 as a serviceability one.
        if (s.Combinazioni[i].Tipo == 1)
            t.SLU = true;
        else
            t.SLE = true;
    }
    return t;
}

SceltaCapitoli CapitoliTutto(TipiCombinazioni t, bool diagrammi) {
    SceltaCapitoli c;
    c.Input = true;
    c.VerSLE = t.SLE;
    c.VerSLU = t.SLU;
    c.DiagCurv = diagrammi && t.SLU;
    return c;
}

// ------------------------------------------------------------------ print window rules

void CaselleStampa::Apertura(TipiCombinazioni t) {
    Tipi = t;
    // A tick that no combination can fill any more would print an empty chapter.
    if (!t.SLE) VerSLE.Spuntata = false;
    if (!t.SLU) VerSLU.Spuntata = false;
    if (!t.SLU) DiagCurv.Spuntata = false;
    if (!t.SLE && !t.SLU) VerSint.Spuntata = false;
    VerSLE.Abilitata = t.SLE;
    VerSLU.Abilitata = t.SLU;
    VerSint.Abilitata = t.SLE || t.SLU;
    DiagCurv.Abilitata = t.SLU;
    Input.Abilitata = true;
    if (VerSint.Spuntata)
        VerSintClick();
    else
        TuttoClick();
}

void CaselleStampa::InputClick() {
    Ok = Input.Spuntata || VerSLE.Spuntata || VerSLU.Spuntata || DiagCurv.Spuntata ||
         VerSint.Spuntata;
}

void CaselleStampa::TuttoClick() {
    if (Tutto.Spuntata) {
        Input.Spuntata = true;
        VerSLE.Spuntata = Tipi.SLE;
        VerSLU.Spuntata = Tipi.SLU;
        VerSint.Spuntata = false;
        Input.Abilitata = VerSLE.Abilitata = VerSLU.Abilitata = VerSint.Abilitata = false;
    } else {
        Input.Abilitata = true;
        VerSLE.Abilitata = Tipi.SLE;
        VerSLU.Abilitata = Tipi.SLU;
        VerSint.Abilitata = Tipi.SLE || Tipi.SLU;
    }
    InputClick();
}

void CaselleStampa::VerSintClick() {
    if (VerSint.Spuntata) {
        VerSLE.Spuntata = VerSLU.Spuntata = false;
        VerSLE.Abilitata = VerSLU.Abilitata = false;
        InputClick();
    } else {
        TuttoClick();
    }
}

SceltaCapitoli CaselleStampa::Scelta() const {
    SceltaCapitoli c;
    c.Input = Input.Spuntata;
    c.VerSLE = VerSLE.Spuntata && Tipi.SLE;
    c.VerSLU = VerSLU.Spuntata && Tipi.SLU;
    c.VerSint = VerSint.Spuntata && (Tipi.SLE || Tipi.SLU);
    c.DiagCurv = DiagCurv.Spuntata && Tipi.SLU;
    return c;
}

std::string TagliaDescrizione(const std::string& testo) {
    int caratteri = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80 && ++caratteri > MaxDescrizione)
            return testo.substr(0, i);
    }
    return testo;
}

// ------------------------------------------------------------------ page breaking

namespace {
constexpr float SpazioDopoDescrizione = 20;
}

Impaginatore::Impaginatore(float fineDescrizione) : fineDescrizione_(fineDescrizione) {}

bool Impaginatore::IniziaBlocco(float yPrimo) {
    if (!intatta_) return true;
    intatta_ = false;
    if (fineDescrizione_ > 0)
        scostamento_ = std::max(0.0f, fineDescrizione_ + SpazioDopoDescrizione - yPrimo);
    return false;
}

bool Impaginatore::DaSpostare(float y, float h, float yTop, float hMinimo) const {
    if (hMinimo >= 0 && h > LimitePagina - yTop) h = hMinimo;
    return y + h >= Limite() && y > yTop;
}

void Impaginatore::NuovaPagina() {
    ++pagina_;
    intatta_ = false;
    scostamento_ = 0;
}

std::vector<PezzoTabella> DividiTabella(float y, float hBanda, float hRiga, int righe, float yTop,
                                        float limite) {
    std::vector<PezzoTabella> pezzi;
    righe = std::max(righe, 0);
    int fatte = 0;
    bool nuova = false;
    // A page that cannot hold the band and one row is left to the next (unless the table
    // already starts at the top of a page).
    if (y + hBanda + (righe > 0 ? hRiga : 0) > limite && y > yTop) {
        nuova = true;
        y = yTop;
        limite = LimitePagina;
    }
    do {
        int entrano =
            hRiga > 0 ? static_cast<int>(std::floor((limite - y - hBanda) / hRiga)) : righe;
        entrano = std::max(entrano, 1);  // a page always takes one row
        const int n = std::min(entrano, righe - fatte);
        pezzi.push_back({nuova, y, fatte, n});
        fatte += n;
        nuova = true;
        y = yTop;
        limite = LimitePagina;
    } while (fatte < righe);
    return pezzi;
}

// ------------------------------------------------------------------ drawing scale

ScalaDisegno AdattaDisegno(float xmin, float xmax, float ymin, float ymax, float larghezza,
                           float altezza, float xCentro, float yBasso) {
    ScalaDisegno d;
    if (!std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin)) return d;
    Scatola b;
    b.Aggiungi(xmin, ymin);
    b.Aggiungi(xmax, ymax);
    d.K = static_cast<float>(ScalaAdatta(b, larghezza, altezza));
    if (!std::isfinite(d.K) || d.K <= 0) return d;
    d.X0 = xCentro - d.K * (xmax + xmin) / 2;
    d.Y0 = yBasso + d.K * ymin;
    d.Valida = true;
    return d;
}

ScalaDisegno AdattaSezione(const Sezione& s, float larghezza, float altezza, float xCentro,
                           float yBasso) {
    const Scatola b = ScatolaSezione(s);
    if (b.Vuota) return ScalaDisegno{};
    return AdattaDisegno(b.XMin, b.XMax, b.YMin, b.YMax, larghezza, altezza, xCentro, yBasso);
}

// ------------------------------------------------------------------ texts

std::string TestoNumero(double valore, int decimali) {
    if (!std::isfinite(valore)) return "n.d.";
    return TestoMostrato(valore, decimali);
}

std::string TestoUnita(const Parametri& par, int gruppo, float valore) {
    if (gruppo < 0 || gruppo > 3) return TestoNumero(valore, 2);
    const UnitaMisura& u = par.Unita[gruppo];
    const float mostrato = valore * u.Fattore;
    return TestoNumero(mostrato, std::clamp<int>(u.Decimali, 0, MaxDecimali));
}

std::string ConUnita(const char* formato, const Parametri& par, int gruppo) {
    std::string f = formato;
    const std::size_t k = f.find("%s");
    if (k == std::string::npos || gruppo < 0 || gruppo > 3) return f;
    return f.replace(k, 2, par.Unita[gruppo].Etichetta);
}

bool LeggiCapitoli(const std::string& lista, SceltaCapitoli& c, std::string& errore) {
    c = SceltaCapitoli{};
    std::size_t inizio = 0;
    bool qualcuno = false;
    while (inizio <= lista.size()) {
        std::size_t fine = lista.find(',', inizio);
        if (fine == std::string::npos) fine = lista.size();
        const std::string nome = lista.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (nome.empty()) continue;
        if (nome == "input")
            c.Input = true;
        else if (nome == "sle")
            c.VerSLE = true;
        else if (nome == "slu")
            c.VerSLU = true;
        else if (nome == "sintesi")
            c.VerSint = true;
        else if (nome == "mcurv")
            c.DiagCurv = true;
        else {
            errore =
                "capitolo sconosciuto: " + nome + " (capitoli: input, sle, slu, sintesi, mcurv)";
            return false;
        }
        qualcuno = true;
    }
    if (!qualcuno) {
        errore = "nessun capitolo nella lista di --capitoli";
        return false;
    }
    if (c.VerSint && (c.VerSLE || c.VerSLU)) {
        errore = "il capitolo sintesi non si stampa insieme a sle o slu";
        return false;
    }
    return true;
}

}  // namespace tef
