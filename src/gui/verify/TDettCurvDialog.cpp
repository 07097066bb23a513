#include "verify/TDettCurvDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "editor/TestoQt.h"
#include "verify/ControlliAnalisi.h"
#include "verify/DisegnoMomCurv.h"

namespace tef {

namespace {

const QRectF RiquadroSezione(QPointF(8, 8), QPointF(380, 336));

}  // namespace

TDettCurvDialog::TDettCurvDialog(QWidget* padre)
    : FinestraDettaglio(padre, "DettCurvDialog", "Dettagli Momenti-curvature", QSize(604, 382),
                        346),
      par_(ParametriDefault()) {
    auto didascalia = [this](const char* nome, int x, int y, int w) {
        return Didascalia(this, QString(), QRect(x, y, w, 16), nome);
    };
    LabelMx = didascalia("LabelMx", 392, 8, 204);
    MxSez = PannelloValore(this, "MxSez", QRect(392, 25, 204, 21), true);
    LabelMy = didascalia("LabelMy", 392, 50, 204);
    MySez = PannelloValore(this, "MySez", QRect(392, 67, 204, 21), true);
    LabelM = didascalia("LabelM", 392, 92, 204);
    MSez = PannelloValore(this, "MSez", QRect(392, 109, 204, 21), true);
    LabelNc = didascalia("LabelNc", 392, 134, 98);
    NcSez = PannelloValore(this, "NcSez", QRect(392, 151, 98, 21));
    LabelNt = didascalia("LabelNt", 498, 134, 98);
    NtSez = PannelloValore(this, "NtSez", QRect(498, 151, 98, 21));
    LabelCompr = didascalia("LabelCompr", 392, 176, 204);
    xcomprSez = PannelloValore(this, "xcomprSez", QRect(392, 193, 98, 21));
    ycomprSez = PannelloValore(this, "ycomprSez", QRect(498, 193, 98, 21));
    LabelTraz = didascalia("LabelTraz", 392, 218, 204);
    xtrazSez = PannelloValore(this, "xtrazSez", QRect(392, 235, 98, 21));
    ytrazSez = PannelloValore(this, "ytrazSez", QRect(498, 235, 98, 21));
    Didascalia(this, "def cls:", QRect(392, 265, 70, 16), "LabelEpsc");
    Epsc = PannelloValore(this, "Epsc", QRect(466, 262, 130, 21));
    Didascalia(this, "def acc:", QRect(392, 290, 70, 16), "LabelEpss");
    Epss = PannelloValore(this, "Epss", QRect(466, 287, 130, 21));
    Didascalia(this, "curv*1000:", QRect(392, 315, 70, 16), "LabelCurv");
    CurvSez = PannelloValore(this, "CurvSez", QRect(466, 312, 130, 21));

    NonTrovato = new QLabel("punto non trovato", this);
    NonTrovato->setObjectName("NonTrovato");
    NonTrovato->setGeometry(306, 346, 110, 28);
    NonTrovato->setStyleSheet("QLabel { color: #c00000; font-weight: bold; }");
    NonTrovato->setToolTip(
        QString::fromUtf8("Nessun lato del livello di curvatura incontra la direzione del carico"));
    NonTrovato->hide();
}

void TDettCurvDialog::Prepara(const Sezione& s, const DiagrammaMC& d, const Parametri& par) {
    par_ = par;
    const DidascalieCurvatura dd = DidascalieDettCurv(par);
    LabelMx->setText(Q(dd.Mx));
    LabelMy->setText(Q(dd.My));
    LabelM->setText(Q(dd.M));
    LabelNc->setText(Q(dd.Nc));
    LabelNt->setText(Q(dd.Nt));
    LabelCompr->setText(Q(dd.Compr));
    LabelTraz->setText(Q(dd.Traz));
    sez_ = &s;
    diag_ = d;
    det_.Avanti();
    Aggiorna();
}

void TDettCurvDialog::Esegui(const Sezione& s, const DiagrammaMC& d, const Parametri& par) {
    Prepara(s, d, par);
    exec();
}

void TDettCurvDialog::BitBtn1Click() {
    det_.Indietro();
    Aggiorna();
}

void TDettCurvDialog::BitBtn2Click() {
    det_.Avanti();
    Aggiorna();
}

void TDettCurvDialog::Aggiorna() {
    const TestiDettCurv t = det_.Testi(diag_, par_);
    MostraPosizione(t.Posizione, det_.Punto() <= DettaglioCurvatura::Primo,
                    det_.Punto() >= DettaglioCurvatura::Ultimo);
    MxSez->setText(Q(t.MxSez));
    MySez->setText(Q(t.MySez));
    MSez->setText(Q(t.MSez));
    NcSez->setText(Q(t.NcSez));
    NtSez->setText(Q(t.NtSez));
    xcomprSez->setText(Q(t.xcomprSez));
    ycomprSez->setText(Q(t.ycomprSez));
    xtrazSez->setText(Q(t.xtrazSez));
    ytrazSez->setText(Q(t.ytrazSez));
    Epsc->setText(Q(t.Epsc));
    Epss->setText(Q(t.Epss));
    CurvSez->setText(Q(t.CurvSez));
    NonTrovato->setVisible(!t.Trovato);
    update();
}

void TDettCurvDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!sez_) return;
    const int k = det_.Punto();
    DisegnaSezioneCurvatura(p, *sez_, diag_.Punti[k < 0 ? 0 : (k > 11 ? 11 : k)], RiquadroSezione);
}

}  // namespace tef
