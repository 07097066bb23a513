// The detail windows of the SLU window: "Dettaglio rottura sezione" (TDettRotturaDialog) and
// "Dettaglio snervamento sezione" (TDettSnervDialog), one window on different data. They step
// through the points of a domain computed by the SLU window (one per direction) and draw the section with the
// compressed zone and the resultants of the point shown.
#pragma once

#include "analysis/Dominio.h"
#include "model/Sezione.h"
#include "model/Unita.h"
#include "verify/DettaglioDominio.h"
#include "verify/FinestraDettaglio.h"

class QLabel;

namespace tef {

class TDettaglioDominioDialog : public FinestraDettaglio {
    Q_OBJECT
public:
    TDettaglioDominioDialog(QWidget* padre, bool rottura);

    // The opener: the captions of the value labels in the current units, the point stepped
    // forward by one (point 1 at the first opening, up to the last, where it stays), the data.
    void Prepara(const Sezione& s, const Dominio& d, const Parametri& par);
    // Prepara, then the window modally.
    void Esegui(const Sezione& s, const Dominio& d, const Parametri& par);

    void BitBtn1Click() override;  // one point back
    void BitBtn2Click() override;  // one point forward
    const DettaglioDominio& Dettaglio() const { return det_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Aggiorna();

    bool rottura_;
    DettaglioDominio det_;
    const Sezione* sez_ = nullptr;
    Dominio dominio_;
    Parametri par_;
    QLabel* NonConverge = nullptr;
    QLabel* LabelMx = nullptr;
    QLabel* LabelMy = nullptr;
    QLabel* LabelNc = nullptr;
    QLabel* LabelNt = nullptr;
    QLabel* LabelCompr = nullptr;
    QLabel* LabelTraz = nullptr;
    QLabel* MrxSez = nullptr;
    QLabel* MrySez = nullptr;
    QLabel* NrcSez = nullptr;
    QLabel* NrtSez = nullptr;
    QLabel* xcomprSez = nullptr;
    QLabel* ycomprSez = nullptr;
    QLabel* xtrazSez = nullptr;
    QLabel* ytrazSez = nullptr;
    QLabel* Epsc = nullptr;
    QLabel* Epss = nullptr;
};

class TDettRotturaDialog : public TDettaglioDominioDialog {
    Q_OBJECT
public:
    explicit TDettRotturaDialog(QWidget* padre) : TDettaglioDominioDialog(padre, true) {}
};

class TDettSnervDialog : public TDettaglioDominioDialog {
    Q_OBJECT
public:
    explicit TDettSnervDialog(QWidget* padre) : TDettaglioDominioDialog(padre, false) {}
};

}  // namespace tef
