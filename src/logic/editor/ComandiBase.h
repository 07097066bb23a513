// The commands of the editor's own point entry: polygon by points (VerticiPoligono), vertex
// insertion after the selected vertex (VerticeAggiunto) and zoom window (AngoliZoom).
#pragma once

#include "editor/MacchinaComandi.h"

namespace tef {

class ComandoPoligono : public Comando {
public:
    std::vector<StatoMacchina> Stati() const override { return {StatoMacchina::VerticiPoligono}; }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Punto(MacchinaComandi& m, Punto2 p, bool digitato) override;
    bool Riferimento(const MacchinaComandi& m, Punto2& rif) const override;
    void Elastico(MacchinaComandi& m, int px, int py) override;
    int PoligonoDaSaltare(const MacchinaComandi& m) const override { return m.PoligonoCorrente; }
};

class ComandoInserisciVertice : public Comando {
public:
    std::vector<StatoMacchina> Stati() const override { return {StatoMacchina::VerticeAggiunto}; }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    void Punto(MacchinaComandi& m, Punto2 p, bool digitato) override;
    bool Riferimento(const MacchinaComandi& m, Punto2& rif) const override;
};

class ComandoZoomFinestra : public ComandoDuePunti {
public:
    std::vector<StatoMacchina> Stati() const override { return {StatoMacchina::AngoliZoom}; }
    void Avvia(MacchinaComandi& m, const std::string& bottone) override;
    bool Riferimento(const MacchinaComandi&, Punto2&) const override { return false; }
    void Elastico(MacchinaComandi& m, int px, int py) override;
    bool CercaSnap() const override { return false; }
    void Completa(MacchinaComandi& m, Punto2 primo, Punto2 secondo) override;
};

// Asks TInsContornoDialog and prepares PoligonoCorrente (a new polygon of the kind, or the
// chosen one). False when the command must not go on (Cancel, no memory, full polygon);
// the window is then enabled again.
bool ScegliContorno(MacchinaComandi& m, TipoPoligono tipo);

}  // namespace tef
