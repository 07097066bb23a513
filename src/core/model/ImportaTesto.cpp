/*
 * Parses the comma-separated text import of a section into a fresh Sezione, which
 * ImportaInNuovaSezione moves into the caller's only when the whole text was read. LettoreTxt
 * walks four blocks in a fixed order: polygons, bars, bolts, then combinations. Each block is a
 * label line, a count line and a heading line, followed by one line of fields per item. One
 * LettoreTesto reading whole lines is shared by all blocks, along with the current line riga_ and
 * its split fields campi_. The helpers Riga, Conteggio, Dati, Reale and Flag each record the first
 * error in esito_ and return false, so callers chain them with || and stop at once.
 */
#include "model/ImportaTesto.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/LettoreTesto.h"
#include "model/Limiti.h"
#include "model/Numeri.h"
#include "model/RigaTesto.h"

namespace tef {

namespace {

// Decimal text of a count or index, used only to build messages.
std::string N(long v) { return std::to_string(v); }

class LettoreTxt {
public:
    // in_ views `testo` without copying it, so the text must outlive the reader; n_ is the fresh
    // section being filled.
    LettoreTxt(const std::string& testo, Sezione& nuova) : in_(testo), n_(nuova) {}

    EsitoFile Leggi();

private:
    // Sets the result to failure with a "Riga N: " prefix, e.g. "Riga 7: ...", and returns false
    // so it can end a chain of checks.
    bool Errore(int riga, const std::string& msg) {
        esito_.Ok = false;
        esito_.Riga = riga;
        esito_.Messaggio = "Riga " + std::to_string(riga) + ": " + msg;
        return false;
    }
    // An allocation failure: the message carries no "Riga" prefix, but Riga still points at the
    // last line read.
    bool Memoria(const char* msg) {
        esito_.Ok = false;
        esito_.Riga = in_.UltimaRiga();
        esito_.Messaggio = msg;
        return false;
    }
    // Next line, whatever it holds (labels and headings are not read).
    bool Riga(const std::string& cosa) {
        // At the end of the text, UltimaRiga is the line that would have followed, so the message
        // names where the missing line belongs.
        if (in_.Riga(riga_)) return true;
        return Errore(in_.UltimaRiga(), "il file termina prima del previsto: manca " + cosa);
    }
    // A count line: a whole non-negative integer.
    bool Conteggio(const std::string& cosa, int32_t& v, int32_t massimo) {
        if (!Riga(cosa)) return false;
        // The whole line must be an integer: "12 poligoni" is refused, because LeggiInteroEsatto
        // wants the number to end the text. A leading '+' is accepted.
        if (!LeggiInteroEsatto(Rifila(riga_), v) || v < 0)
            return Errore(in_.UltimaRiga(),
                          "valore non valido per " + cosa + ": " + Citazione(riga_));
        // Callers pass the int32 maximum to leave the bound to a later, more specific check, as
        // for vertices and combinations.
        if (v > massimo)
            return Errore(in_.UltimaRiga(), "valore fuori campo per " + cosa + ": " + N(v) +
                                                ", massimo " + N(massimo));
        return true;
    }
    // A data line of exactly k values separated by commas.
    bool Dati(const std::string& cosa, std::size_t k) {
        // A line without a comma yields one field, and an empty line yields one empty field.
        if (!Riga(cosa)) return false;
        campi_.clear();
        std::string_view r = riga_;
        // Each comma closes a field: "1.5,2" gives two fields, while "1.5,2," gives three, the
        // last empty, and fails a two-field check.
        for (;;) {
            std::size_t virgola = r.find(',');
            campi_.push_back(Rifila(r.substr(0, virgola)));
            if (virgola == std::string_view::npos) break;
            r.remove_prefix(virgola + 1);
        }
        // The count must match exactly, so extra columns are refused rather than ignored.
        if (campi_.size() == k) return true;
        return Errore(in_.UltimaRiga(),
                      "attesi " + N(long(k)) + " valori separati da virgole per " + cosa);
    }
    // Index i is valid only after a successful Dati call with k > i, which every caller makes
    // first. The result tells "1e99" (out of range) from "abc" (no number).
    bool Reale(std::size_t i, const std::string& cosa, float& v, Campo c) {
        switch (LeggiValore(campi_[i], c, v)) {
        case EsitoValore::Ok: return true;
        case EsitoValore::FuoriCampo:
            return Errore(in_.UltimaRiga(),
                          MsgFuoriCampo(Citazione(campi_[i]), c) + " per " + cosa);
        case EsitoValore::NonNumero: break;
        }
        return Errore(in_.UltimaRiga(),
                      "valore non valido per " + cosa + ": " + Citazione(campi_[i]));
    }
    // Any spelling that LeggiInteroEsatto reads as 0 or 1 passes, "+1" included; 2 or "1.0" are
    // refused.
    bool Flag(std::size_t i, const std::string& cosa, const char* nome, int32_t& v) {
        if (LeggiInteroEsatto(campi_[i], v) && (v == 0 || v == 1)) return true;
        return Errore(in_.UltimaRiga(), std::string(nome) + " non valido per " + cosa +
                                            " (0 o 1): " + Citazione(campi_[i]));
    }
    // Room for `quanti` records, bounded by what the rest of the file can hold (one word at
    // least per record), so that a damaged count cannot ask for unbounded memory.
    template <class T>
    bool Riserva(std::vector<T>& v, int32_t quanti, const char* msg) {
        // Example: a count of 100000 with 3 words left reserves room for 3, so the count is
        // trusted only as far as the text can back it.
        try {
            v.reserve(
                std::min<std::size_t>(static_cast<std::size_t>(quanti), in_.ParoleRimanenti()));
        } catch (const std::bad_alloc&) {
            return Memoria(msg);
        } catch (const std::length_error&) {
            return Memoria(msg);
        }
        return true;
    }

