// What the dialogs of the shape, profile, thin-sheet and bar/bolt generators show and hand
// back, as plain records; the window binds each std::function to its Qt dialog, the tests to
// a lambda. An unset dialog answers Cancel. Texts are in the display length unit.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tef {

// One dimension field: the control's name, its label and its text.
struct CampoDimensione {
    std::string Nome;       // objectName ("Largh", "Altez"...)
    std::string Etichetta;  // "Larghezza B (cm):"
    std::string Testo;
    bool NonNegativo = false;  // 0 allowed (chamfers, haunches); otherwise > 0
};

// A dialog of dimensions: the shape dialogs and "Spessore sezione lineare".
struct RichiestaDimensioni {
    std::string Nome;    // objectName of the dialog ("SezRettDialog"...)
    std::string Titolo;  // caption
    std::vector<CampoDimensione> Campi;
    std::vector<std::string> Note;  // fixed lines of text under the fields
    bool AccantoFinestra = false;   // opens at the main window's left + 10, top + 56
};

// TSezProfDialog: the profile family and its size.
struct RichiestaProfilo {
    std::vector<std::string> Tipi;  // "IPE", "HEA", "HEB", "HEM", "UPN"
    std::string Tipo = "IPE";
    std::string Altez;  // the chosen size ("300")
    // TipoChange: the sizes of a family from the catalogue; false when the catalogue cannot
    // be read (the message has been shown and the list stays as it was).
    std::function<bool(const std::string& tipo, std::vector<std::string>& misure)> Misure;
    // The dimensions and area of a size, as captions and values in the display unit; false
    // (nothing to show) when the catalogue has no such record.
    std::function<bool(const std::string& tipo, const std::string& misura,
                       std::vector<std::pair<std::string, std::string>>& righe)>
        Dimensioni;
};

// TInsertArmVertDialog / TInsertArmDistrDialog.
struct RichiestaArmVert {
    bool Distribuite = false;        // with the spacing field
    std::string Nome;                // objectName of the dialog
    std::string Titolo;              // "Armature nei vertici"...
    std::string EtichettaPosizione;  // "Le armature saranno rispetto al poligono:"
    std::string EtichettaCoprif, Coprif;
    std::string EtichettaPasso, Passo;
    std::vector<int> Poligoni;  // 0-based indices of the polygons offered ("Poligono %d")
    int Scelto = 0;             // position in Poligoni
    bool Interne = true;        // PosInt / PosEst
    std::function<void(int poligono)> ContornoChange;  // hatches the polygon
};

// TCircArmDialog ("Genera armature su cerchio").
struct RichiestaCircArm {
    std::string Titolo = "Genera armature su cerchio";
    std::string EtichettaR, R;
    int Num = 16;  // 4..50
};

// TPassoArmDialog ("Armature su una linea").
struct RichiestaPassoArm {
    std::string Titolo;
    bool PassoCost = true;  // else NumBarre
    std::string EtichettaPasso, Passo;
    int NBarre = 3;
    bool ArmVert = true;
};

// TModifDiamDialog ("Modifica barre da Ø --> a Ø").
struct RichiestaModifDiam {
    bool Bulloni = false;
    std::vector<std::string> Diametri;  // entries of both lists
    std::string DiamIni = "12", DiamFin = "12";
    bool AreaNetta = false;
};

// TModifArmDialog ("Modifica armature/bulloni").
struct RichiestaModifArm {
    bool TabArmature = false, TabBulloni = false;  // enabled tabs
    std::vector<std::string> DiametriArm, DiametriBull;
    std::string DiamArm, DiamBull;  // common diameter, or empty when they differ
    int AreaNetta = 0;              // 0, 1, 2 = grayed (the selected bolts differ)
    std::string TestoAreaNetta;     // "Area netta %.3f cm²"
};

// The entry defaults beside the model: DiamArm (free text), DiamBull (index in the bolt
// diameter list) and the check box AreaNetta.
struct DiametriCorrenti {
    std::string Barra = "12";
    int IndiceBullone = 7;  // 12 mm
    bool Netta = false;
};

struct DialoghiGeneratori {
    std::function<bool(RichiestaDimensioni&)> Dimensioni;
    std::function<bool(RichiestaProfilo&)> Profilo;
    std::function<bool(RichiestaArmVert&)> ArmVert;
    std::function<bool(RichiestaCircArm&)> CircArm;
    std::function<bool(RichiestaPassoArm&)> PassoArm;
    std::function<bool(RichiestaModifDiam&)> ModifDiam;
    std::function<bool(RichiestaModifArm&)> ModifArm;
    // The window's current defaults; unset: 12 mm bars, 12 mm gross bolts.
    std::function<DiametriCorrenti()> Diametri;
    // Full path of the steel profile catalogue "tef_prof.tfx".
    std::string CatalogoProfili;
};

}  // namespace tef
