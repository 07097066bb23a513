#include "editor/RegoleAbilitazione.h"

#include "editor/BottoniPrincipali.h"

namespace tef {

namespace {

bool HaTipo(const Sezione& s, int tipo) {
    for (int i = 0; i < s.NumCombinazioni && i < MaxCombinazioni; ++i)
        if (s.Combinazioni[i].Tipo == tipo) return true;
    return false;
}

}  // namespace

Abilitazioni AbilitaComandi(const Sezione& s, const ContestoAbilitazione& c) {
    Abilitazioni a;
    for (const DescrizioneBottone& b : BottoniSchede()) a[b.Nome] = true;
    a["PageControl1"] = true;
    a["SpZoomWindow"] = true;
    a["SpZoomPrec"] = c.VistaPrecedente;
    a["SpUndo"] = !c.PilaVuota;

    const bool poligoni = s.NumPoligoni() > 0;
    const bool barre = s.NumArmature() > 0;
    const bool bulloni = s.NumBulloni() > 0;
    const bool trazione = [&] {
        for (const Poligono& p : s.Poligoni)
            if (p.Traz == 1) return true;
        return false;
    }();

    // Poligoni: the insert buttons and SpOrigine always.
    for (const char* n : {"SpCancPoli", "SpRuotaPoli", "SpSpecchiaPoli", "SpCopiaPoli",
                          "SpScalaPoli", "SpOffsetPoli", "SpOmogPoli"})
        a[n] = poligoni;
    a["SpOrdVisual"] = s.NumPoligoni() >= 2;
    // Armature
    a["LabelDiamArm"] = true;
    a["DiamArm"] = true;
    a["SpVertArm"] = a["SpDistrArm"] = poligoni;
    for (const char* n : {"SpCancArm", "SpRuotaArm", "SpSpecchiaArm", "SpDiamArm"}) a[n] = barre;
    // Bulloni
    a["AreaNetta"] = true;
    a["DiamBull"] = true;
    a["SpVertBull"] = a["SpDistrBull"] = poligoni;
    for (const char* n :
         {"SpCancBull", "SpRuotaBull", "SpSpecchiaBull", "SpDiamBull", "SpTrasformaBull"})
        a[n] = bulloni;
    // Whatever the tab
    const bool entita = poligoni || barre || bulloni;
    a["SpGeom"] = a["SpDist"] = a["SpArea"] = entita;
    a["SpSLE"] = HaTipo(s, 0) && poligoni && (barre || bulloni || trazione);
    const bool slu = HaTipo(s, 1) && poligoni && (barre || bulloni);
    a["SpSLU"] = a["SpDiagmomcurv"] = a["SpMarginGlobe"] = slu;
    a["SpVersint"] = s.NumCombinazioni > 0;
    return a;
}

Abilitazioni DisabilitaComandi() {
    Abilitazioni a;
    for (const DescrizioneBottone& b : BottoniSchede()) a[b.Nome] = false;
    for (const char* n : {"PageControl1", "SpZoomWindow", "SpZoomPrec", "SpUndo", "LabelDiamArm",
                          "DiamArm", "AreaNetta"})
        a[n] = false;
    a["DiamBull"] = true;
    return a;
}

Contatori ContaSelezioni(const Sezione& s) {
    Contatori c;
    for (const Poligono& p : s.Poligoni)
        for (int i = 0; i < p.NumVertici; ++i)
            if (p.SelVert[i]) ++c.Vertici;
    for (const Armatura& a : s.Armature) {
        if (a.Selezionata) ++c.Armature;
        if (a.Congelata) ++c.Congelati;
    }
    for (const Bullone& b : s.Bulloni) {
        if (b.Selezionato) ++c.Bulloni;
        if (b.Congelato) ++c.Congelati;
    }
    return c;
}

const VoceMenu* VociMenu(int& numero) {
    static const VoceMenu voci[] = {
        {"MuoviVert", "Muovi entità selezionate"},
        {"CancellaVert", "Cancella entità selezionate"},
        {"Modificacoordinateverticiselezionati1", "Modifica coordinate entità selezionate"},
        {"-", ""},
        {"Raccorda1", "Raccorda vertici selezionati"},
        {"Linkrigidotravertici1", "Introduci link rigido tra i vertici"},
        {"AggiungiVert", "Aggiungi vertice  dopo quello selezionato"},
        {"-", ""},
        {"CopiaArm", "Copia armature/bulloni selezionati"},
        {"Modificaproprietarmatureselezionate1", "Modifica proprietà armature/bulloni selezionati"},
        {"Congelaarmatureselezionate1", "Congela le armature/bulloni selezionati"},
        {"-", ""},
        {"Annullaoperazione1", "Annulla operazione precedente"},
    };
    numero = static_cast<int>(sizeof voci / sizeof voci[0]);
    return voci;
}

StatoMenu CalcolaMenu(const Sezione& s) {
    const Contatori c = ContaSelezioni(s);
    StatoMenu m;
    const bool qualcosa = c.Vertici + c.Armature + c.Bulloni > 0;
    m.Voci["MuoviVert"] = m.Voci["CancellaVert"] = m.Voci["Modificacoordinateverticiselezionati1"] =
        qualcosa;
    m.Voci["Raccorda1"] = c.Vertici >= 1;
    m.Voci["Linkrigidotravertici1"] = c.Vertici >= 2;
    m.Voci["AggiungiVert"] = c.Vertici == 1;
    const bool acciai = c.Armature + c.Bulloni > 0;
    m.Voci["CopiaArm"] = m.Voci["Modificaproprietarmatureselezionate1"] =
        m.Voci["Congelaarmatureselezionate1"] = acciai;
    m.Voci["Annullaoperazione1"] = true;

    // "Rimuovi" when no vertex is selected or all the selected ones share one rigid link.
    bool unLink = true;
    int link = -2;
    for (const Poligono& p : s.Poligoni)
        for (int i = 0; i < p.NumVertici; ++i) {
            if (!p.SelVert[i]) continue;
            if (p.LinkVert[i] == -1 || (link != -2 && p.LinkVert[i] != link)) unLink = false;
            link = p.LinkVert[i];
        }
    m.TestoLink =
        unLink ? "Rimuovi link rigido tra i vertici" : "Introduci link rigido tra i vertici";

    bool tuttiCongelati = true;
    for (const Armatura& a : s.Armature)
        if (a.Selezionata && !a.Congelata) tuttiCongelati = false;
    for (const Bullone& b : s.Bulloni)
        if (b.Selezionato && !b.Congelato) tuttiCongelati = false;
    m.TestoCongela = tuttiCongelati ? "Scongela le armature/bulloni selezionati"
                                    : "Congela le armature/bulloni selezionati";
    return m;
}

}  // namespace tef
