/*
 * Moves the three steels, the concrete parameters and the serviceability settings between a
 * Sezione and the Materiali window's boxes. Carica fills the boxes from the model. SceltaTipo and
 * AggiornaFyd update them while the user edits. The Letto functions build model values back from
 * the boxes. Controlla checks bars, structural steel, bolts, concrete and serviceability in that
 * order. Applica runs Controlla first and writes nothing on a refusal. Otherwise it stores
 * everything and sets Modificato when a stored value or a polygon's fd differs. Group indices 0..2
 * follow GruppoMateriale and index Acciai directly.
 */
#include "editor/ModuloMateriali.h"

#include <cstring>

#include "editor/ControlliMateriali.h"
#include "materials/Catalogo.h"

namespace tef {

namespace {

// Any group other than 0 and 1 gets the bolts' name; the name goes into the refusal message of
// ControllaAcciaio.
const char* NomeGruppo(int g) {
    return g == MatArmature  ? NomeGruppoArmature
           : g == MatProfili ? NomeGruppoProfili
                             : NomeGruppoBulloni;
}

// Exact comparison of every stored field, Tipo by strcmp; any difference counts as a change in
// Applica.
bool Uguali(const Acciaio& a, const Acciaio& b) {
    return std::strcmp(a.Tipo, b.Tipo) == 0 && a.Fyk == b.Fyk && a.Gamma == b.Gamma &&
           a.Fyd == b.Fyd && a.EpsYd == b.EpsYd && a.Epsud == b.Epsud && a.E == b.E &&
           a.Incr == b.Incr && a.Omog == b.Omog && a.FC == b.FC;
}

bool Uguali(const ParametriCls& a, const ParametriCls& b) {
    return a.GammaCls == b.GammaCls && a.RFck == b.RFck && a.LunghDurata == b.LunghDurata &&
           a.FC_cls == b.FC_cls;
}

}  // namespace

// An unknown group has no grades, which makes NomeTipo return "" and SceltaTipo do nothing.
int NumTipi(int gruppo) {
    switch (gruppo) {
    case MatArmature: return static_cast<int>(TipiAccArm.size());
    case MatProfili: return static_cast<int>(TipiAccProf.size());
    case MatBulloni: return static_cast<int>(TipiAccBull.size());
    default: return 0;
    }
}

// The second switch is reached only when NumTipi is positive, so its default case can only be
// group 2.
const char* NomeTipo(int gruppo, int indice) {
    if (indice < 0 || indice >= NumTipi(gruppo)) return "";
    switch (gruppo) {
    case MatArmature: return TipiAccArm[indice].Nome;
    case MatProfili: return TipiAccProf[indice].Nome;
    default: return TipiAccBull[indice].Nome;
    }
}

// Groups other than 0 and 1 map to the bolts, so callers must pass 0..2.
Acciaio& AcciaioDi(Sezione& s, int gruppo) {
    return gruppo == MatArmature ? s.AccArm : gruppo == MatProfili ? s.AccProf : s.AccBull;
}
const Acciaio& AcciaioDi(const Sezione& s, int gruppo) {
    return gruppo == MatArmature ? s.AccArm : gruppo == MatProfili ? s.AccProf : s.AccBull;
}

void ModuloMateriali::Carica(const Sezione& s, const Parametri& par) {
    for (int g = 0; g < 3; ++g) {
        const Acciaio& a = AcciaioDi(s, g);
        CaselleAcciaio& c = Acciai[g];
        c.Tipo = a.Tipo;
        ScriviInUnita(c.Fyk, par, GrTensioni, a.Fyk);
        ScriviNumero(c.Gamma, a.Gamma, 2);
        ScriviNumero(c.FC, a.FC, 2);
        ScriviNumero(c.Incr, a.Incr, 2);
        ScriviInUnita(c.E, par, GrTensioni, a.E);
        ScriviNumero(c.Epscu, a.Epsud, 5);
        ScriviNumero(c.Omog, a.Omog, 1);
        // Runs after the boxes are written so that fyd is computed from the Fyk, Gamma and FC just
        // shown, not copied from the stored Fyd.
        AggiornaFyd(g, par);
    }
    ScriviNumero(GammaCls, s.ParCls.GammaCls, 2);
    ScriviNumero(RFck, s.ParCls.RFck, 2);
    ScriviNumero(LunghDurata, s.ParCls.LunghDurata, 2);
    ScriviNumero(FC_cls, s.ParCls.FC_cls, 2);
    // The enum values are used directly as list indices; LettoSLE converts them back.
    IndiceAmbiente = static_cast<int>(s.ParSLE.Amb);
    IndiceSensibilita = static_cast<int>(s.ParSLE.Sens);
    ScriviNumero(KtQuasiPermanente, s.ParSLE.KtQuasiPermanente, 2);
    ScriviNumero(KtFrequente, s.ParSLE.KtFrequente, 2);
}

void ModuloMateriali::SceltaTipo(int gruppo, int indice, const Parametri& par) {
    // Bounds are checked here because Acciai and the grade tables are indexed without further
    // checks.
    if (gruppo < 0 || gruppo > 2 || indice < 0 || indice >= NumTipi(gruppo)) return;
    CaselleAcciaio& c = Acciai[gruppo];
    c.Tipo = NomeTipo(gruppo, indice);
    // For structural steel the Gamma box keeps whatever the user had; only fyk comes from the
    // grade.
    if (gruppo == MatProfili) {
        ScriviInUnita(c.Fyk, par, GrTensioni, TipiAccProf[indice].Fyk);
    } else {
        const GradoAcciaio& t = gruppo == MatArmature ? TipiAccArm[indice] : TipiAccBull[indice];
        ScriviInUnita(c.Fyk, par, GrTensioni, t.Fyk);
        ScriviNumero(c.Gamma, t.Gamma, 2);
    }
    AggiornaFyd(gruppo, par);
}

void ModuloMateriali::AggiornaFyd(int gruppo, const Parametri& par) {
    CaselleAcciaio& c = Acciai[gruppo];
    // The Fyk box is converted from display to model units, fyd is computed, and the result is
    // shown again in display units.
    const float fyd = FydAcciaio(c.Fyk.InUnita(par, GrTensioni), c.Gamma.Numero(), c.FC.Numero());
    c.Fyd = Mostra(par, GrTensioni, fyd);
}

// Starts from the current steel so the fields without a box keep their stored values.
Acciaio ModuloMateriali::Letto(int gruppo, const Acciaio& attuale, const Parametri& par) const {
    const CaselleAcciaio& c = Acciai[gruppo];
    Acciaio a = attuale;
    CopiaNome(a.Tipo, c.Tipo);
    a.Fyk = c.Fyk.InUnita(par, GrTensioni);
    a.Gamma = c.Gamma.Numero();
    a.FC = c.FC.Numero();
    a.Incr = c.Incr.Numero();
    // For example, an Incr box reading 0.50 is stored as 1.
    if (a.Incr < 1) a.Incr = 1;
    a.E = c.E.InUnita(par, GrTensioni);
    a.Epsud = c.Epscu.Numero();
    a.Omog = c.Omog.Numero();
    // fyd is derived from what is stored, not read back from its rounded panel.
    RicalcolaFyd(a);
    return a;
}

ParametriCls ModuloMateriali::LettoCls() const {
    ParametriCls p;
    p.GammaCls = GammaCls.Numero();
    p.RFck = RFck.Numero();
    p.LunghDurata = LunghDurata.Numero();
    p.FC_cls = FC_cls.Numero();
    return p;
}

ParametriSLE ModuloMateriali::LettoSLE() const {
    ParametriSLE p;
    p.Amb = static_cast<Ambiente>(
        IndiceAmbiente < 0 || IndiceAmbiente >= NumAmbienti ? 0 : IndiceAmbiente);
    p.Sens = static_cast<Sensibilita>(IndiceSensibilita == 1 ? 1 : 0);
    p.KtQuasiPermanente = KtQuasiPermanente.Numero();
    p.KtFrequente = KtFrequente.Numero();
    return p;
}

std::string ModuloMateriali::Controlla(const Sezione& s, const Parametri& par) const {
    for (int g = 0; g < 3; ++g) {
        // Uses the same Letto as Applica, so the values checked are exactly the ones that would be
        // stored.
        std::string e = ControllaAcciaio(NomeGruppo(g), Letto(g, AcciaioDi(s, g), par));
        if (!e.empty()) return e;
    }
    std::string e = ControllaCalcestruzzo(LettoCls());
    if (!e.empty()) return e;
    return ControllaSLE(LettoSLE());
}

bool ModuloMateriali::Applica(Sezione& s, const Parametri& par, std::string& errore) const {
    errore = Controlla(s, par);
    if (!errore.empty()) return false;
    bool cambiato = false;
    // Each steel is overwritten even when unchanged; the comparison only decides Modificato.
    for (int g = 0; g < 3; ++g) {
        Acciaio& a = AcciaioDi(s, g);
        const Acciaio nuovo = Letto(g, a, par);
        if (!Uguali(a, nuovo)) cambiato = true;
        a = nuovo;
    }
    const ParametriCls cls = LettoCls();
    if (!Uguali(s.ParCls, cls)) cambiato = true;
    s.ParCls = cls;
    const ParametriSLE sle = LettoSLE();
    if (s.ParSLE != sle) cambiato = true;
    s.ParSLE = sle;
    // The fd values are recorded before AggiornaFdPoligoni. A change it makes because the concrete
    // parameters changed then also counts as a modification.
    std::vector<float> prima;
    for (const Poligono& p : s.Poligoni) prima.push_back(p.Fd);
    AggiornaFdPoligoni(s);
    for (std::size_t i = 0; i < prima.size(); ++i)
        if (s.Poligoni[i].Fd != prima[i]) cambiato = true;
    // Modificato is only ever set here, never cleared.
    if (cambiato) s.Modificato = 1;
    return true;
}

}  // namespace tef
