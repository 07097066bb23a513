/*
 * Saves and loads the project format and supplies the shared wrappers for reading a file and
 * importing into a fresh section. TestoProgetto writes a "TEF_5.0" header, then one value per CRLF
 * line in a fixed order: steels, concrete, polygons, bars, bolts, combinations and an optional SLE
 * block. LeggiCorpo reads the same order back word by word through Lettura, which wraps
 * LettoreTesto and records the first error with its line. The older TEF_4.1 and TEF_4.0 headers
 * select shorter layouts. Loads and imports fill a fresh Sezione and move it into the caller's
 * only on success, and allocation exceptions become an EsitoFile with Ok false.
 */
#include "model/Progetto.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "model/Codifica.h"
#include "model/FileTesto.h"
#include "model/LettoreTesto.h"
#include "model/Limiti.h"
#include "model/Numeri.h"

namespace tef {

namespace {

const char* const FineRiga = "\r\n";

// ---------------------------------------------------------------- writing

// A name on a line of its own, in the file's code page; a line end inside it would
// break the file.
std::string NomeInRiga(const char* nome) {
    std::string s = Win1252DaUtf8(nome);
    // Line ends become blanks, so reading the line back returns the whole name.
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// Classe is read back as one blank-free word: a blank inside it, or an empty name, would
// shift every following value, so they are written as '_' and "-".
std::string NomeComeParola(const char* nome) {
    // Example: "C 25/30" is written as "C_25/30", and an empty name as "-".
    std::string s = NomeInRiga(nome);
    for (char& c : s)
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v') c = '_';
    return s.empty() ? "-" : s;
}

// Accumulates the file text, one value per CRLF-terminated line.
struct Scrittura {
    std::string testo;
    void Riga(const std::string& s) {
        testo += s;
        testo += FineRiga;
    }
    // Six decimals: 4500 is written "4500.000000".
    void Reale(float v) { Riga(TestoReale(v)); }
    void Intero(int32_t v) { Riga(TestoIntero(v)); }
};

// This field order is the one LeggiAcciaio reads when both Incr and FC are present, as in TEF_5.0.
void ScriviAcciaio(Scrittura& w, const Acciaio& a) {
    w.Riga(NomeInRiga(a.Tipo));
    w.Reale(a.Fyk);
    w.Reale(a.Gamma);
    w.Reale(a.Fyd);
    w.Reale(a.E);
    w.Reale(a.Incr);
    w.Reale(a.FC);
    w.Reale(a.Epsud);
    w.Reale(a.Omog);
}

// The serviceability data follow the last combination under their own heading line, where
// a reader of the plain format stops reading. Written only when something differs from the
// defaults, so a project without them is the plain format byte for byte.
const char* const IntestazioneSLE = "SLE_DM2018";

bool ConDatiSLE(const Sezione& s, int nc) {
    // Any parameter differing from a value-initialised ParametriSLE, or any of the first nc
    // combinations not Caratteristica, needs the block.
    if (s.ParSLE != ParametriSLE{}) return true;
    for (int i = 0; i < nc; ++i)
        if (s.Combinazioni[static_cast<std::size_t>(i)].Sle != TipoSLE::Caratteristica) return true;
    return false;
}

// The layout is the heading, the Amb and Sens codes, the two kt factors, the count nc, then nc
// codes. LeggiCorpo reads it back in this order after the heading word.
void ScriviDatiSLE(Scrittura& w, const Sezione& s, int nc) {
    w.Riga(IntestazioneSLE);
    w.Intero(static_cast<int32_t>(s.ParSLE.Amb));
    w.Intero(static_cast<int32_t>(s.ParSLE.Sens));
    w.Reale(s.ParSLE.KtQuasiPermanente);
    w.Reale(s.ParSLE.KtFrequente);
    w.Intero(nc);
    for (int i = 0; i < nc; ++i)
        w.Intero(static_cast<int32_t>(s.Combinazioni[static_cast<std::size_t>(i)].Sle));
}

// ---------------------------------------------------------------- reading

enum class Versione { V50, V41, V40 };

// Each reader returns false after filling esito with "Riga N: "; callers chain reads with &&, so
// nothing is read after the first error.
class Lettura {
public:
    explicit Lettura(std::string_view testo) : t_(testo) {}

    EsitoFile esito;

    bool Errore(int riga, const std::string& msg) {
        esito.Ok = false;
        esito.Riga = riga;
        esito.Messaggio = "Riga " + std::to_string(riga) + ": " + msg;
        return false;
    }

    bool Parola(std::string_view& p) {
        if (t_.Parola(p)) return true;
        return Errore(t_.UltimaRiga(), "il file termina prima del previsto");
    }
    bool Riga(std::string& r) {
        if (t_.Riga(r)) return true;
        return Errore(t_.UltimaRiga(), "il file termina prima del previsto");
    }
    // "abc" gives "numero atteso"; "1e20" as a coordinate gives the MsgFuoriCampo text.
    bool Reale(float& v, Campo c) {
        std::string_view p;
        if (!Parola(p)) return false;
        switch (LeggiValore(p, c, v)) {
        case EsitoValore::Ok: return true;
        case EsitoValore::FuoriCampo: return Errore(t_.UltimaRiga(), MsgFuoriCampo(p, c));
        case EsitoValore::NonNumero: break;
        }
        return Errore(t_.UltimaRiga(), "numero atteso");
    }
    bool Intero(int32_t& v) {
        std::string_view p;
        if (!Parola(p)) return false;
        if (LeggiInteroEsatto(p, v)) return true;
        return Errore(t_.UltimaRiga(), "numero intero atteso");
    }
    // A count of records of at least `paroleMin` words each: never negative, never above
    // `massimo` (when >= 0) nor above what the rest of the file can hold, so that a damaged
    // count cannot make the reader claim memory for records that do not exist.
    bool Conteggio(int32_t& n, const char* cosa, int massimo, int paroleMin) {
        if (!Intero(n)) return false;
        int riga = t_.UltimaRiga();
        // A negative massimo disables the upper bound but not the check for negative counts.
        if (n < 0 || (massimo >= 0 && n > massimo)) {
            std::string msg =
                std::string("numero di ") + cosa + " non valido (" + std::to_string(n);
            msg += massimo >= 0 ? ", massimo " + std::to_string(massimo) + ")" : ")";
            return Errore(riga, msg);
        }
        // Example: 1000 polygons declared, at 11 words each, with 500 words left: 500 / 11 = 45 <
        // 1000, so the count is refused before any reserve. paroleMin 0 skips this check.
        if (paroleMin > 0 && static_cast<std::size_t>(n) >
                                 t_.ParoleRimanenti() / static_cast<std::size_t>(paroleMin))
            return Errore(riga,
                          std::to_string(n) + " " + cosa + " dichiarati, ma il file termina prima");
        return true;
    }
    template <std::size_t N>
    bool NomeRiga(char (&dst)[N]) {
        // After a word, LettoreTesto::Riga skips the rest of that word's line, so the name comes
        // from the next line. The line is converted from Windows-1252 to UTF-8 before it is copied
        // into the array.
        std::string r;
        if (!Riga(r)) return false;
        CopiaNomeUtf8(dst, Utf8DaWin1252(r));
        return true;
    }
    template <std::size_t N>
    bool NomeParola(char (&dst)[N]) {
        std::string_view p;
        if (!Parola(p)) return false;
        CopiaNomeUtf8(dst, Utf8DaWin1252(std::string(p)));
        return true;
    }
    bool Legame(int32_t& v) {
        if (!Intero(v)) return false;
        // The law id picks the law, its name and its picture: outside 0..8 it names none.
        if (v >= 0 && v <= 8) return true;
        return Errore(t_.UltimaRiga(), "legame costitutivo non valido (" + std::to_string(v) + ")");
    }
    // An integer code in 0..n-1.
    bool Codice(int32_t& v, int n, const char* cosa) {
        if (!Intero(v)) return false;
        if (v >= 0 && v < n) return true;
        return Errore(t_.UltimaRiga(),
                      std::string(cosa) + " non valido (" + std::to_string(v) + ")");
    }
    // A factor in (0, 1].
    bool Fattore(float& v, const char* cosa) {
        if (!Reale(v, Campo::Coefficiente)) return false;
        if (v > 0 && v <= 1) return true;
        return Errore(t_.UltimaRiga(), std::string(cosa) + " non valido (" + TestoReale(v) + ")");
    }
    LettoreTesto& Testo() { return t_; }

private:
    LettoreTesto t_;
};

// TEF_4.0 lacks Incr and FC, and TEF_4.1 lacks FC; fields not read keep what the struct held
// before the call.
bool LeggiAcciaio(Lettura& L, Acciaio& a, bool conIncr, bool conFC) {
    if (!L.NomeRiga(a.Tipo)) return false;
    if (!L.Reale(a.Fyk, Campo::Tensione) || !L.Reale(a.Gamma, Campo::Coefficiente) ||
        !L.Reale(a.Fyd, Campo::Tensione) || !L.Reale(a.E, Campo::Tensione))
        return false;
    if (conIncr && !L.Reale(a.Incr, Campo::Coefficiente)) return false;
    if (conFC && !L.Reale(a.FC, Campo::Coefficiente)) return false;
    return L.Reale(a.Epsud, Campo::Deformazione) && L.Reale(a.Omog, Campo::Coefficiente);
}

bool LeggiPoligono(Lettura& L, Poligono& p, Versione v) {
    // The polygon's fields in file order; the vertex count is bounded only by the table size.
    bool ok = L.Reale(p.Omog, Campo::Coefficiente) && L.Intero(p.Traz);
    if (!ok) return false;
    // In the current version the class is one word; in the older ones the whole line.
    ok = v == Versione::V50 ? L.NomeParola(p.Classe) : L.NomeRiga(p.Classe);
    ok = ok && L.Reale(p.Fd, Campo::Tensione) && L.Intero(p.AutomFd) && L.Legame(p.Legame) &&
         L.Intero(p.Riservato) && L.Reale(p.Epsc0, Campo::Deformazione) &&
         L.Reale(p.Epscu, Campo::Deformazione) && L.Intero(p.AutomEps) &&
         L.Conteggio(p.NumVertici, "vertici", MaxVertici, 0);
    // Conteggio has kept NumVertici within MaxVertici, so the indices stay inside the polygon's
    // vertex tables.
    for (int i = 0; ok && i < p.NumVertici; ++i) {
        ok = L.Reale(p.X[i], Campo::Coordinata) && L.Reale(p.Y[i], Campo::Coordinata);
        // Only TEF_5.0 stores a link word after each vertex.
        if (ok && v == Versione::V50) ok = L.Intero(p.LinkVert[i]);
    }
    return ok;
}

// The order is steels, concrete parameters, polygons, bars, bolts (TEF_5.0 only), combinations,
// then the optional SLE block (TEF_5.0 only).
bool LeggiCorpo(Lettura& L, Sezione& s, Versione v) {
    const bool v50 = v == Versione::V50;
    if (!LeggiAcciaio(L, s.AccArm, v != Versione::V40, v50)) return false;
    if (!LeggiAcciaio(L, s.AccProf, v != Versione::V40, v50)) return false;
    if (v50 && !LeggiAcciaio(L, s.AccBull, true, true)) return false;
    if (!L.Reale(s.ParCls.GammaCls, Campo::Coefficiente) ||
        !L.Reale(s.ParCls.RFck, Campo::Coefficiente) ||
        !L.Reale(s.ParCls.LunghDurata, Campo::Coefficiente))
        return false;
    if (v50 && !L.Reale(s.ParCls.FC_cls, Campo::Coefficiente)) return false;

    if (v50) {
        int32_t n = 0;
        // 11 is the number of words a polygon holds before its vertices, from Omog up to the
        // vertex count.
        if (!L.Conteggio(n, "poligoni", MaxPoligoniFile, 11)) return false;
        // The reserve is bounded by the count check against the words left in the file.
        s.Poligoni.reserve(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            s.Poligoni.emplace_back();
            if (!LeggiPoligono(L, s.Poligoni.back(), v)) return false;
        }
    } else {
        // Six polygon blocks, always; the section keeps the first five.
        const int blocchi = 6, tenuti = 5;
        // The older layouts always hold six blocks; the sixth is read to keep the file position
        // right, then dropped by the resize.
        s.Poligoni.reserve(blocchi);
        for (int i = 0; i < blocchi; ++i) {
            s.Poligoni.emplace_back();
            if (!LeggiPoligono(L, s.Poligoni.back(), v)) return false;
        }
        s.Poligoni.resize(tenuti);
    }

    int32_t nArm = 0;
    // A bar is at least four words and a bolt five, the bounds used by these count checks.
    if (!L.Conteggio(nArm, "armature", MaxArmatureFile, 4)) return false;
    // In the older layouts the bar steel's Omog follows the count and overwrites the value
    // LeggiAcciaio read.
    if (!v50 && !L.Reale(s.AccArm.Omog, Campo::Coefficiente))
        return false;  // read again after the count
    s.Armature.reserve(static_cast<std::size_t>(nArm));
    for (int32_t i = 0; i < nArm; ++i) {
        Armatura a;
        if (!L.Reale(a.X, Campo::Coordinata) || !L.Reale(a.Y, Campo::Coordinata) ||
            !L.Reale(a.Diametro, Campo::Diametro) || !L.Reale(a.Area, Campo::Area))
            return false;
        s.Armature.push_back(a);
    }

    if (v50) {
        int32_t nBull = 0;
        if (!L.Conteggio(nBull, "bulloni", MaxBulloniFile, 5)) return false;
        s.Bulloni.reserve(static_cast<std::size_t>(nBull));
        for (int32_t i = 0; i < nBull; ++i) {
            Bullone b;
            if (!L.Reale(b.X, Campo::Coordinata) || !L.Reale(b.Y, Campo::Coordinata) ||
                !L.Reale(b.Diametro, Campo::Diametro) || !L.Reale(b.Area, Campo::Area) ||
                !L.Intero(b.AreaNetta))
                return false;
            s.Bulloni.push_back(b);
        }
    }

    // Combinations go into the fixed table, so MaxCombinazioni bounds the count and no word check
    // is needed.
    if (!L.Conteggio(s.NumCombinazioni, "combinazioni", MaxCombinazioni, 0)) return false;
    for (int32_t i = 0; i < s.NumCombinazioni; ++i) {
        Combinazione& c = s.Combinazioni[static_cast<std::size_t>(i)];
        if (!L.Reale(c.N, Campo::Forza) || !L.Reale(c.Mx, Campo::Momento) ||
            !L.Reale(c.My, Campo::Momento) || !L.Intero(c.Tipo))
            return false;
    }
    if (!v50) return true;
    // After the combinations: the serviceability block when its heading stands there; any
    // other text is not read.
    std::string_view parola;
    // No word left, or a different word, ends the read successfully, and the SLE values stay as
    // AzzeraSezione left them.
    if (!L.Testo().Parola(parola) || parola != IntestazioneSLE) return true;
    int32_t amb = 0, sens = 0, nc = 0;
    // All checks run before any field is stored, but an error leaves only `nuova` half filled,
    // never the caller's section.
    if (!L.Codice(amb, NumAmbienti, "codice delle condizioni ambientali") ||
        !L.Codice(sens, NumSensibilita, "codice della sensibilità delle armature") ||
        !L.Fattore(s.ParSLE.KtQuasiPermanente, "fattore kt") ||
        !L.Fattore(s.ParSLE.KtFrequente, "fattore kt") ||
        !L.Conteggio(nc, "tipi di combinazione SLE", s.NumCombinazioni, 1))
        return false;
    s.ParSLE.Amb = static_cast<Ambiente>(amb);
    s.ParSLE.Sens = static_cast<Sensibilita>(sens);
    for (int32_t i = 0; i < nc; ++i) {
        int32_t k = 0;
        if (!L.Codice(k, NumTipiSLE, "tipo di combinazione SLE")) return false;
        s.Combinazioni[static_cast<std::size_t>(i)].Sle = static_cast<TipoSLE>(k);
    }
    return true;
}

// Lets a header such as "TEF_5.0 " with trailing blanks still match.
std::string SenzaSpaziFinali(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

}  // namespace

// Always writes the TEF_5.0 layout, including the bolt steel, FC_cls and the vertex links.
std::string TestoProgetto(const Sezione& s) {
    Scrittura w;
    // A size estimate to limit reallocations while the text grows.
    w.testo.reserve(4096 + s.Poligoni.size() * 200 + s.Armature.size() * 60);
    w.Riga("TEF_5.0");
    ScriviAcciaio(w, s.AccArm);
    ScriviAcciaio(w, s.AccProf);
    ScriviAcciaio(w, s.AccBull);
    w.Reale(s.ParCls.GammaCls);
    w.Reale(s.ParCls.RFck);
    w.Reale(s.ParCls.LunghDurata);
    w.Reale(s.ParCls.FC_cls);
    w.Intero(s.NumPoligoni());
    for (const Poligono& p : s.Poligoni) {
        w.Reale(p.Omog);
        w.Intero(p.Traz);
        w.Riga(NomeComeParola(p.Classe));
        w.Reale(p.Fd);
        w.Intero(p.AutomFd);
        w.Intero(p.Legame);
        w.Intero(p.Riservato);
        w.Reale(p.Epsc0);
        w.Reale(p.Epscu);
        w.Intero(p.AutomEps);
        // Example: a NumVertici of 600 is written as 500, so the file never holds a count the
        // reader refuses.
        int nv = p.NumVertici < 0 ? 0 : (p.NumVertici > MaxVertici ? MaxVertici : p.NumVertici);
        w.Intero(nv);
        for (int i = 0; i < nv; ++i) {
            w.Reale(p.X[i]);
            w.Reale(p.Y[i]);
            w.Intero(p.LinkVert[i]);
        }
    }
    w.Intero(s.NumArmature());
    for (const Armatura& a : s.Armature) {
        w.Reale(a.X);
        w.Reale(a.Y);
        w.Reale(a.Diametro);
        w.Reale(a.Area);
    }
    w.Intero(s.NumBulloni());
    for (const Bullone& b : s.Bulloni) {
        w.Reale(b.X);
        w.Reale(b.Y);
        w.Reale(b.Diametro);
        w.Reale(b.Area);
        w.Intero(b.AreaNetta);
    }
    // Clamped for the same reason, to the 0..MaxCombinazioni table.
    int nc = s.NumCombinazioni < 0
                 ? 0
                 : (s.NumCombinazioni > MaxCombinazioni ? MaxCombinazioni : s.NumCombinazioni);
    w.Intero(nc);
    for (int i = 0; i < nc; ++i) {
        const Combinazione& c = s.Combinazioni[static_cast<std::size_t>(i)];
        w.Reale(c.N);
        w.Reale(c.Mx);
        w.Reale(c.My);
        w.Intero(c.Tipo);
    }
    if (ConDatiSLE(s, nc)) ScriviDatiSLE(w, s, nc);
    return std::move(w.testo);
}

// Versione is set even when the save fails; Ok is changed here only on failure.
EsitoFile ScriviProgetto(const Sezione& s, const std::string& percorso) {
    EsitoFile esito;
    esito.Versione = "TEF_5.0";
    std::string errore;
    try {
        // The text is built completely in memory before the write starts, so an allocation failure
        // leaves the old file on disk.
        if (!ScriviFileSicuro(percorso, TestoProgetto(s), &errore)) {
            esito.Ok = false;
            esito.Messaggio = errore;
        }
    } catch (const std::bad_alloc&) {
        esito.Ok = false;
        esito.Messaggio = "Memoria insufficiente: il progetto non è stato salvato.";
    }
    return esito;
}

EsitoFile LeggiProgettoDaTesto(const std::string& testo, Sezione& s) {
    Lettura L(testo);
    try {
        std::string intestazione;
        // An empty text gives an empty header and so the not-a-project error.
        if (!L.Testo().Riga(intestazione)) intestazione.clear();
        intestazione = SenzaSpaziFinali(intestazione);
        Versione v;
        if (intestazione == "TEF_5.0")
            v = Versione::V50;
        else if (intestazione == "TEF_4.1")
            v = Versione::V41;
        else if (intestazione == "TEF_4.0")
            v = Versione::V40;
        else if (testo.rfind("\xFF\xFE", 0) == 0 || testo.rfind("\xFE\xFF", 0) == 0) {
            L.Errore(
                1, "il file è scritto in UTF-16: un progetto Tef è un file di testo ANSI o UTF-8");
            return L.esito;
        } else {
            L.Errore(
                1,
                "il file non è un progetto Tef (intestazione TEF_5.0, TEF_4.1 o TEF_4.0 attesa)");
            return L.esito;
        }
        // Reports the trimmed header actually found.
        L.esito.Versione = intestazione;

        // Read into a fresh section; the caller's is replaced only when all went well.
        // What an older file lacks keeps the values in force before the load: the
        // structural steel's Incr and FC and the concrete's FC_cls.
        Sezione nuova;
        // AccProf and ParCls are set before AzzeraSezione, which keeps them, so an older file's
        // missing fields take the caller's values.
        nuova.AccProf = s.AccProf;
        nuova.ParCls = s.ParCls;
        nuova.NomeFile = s.NomeFile;
        nuova.Modificato = s.Modificato;
        AzzeraSezione(nuova);
        // On failure `nuova` is discarded, and the caller's section is unchanged; L.esito carries
        // the line.
        if (!LeggiCorpo(L, nuova, v)) return L.esito;

        // Derived and unsaved fields: yield strains from Fyd and E; polygons, bars and
        // bolts fresh from their constructors (no selection, not frozen, Incrudimento 1).
        DerivaEpsYd(nuova.AccArm);
        DerivaEpsYd(nuova.AccProf);
        DerivaEpsYd(nuova.AccBull);
        // Reached only after the whole body was read, so the caller's section is replaced at once
        // or not at all.
        s = std::move(nuova);
        return L.esito;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {}
    // Any bad_alloc or length_error from the steps above ends here, before the move, so `s` is
    // unchanged.
    EsitoFile e;
    e.Ok = false;
    e.Messaggio = "Memoria insufficiente per leggere il progetto.";
    return e;
}

// A failed read returns LeggiFile's message, or a memory message, with `s` untouched.
EsitoFile LeggiProgetto(const std::string& percorso, Sezione& s) {
    std::string testo, errore;
    bool letto = false;
    try {
        letto = LeggiFile(percorso, testo, &errore);
    } catch (const std::bad_alloc&) {
        errore = "Memoria insufficiente per leggere il progetto.";
    }
    if (!letto) {
        EsitoFile e;
        e.Ok = false;
        e.Messaggio = errore;
        return e;
    }
    return LeggiProgettoDaTesto(testo, s);
}

// Reads the whole file, then passes its text to `leggi`. A failed read never calls `leggi`.
EsitoFile ImportaFile(const std::string& percorso,
                      const std::function<EsitoFile(const std::string&)>& leggi) {
    std::string testo, errore;
    bool letto = false;
    try {
        letto = LeggiFile(percorso, testo, &errore);
    } catch (const std::bad_alloc&) {
        errore = "Memoria insufficiente per leggere il file.";
    }
    if (!letto) {
        EsitoFile e;
        e.Ok = false;
        e.Messaggio = errore;
        return e;
    }
    return leggi(testo);
}

EsitoFile ImportaInNuovaSezione(Sezione& s, const std::function<EsitoFile(Sezione&)>& leggi) {
    EsitoFile e;
    try {
        // Starts from a copy of `s`, so whatever AzzeraSezione keeps, such as AccProf and ParCls,
        // carries over into the import.
        Sezione nuova(s);
        AzzeraSezione(nuova);
        e = leggi(nuova);
        if (e.Ok) {
            // Only a successful import marks the section modified and replaces `s`.
            nuova.Modificato = 1;
            s = std::move(nuova);
        }
    } catch (const std::bad_alloc&) {
        e.Ok = false;
        e.Riga = 0;
        e.Messaggio = MsgMemoriaPoligoni;
    }
    return e;
}

}  // namespace tef
