#include "editor/BottoniPrincipali.h"

namespace tef {

const char* NomeScheda(Scheda s) {
    static const char* const nomi[NumSchede] = {"File",    "Poligoni", "Armature",
                                                "Bulloni", "Analisi",  "Strumenti"};
    return nomi[static_cast<int>(s)];
}

const std::vector<DescrizioneBottone>& BottoniSchede() {
    using S = Scheda;
    static const std::vector<DescrizioneBottone> tabella = {
        // File
        {"SpNuovo", S::File, "Progetto", "Nuovo file", "Nuova sezione vuota"},
        {"SpApri", S::File, "Progetto", "Apri file", "Apre un progetto Tef (*.tef)"},
        {"SpSalva", S::File, "Progetto", "Salva", "Salva il progetto"},
        {"SpSalvaConNome", S::File, "Progetto", "Salva con nome...",
         "Salva il progetto con un altro nome"},
        {"SpImportaDXF", S::File, "Scambio dati", "Importa DXF",
         "Importa poligoni e armature da un file DXF"},
        {"SpEsportaDXF", S::File, "Scambio dati", "Esporta DXF",
         "Esporta la sezione in un file DXF"},
        {"SpImportaTXT", S::File, "Scambio dati", "Importa TXT",
         "Importa una sezione completa da un file di testo"},
        {"SpStampa", S::File, "Relazione", "Stampa", "Stampa la relazione di calcolo"},
        // Poligoni: insertion
        {"SpInsertPolig", S::Poligoni, "Inserimento", "Inserisci poligono",
         "Inserisce un poligono per punti"},
        {"SpRett", S::Poligoni, "Inserimento", "Rettangolo", "Sezione rettangolare"},
        {"SpCava", S::Poligoni, "Inserimento", "Cava", "Sezione rettangolare cava"},
        {"SpT", S::Poligoni, "Inserimento", "T", "Sezione a T"},
        {"SpTL", S::Poligoni, "Inserimento", "L", "Sezione a L"},
        {"SpDT", S::Poligoni, "Inserimento", "Doppio T", "Sezione a doppio T"},
        {"SpTT", S::Poligoni, "Inserimento", "Tegolo", "Tegolo a due nervature (pi greco)"},
        {"SpTY", S::Poligoni, "Inserimento", "Y", "Sezione a Y"},
        {"SpCirc", S::Poligoni, "Inserimento", "Cerchio", "Sezione circolare"},
        {"SpProf", S::Poligoni, "Inserimento", "Profilato", "Profilato in acciaio da catalogo"},
        {"SpLamiera", S::Poligoni, "Inserimento", "Lamiera", "Lamiera sottile per linea d'asse"},
        {"SpImportaDXFPoli", S::Poligoni, "Inserimento", "Importa da file DXF",
         "Importa poligoni e armature da un file DXF"},
        // Poligoni: editing
        {"SpCancPoli", S::Poligoni, "Modifica", "Cancella", "Cancella poligoni"},
        {"SpRuotaPoli", S::Poligoni, "Modifica", "Ruota", "Ruota poligoni"},
        {"SpSpecchiaPoli", S::Poligoni, "Modifica", "Specchia", "Specchia poligoni"},
        {"SpCopiaPoli", S::Poligoni, "Modifica", "Copia", "Copia un poligono"},
        {"SpScalaPoli", S::Poligoni, "Modifica", "Scala", "Scala poligoni"},
        {"SpOffsetPoli", S::Poligoni, "Modifica", "Offset", "Poligono parallelo (offset)"},
        {"SpOmogPoli", S::Poligoni, "Modifica", "Proprietà", "Caratteristiche poligoni"},
        {"SpOrdVisual", S::Poligoni, "Modifica", "Scambia", "Scambia due poligoni"},
        {"SpOrigine", S::Poligoni, "Modifica", "Origine",
         "Porta lo spigolo inferiore sinistro della sezione nell'origine"},
        {"SpLegameCls", S::Poligoni, "Materiali", "Legame cls",
         "Legami costitutivi del calcestruzzo"},
        // Armature
        {"SpInsertArm", S::Armature, "Inserimento", "Inserisci armature",
         "Inserisce armature per punti"},
        {"SpVertArm", S::Armature, "Inserimento", "Nei vertici", "Armature nei vertici"},
        {"SpDistrArm", S::Armature, "Inserimento", "Distribuite", "Armature distribuite sui lati"},
        {"SpCircArm", S::Armature, "Inserimento", "Circolari",
         "Armature disposte su una circonferenza"},
        {"SpLinearArm", S::Armature, "Inserimento", "Lineari",
         "Armature disposte lungo un segmento"},
        {"SpDiamArm", S::Armature, "Modifica", "Diametri", "Modifica barre da Ø --> a Ø"},
        {"SpCancArm", S::Armature, "Modifica", "Cancella", "Cancella tutte le armature"},
        {"SpRuotaArm", S::Armature, "Modifica", "Ruota", "Ruota le armature"},
        {"SpSpecchiaArm", S::Armature, "Modifica", "Specchia", "Specchia le armature"},
        {"SpOrigineArm", S::Armature, "Modifica", "Origine",
         "Porta lo spigolo inferiore sinistro della sezione nell'origine"},
        {"SpMaterialiArm", S::Armature, "Materiali", "Proprietà", "Materiali"},
        {"SpLegameAcc", S::Armature, "Legame costitutivo", "Legame acciaio",
         "Legame costitutivo acciaio delle armature"},
        // Bulloni
        {"SpInsertBull", S::Bulloni, "Inserimento", "Inserisci bulloni",
         "Inserisce bulloni per punti"},
        {"SpVertBull", S::Bulloni, "Inserimento", "Nei vertici", "Bulloni nei vertici"},
        {"SpDistrBull", S::Bulloni, "Inserimento", "Distribuiti", "Bulloni distribuiti sui lati"},
        {"SpCircBull", S::Bulloni, "Inserimento", "Circolari",
         "Bulloni disposti su una circonferenza"},
        {"SpLinearBull", S::Bulloni, "Inserimento", "Lineari",
         "Bulloni disposti lungo un segmento"},
        {"SpDiamBull", S::Bulloni, "Modifica", "Diametri", "Modifica bulloni da Ø --> a Ø"},
        {"SpCancBull", S::Bulloni, "Modifica", "Cancella", "Cancella tutti i bulloni"},
        {"SpRuotaBull", S::Bulloni, "Modifica", "Ruota", "Ruota i bulloni"},
        {"SpSpecchiaBull", S::Bulloni, "Modifica", "Specchia", "Specchia i bulloni"},
        {"SpTrasformaBull", S::Bulloni, "Modifica", "Trasforma in barre",
         "Trasforma tutti i bulloni in barre di armatura"},
        {"SpMaterialiBull", S::Bulloni, "Materiali", "Proprietà", "Materiali"},
        {"SpLegameBull", S::Bulloni, "Legame costitutivo", "Legame bulloni",
         "Legame costitutivo acciaio dei bulloni"},
        // Analisi
        {"SpSoll", S::Analisi, "Azioni", "Sollecitazioni", "Sollecitazioni della sezione"},
        {"SpGeom", S::Analisi, "Geometria", "Caratteristiche geometriche",
         "Caratteristiche geometriche sezione"},
        {"SpSLE", S::Analisi, "Verifiche", "Verifiche SLE",
         "Verifiche agli stati limite di esercizio"},
        {"SpSLU", S::Analisi, "Verifiche", "Verifiche SLU",
         "Dominio di rottura agli stati limite ultimi"},
        {"SpDiagmomcurv", S::Analisi, "Verifiche", "Diagramma momenti-curvature",
         "Diagramma 3D momenti-curvature"},
        {"SpMarginGlobe", S::Analisi, "Verifiche", "MarginGlobe",
         "Dominio di rottura 3D della sezione"},
        {"SpVersint", S::Analisi, "Verifiche", "Verifiche sintetiche",
         "Tabella riassuntiva di tutte le verifiche"},
        // Strumenti
        {"SpControlInput", S::Strumenti, "Controlli", "Controllo input",
         "Controllo sui dati di input"},
        {"SpMinimi2018", S::Strumenti, "Controlli", "Minimi DM2018",
         "Armature minime DM 2018 per pilastri e travi"},
        {"SpStatistiche", S::Strumenti, "Controlli", "Statistiche", "Statistiche"},
        {"SpDist", S::Strumenti, "Misure", "Distanza", "Distanza tra due punti", true},
        {"SpArea", S::Strumenti, "Misure", "Area", "Area di una figura per punti", true},
        {"SpUnitaMisura", S::Strumenti, "Impostazioni", "Unità di misura", "Unità di misura"},
        {"SpAutoSalvataggio", S::Strumenti, "Impostazioni", "Autosalvataggio",
         "Intervallo di autosalvataggio"},
        {"SpInfo", S::Strumenti, "Impostazioni", "Info", "Informazioni sul programma"},
    };
    return tabella;
}

const DescrizioneBottone* TrovaBottone(const std::string& nome) {
    for (const DescrizioneBottone& b : BottoniSchede())
        if (nome == b.Nome) return &b;
    return nullptr;
}

}  // namespace tef
