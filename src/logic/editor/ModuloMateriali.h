// What the "Materiali" window shows and stores, without the window: the boxes of the three
// steels (bars, structural steel, bolts) and of the concrete, the grade lists' effect and
// the derived fyd.
#pragma once

#include <array>
#include <string>

#include "editor/Casella.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

enum GruppoMateriale { MatArmature = 0, MatProfili = 1, MatBulloni = 2 };

struct CaselleAcciaio {
    std::string Tipo;  // grade name (the list's text)
    Casella Fyk;       // display stress units
    Casella Gamma;     // "%.2f"
    Casella FC;        // "%.2f"
    Casella Incr;      // "%.2f"
    Casella E;         // display stress units
    Casella Epscu;     // "%.5f", negative
    Casella Omog;      // "%.1f"
    std::string Fyd;   // read-only panel, display stress units
};

class ModuloMateriali {
public:
    std::array<CaselleAcciaio, 3> Acciai;
    Casella GammaCls, RFck, LunghDurata, FC_cls;  // "%.2f"
    // Serviceability settings of the project: the lists' indices (the order of Ambiente and
    // Sensibilita) and the two kt factors ("%.2f").
    int IndiceAmbiente = 0;
    int IndiceSensibilita = 0;
    Casella KtQuasiPermanente, KtFrequente;

    // The model's values in the boxes.
    void Carica(const Sezione& s, const Parametri& par);
    // A grade chosen from a list: bars and bolts take its fyk and gamma, structural steel
    // its fyk only; then fyd follows.
    void SceltaTipo(int gruppo, int indice, const Parametri& par);
    // fyd of the group from its fyk, gamma and FC boxes.
    void AggiornaFyd(int gruppo, const Parametri& par);
    // The steel of a group as the boxes would store it (Fyd derived, Incr at least 1).
    Acciaio Letto(int gruppo, const Acciaio& attuale, const Parametri& par) const;
    ParametriCls LettoCls() const;
    ParametriSLE LettoSLE() const;
    // Empty when every value can be stored, otherwise the first refusal.
    std::string Controlla(const Sezione& s, const Parametri& par) const;
    // OK: stores the three steels, the concrete parameters and the serviceability settings,
    // derives fyd and the yield
    // strains, refreshes the automatic fd of the polygons; Modificato when anything
    // changed. False (nothing stored) with the message when Controlla refuses.
    bool Applica(Sezione& s, const Parametri& par, std::string& errore) const;
};

// The grade lists of the three groups: names, fyk and the gamma a choice sets (0: none).
int NumTipi(int gruppo);
const char* NomeTipo(int gruppo, int indice);

// The steel of a group in the model.
Acciaio& AcciaioDi(Sezione& s, int gruppo);
const Acciaio& AcciaioDi(const Sezione& s, int gruppo);

}  // namespace tef
