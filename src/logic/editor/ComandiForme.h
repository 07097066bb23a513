// The commands of the "Poligoni" tab that insert ready-made outlines: the parametric shapes
// and the steel profile, each by one insertion point, and the thin sheet by its centre line.
#pragma once

#include "editor/MacchinaComandi.h"

namespace tef {

// SpRett, SpCava, SpT, SpTL, SpDT, SpTT, SpTY, SpCirc, SpProf.
class ComandoForma : public Comando {
public:
    std::vector<StatoMacchina> Stati() const override;
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Punto(MacchinaComandi& m, Punto2 p, bool digitato) override;
};

// SpLamiera: up to 250 centre-line points, then GeneraLamiera when the entry ends.
class ComandoLamiera : public Comando {
public:
    std::vector<StatoMacchina> Stati() const override { return {StatoMacchina::PuntiLamiera}; }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Punto(MacchinaComandi& m, Punto2 p, bool digitato) override;
    bool Riferimento(const MacchinaComandi& m, Punto2& rif) const override;
    void Elastico(MacchinaComandi& m, int px, int py) override;
    void Termina(MacchinaComandi& m) override;

    static constexpr int MaxPuntiLamiera = 250;

private:
    int Inseriti(const MacchinaComandi& m) const;
    int inizio_ = 0;  // vertex count of the polygon before the sheet
    int limite_ = 0;  // points that may be entered
};

// Appends the vertices of a steel profile from the catalogue to polygon p at (x0, y0),
// asking the dialog TSezProfDialog; the messages go to the window.
void GeneraProfilo(MacchinaComandi& m, int p, Punto2 inserimento);

// Registers the shape, profile and sheet commands.
void RegistraComandiForme(MacchinaComandi& m);

}  // namespace tef
