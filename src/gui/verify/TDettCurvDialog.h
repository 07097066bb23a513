// "Dettagli Momenti-curvature": steps through the points of the moment–curvature diagram of
// the chosen combination, with the values of each point and the section drawn with its
// compressed zone, neutral axis and resultants.
#pragma once

#include "analysis/MomentoCurvatura.h"
#include "model/Sezione.h"
#include "model/Unita.h"
#include "verify/FinestraDettaglio.h"
#include "verify/VerificaMomCurv.h"

class QLabel;

namespace tef {

class TDettCurvDialog : public FinestraDettaglio {
    Q_OBJECT
public:
    explicit TDettCurvDialog(QWidget* padre);

    // The opener: captions in the current units, the point stepped forward by one (point 2
    // of 12 at the first opening, up to 12 of 12), the data.
    void Prepara(const Sezione& s, const DiagrammaMC& d, const Parametri& par);
    // Prepara, then the window modally.
    void Esegui(const Sezione& s, const DiagrammaMC& d, const Parametri& par);

    void BitBtn1Click() override;  // one point back
    void BitBtn2Click() override;  // one point forward
    const DettaglioCurvatura& Dettaglio() const { return det_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Aggiorna();

    DettaglioCurvatura det_;
    const Sezione* sez_ = nullptr;
    DiagrammaMC diag_;
    Parametri par_;
    QLabel* NonTrovato = nullptr;
    QLabel* LabelMx = nullptr;
    QLabel* LabelMy = nullptr;
    QLabel* LabelM = nullptr;
    QLabel* LabelNc = nullptr;
    QLabel* LabelNt = nullptr;
    QLabel* LabelCompr = nullptr;
    QLabel* LabelTraz = nullptr;
    QLabel* MxSez = nullptr;
    QLabel* MySez = nullptr;
    QLabel* MSez = nullptr;
    QLabel* NcSez = nullptr;
    QLabel* NtSez = nullptr;
    QLabel* xcomprSez = nullptr;
    QLabel* ycomprSez = nullptr;
    QLabel* xtrazSez = nullptr;
    QLabel* ytrazSez = nullptr;
    QLabel* Epsc = nullptr;
    QLabel* Epss = nullptr;
    QLabel* CurvSez = nullptr;
};

}  // namespace tef
