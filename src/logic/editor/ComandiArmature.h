// The commands of the "Armature" and "Bulloni" tabs: bars and bolts one by one, on a circle,
// along a line, the copy of the selected ones, and the actions
// at the vertices and along the sides of a polygon, change of diameters, delete all, bolts
// into bars, properties and freezing of the selection.
#pragma once

#include "editor/MacchinaComandi.h"

namespace tef {

extern const char* const MsgRaggioZero;       // "Raggio uguale a 0 non permesso"
extern const char* const MsgCancellaBarre;    // confirmation of SpCancArm
extern const char* const MsgCancellaBulloni;  // confirmation of SpCancBull

// The diameter of a new bar from the text of DiamArm; false (with a message) when the text
// is not a positive number.
bool DiametroNuovaBarra(MacchinaComandi& m, float& d);
// The bolt-diameter index and net flag of a new bolt; false (with a message) when the
// index is not one of the bolt diameters.
bool DiametroNuovoBullone(MacchinaComandi& m, int& indice, bool& netta);
// "%.0f" of a whole diameter, otherwise its shortest exact form ("3.5").
std::string TestoDiametro(float d);
// The entries of the default-diameter list DiamArm: "4" ... "40".
const std::vector<std::string>& DiametriBarreLista();
const std::vector<std::string>& DiametriBulloniLista();

class ComandoArmatureSingole : public Comando {
public:
    std::vector<StatoMacchina> Stati() const override {
        return {StatoMacchina::PuntiArmature, StatoMacchina::PuntiBulloni};
    }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Punto(MacchinaComandi& m, Punto2 p, bool digitato) override;
    bool Riferimento(const MacchinaComandi& m, Punto2& rif) const override;
    void Elastico(MacchinaComandi& m, int px, int py) override;

private:
    int inizio_ = 0;  // count of bars (bolts) when the command started
};

class ComandoCerchioArmature : public Comando {
public:
    std::vector<StatoMacchina> Stati() const override {
        return {StatoMacchina::CentroArmature, StatoMacchina::CentroBulloni};
    }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Punto(MacchinaComandi& m, Punto2 p, bool digitato) override;
};

class ComandoLineaArmature : public ComandoDuePunti {
public:
    std::vector<StatoMacchina> Stati() const override {
        return {StatoMacchina::EstremiLineaArmature, StatoMacchina::EstremiLineaBulloni};
    }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    std::optional<std::string> Prompt2(const MacchinaComandi&) const override {
        return std::string("2° punto:");
    }
    void Completa(MacchinaComandi& m, Punto2 primo, Punto2 secondo) override;

private:
    // What the dialog held when it was last confirmed, for bars [0] and bolts [1]: it opens
    // with it for the rest of the run (the spacing in cm, shown in the current unit).
    struct Ultima {
        bool PassoCost = true;
        float PassoCm = 20;
        int NBarre = 3;
        bool ArmVert = true;
    };
    Ultima ultima_[2];
};

class ComandoCopiaArmature : public ComandoDuePunti {
public:
    std::vector<StatoMacchina> Stati() const override {
        return {StatoMacchina::OrigineFineCopiaArmature};
    }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Anteprima(MacchinaComandi& m, float dx, float dy) override;
    void Completa(MacchinaComandi& m, Punto2 primo, Punto2 secondo) override;
};

// Registers the commands and actions of the two tabs and of the popup entries.
void RegistraComandiArmature(MacchinaComandi& m);

}  // namespace tef