    bool Poligoni();
    bool Armature();
    bool Bulloni();
    bool Combinazioni();

    LettoreTesto in_;
    Sezione& n_;
    EsitoFile esito_;
    std::string riga_;
    std::vector<std::string_view> campi_;
};

// Per polygon the layout is a label line, a vertex-count line and a heading line, then nv lines
// "x,y".
bool LettoreTxt::Poligoni() {
    int32_t np = 0;
    if (!Riga("l'etichetta dei poligoni") ||
        !Conteggio("il numero dei poligoni", np, MaxPoligoniFile))
        return false;
    if (!Riserva(n_.Poligoni, np, MsgMemoriaPoligoni)) return false;
    for (int32_t p = 1; p <= np; ++p) {
        std::string pol = "del poligono " + N(p);
        int32_t nv = 0;
        if (!Riga("l'etichetta " + pol) ||
            !Conteggio("il numero di vertici " + pol, nv, std::numeric_limits<int32_t>::max()))
            return false;
        // Conteggio was given no bound, so the table size is checked here with a message that
        // names the polygon.
        if (nv > MaxVertici)
            return Errore(in_.UltimaRiga(), "il poligono " + N(p) + " ha " + N(nv) +
                                                " vertici, più dei " + N(MaxVertici) + " ammessi");
        if (!Riga("l'intestazione dei vertici " + pol)) return false;
        // The polygon is created before its vertices are read, as a concrete polygon, and the
        // returned index addresses its vertices. A negative index means it could not be added.
        int i = AggiungiPoligono(n_, TipoPoligono::Calcestruzzo);
        if (i < 0) return Memoria(MsgMemoriaPoligoni);
        for (int32_t k = 1; k <= nv; ++k) {
            std::string cosa = "il vertice " + N(k) + " di " + N(nv) + " " + pol;
            float x = 0, y = 0;
            if (!Dati(cosa, 2) || !Reale(0, cosa, x, Campo::Coordinata) ||
                !Reale(1, cosa, y, Campo::Coordinata))
                return false;
            AggiungiVertice(n_, i, x, y);
        }
    }
    return true;
}

// A label, a count and a heading, then one "x,y,diameter" line per bar.
bool LettoreTxt::Armature() {
    int32_t nb = 0;
    if (!Riga("l'etichetta delle armature") ||
        !Conteggio("il numero delle armature", nb, MaxArmatureFile) ||
        !Riga("l'intestazione delle armature"))
        return false;
    if (!Riserva(n_.Armature, nb, MsgMemoriaBarre)) return false;
    for (int32_t k = 1; k <= nb; ++k) {
        std::string cosa = "l'armatura " + N(k) + " di " + N(nb);
        float x = 0, y = 0, d = 0;
        if (!Dati(cosa, 3) || !Reale(0, cosa, x, Campo::Coordinata) ||
            !Reale(1, cosa, y, Campo::Coordinata) || !Reale(2, cosa, d, Campo::Diametro))
            return false;
        // The Diametro range alone allows -1e4 to 1e4, so zero and negative diameters are refused
        // here.
        if (!(d > 0))
            return Errore(in_.UltimaRiga(),
                          "diametro non valido per " + cosa + ": " + Citazione(campi_[2]));
        // A negative result from AggiungiArmatura is reported as a memory failure.
        if (AggiungiArmatura(n_, x, y, d) < 0) return Memoria(MsgMemoriaBarre);
    }
    return true;
}

// Same layout as the bars, with a fourth field choosing the net (1) or gross (0) area.
bool LettoreTxt::Bulloni() {
    int32_t nb = 0;
    if (!Riga("l'etichetta dei bulloni") ||
        !Conteggio("il numero dei bulloni", nb, MaxBulloniFile) ||
        !Riga("l'intestazione dei bulloni"))
        return false;
    if (!Riserva(n_.Bulloni, nb, MsgMemoriaBulloni)) return false;
    for (int32_t k = 1; k <= nb; ++k) {
        std::string cosa = "il bullone " + N(k) + " di " + N(nb);
        float x = 0, y = 0, d = 0;
        int32_t netta = 0;
        if (!Dati(cosa, 4) || !Reale(0, cosa, x, Campo::Coordinata) ||
            !Reale(1, cosa, y, Campo::Coordinata) || !Reale(2, cosa, d, Campo::Diametro) ||
            !Flag(3, cosa, "indicatore di area netta", netta))
            return false;
        // Only the diameters of the list have an area in AreeBulloni.
        int indice = IndiceDiametroBullone(d);
        if (indice < 0)
            return Errore(in_.UltimaRiga(),
                          cosa + " ha diametro " + Citazione(campi_[2]) +
                              " mm, non presente nell'elenco dei diametri dei bulloni");
        // The bolt stores the index into the diameter list, not the diameter read.
        if (AggiungiBullone(n_, x, y, indice, netta == 1) < 0) return Memoria(MsgMemoriaBulloni);
    }
    return true;
}

// No Riserva here: combinations go into the section's fixed table.
bool LettoreTxt::Combinazioni() {
    int32_t nc = 0;
    if (!Riga("l'etichetta delle combinazioni") ||
        !Conteggio("il numero delle combinazioni", nc, std::numeric_limits<int32_t>::max()))
        return false;
    // The heading may be missing at the end of a file without combinations.
    if (!in_.Riga(riga_) && nc > 0)
        return Errore(
            in_.UltimaRiga(),
            "il file termina prima del previsto: manca l'intestazione delle combinazioni");
    // Every one of the nc lines is parsed and checked, even past the table, so a bad row 60 still
    // fails the import.
    for (int32_t k = 1; k <= nc; ++k) {
        std::string cosa = "la combinazione " + N(k) + " di " + N(nc);
        Combinazione c;
        if (!Dati(cosa, 4) || !Reale(0, cosa, c.N, Campo::Forza) ||
            !Reale(1, cosa, c.Mx, Campo::Momento) || !Reale(2, cosa, c.My, Campo::Momento) ||
            !Flag(3, cosa, "tipo (0 SLE, 1 SLU)", c.Tipo))
            return false;
        // The table holds 50 rows: those beyond are read and dropped.
        if (k <= MaxCombinazioni) n_.Combinazioni[k - 1] = c;
    }
    // Example: nc = 70 stores rows 1 to 50 and sets NumCombinazioni to 50.
    n_.NumCombinazioni = std::min<int32_t>(nc, MaxCombinazioni);
    return true;
}

EsitoFile LettoreTxt::Leggi() {
    // The && stops at the first block that fails, and Combinazioni's result is not needed because
    // esito_ already holds any error.
    if (Poligoni() && Armature() && Bulloni()) Combinazioni();
    // esito_ changes only through Errore and Memoria, so an untouched result is the success
    // returned.
    return esito_;
}

}  // namespace

EsitoFile ImportaTXTDaTesto(const std::string& testo, Sezione& s) {
    // The import fills a fresh section: `s` changes only when the whole file was read.
    return ImportaInNuovaSezione(s, [&](Sezione& nuova) {
        // The reader works on `nuova`, the copy ImportaInNuovaSezione made and reset.
        EsitoFile e = LettoreTxt(testo, nuova).Leggi();
        // The file name is set only on success, so a failed import leaves nothing renamed.
        if (e.Ok) nuova.NomeFile = "Nuovo.tef";
        return e;
    });
}

EsitoFile ImportaTXT(const std::string& percorso, Sezione& s) {
    // A file that cannot be read returns LeggiFile's message with `s` unchanged; otherwise the
    // text goes through the same path as ImportaTXTDaTesto.
    return ImportaFile(percorso,
                       [&](const std::string& testo) { return ImportaTXTDaTesto(testo, s); });
}

}  // namespace tef
