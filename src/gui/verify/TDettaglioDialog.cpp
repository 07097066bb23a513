#include "verify/TDettaglioDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "editor/TestoQt.h"
#include "verify/ControlliAnalisi.h"
#include "verify/DisegnoDominio.h"

namespace tef {

TDettaglioDominioDialog::TDettaglioDominioDialog(QWidget* padre, bool rottura)
    : FinestraDettaglio(padre, rottura ? "DettRotturaDialog" : "DettSnervDialog",
                        rottura ? "Dettaglio rottura sezione" : "Dettaglio snervamento sezione",
                        QSize(604, 334), 298),
      rottura_(rottura),
      par_(ParametriDefault()) {
    auto didascalia = [this](const char* nome, int y) {
        return Didascalia(this, QString(), QRect(392, y, 204, 16), nome);
    };
    auto pannello = [this](const char* nome, int x, int y, int w, bool grassetto = false) {
        return PannelloValore(this, nome, QRect(x, y, w, 21), grassetto);
    };
    LabelMx = didascalia("LabelMx", 8);
    MrxSez = pannello("MrxSez", 392, 25, 204, true);
    LabelMy = didascalia("LabelMy", 50);
    MrySez = pannello("MrySez", 392, 67, 204, true);
    LabelNc = didascalia("LabelNc", 92);
    NrcSez = pannello("NrcSez", 392, 109, 98);
    LabelNt = didascalia("LabelNt", 92);
    LabelNt->setGeometry(498, 92, 98, 16);
    NrtSez = pannello("NrtSez", 498, 109, 98);
    LabelCompr = didascalia("LabelCompr", 134);
    xcomprSez = pannello("xcomprSez", 392, 151, 98);
    ycomprSez = pannello("ycomprSez", 498, 151, 98);
    LabelTraz = didascalia("LabelTraz", 176);
    xtrazSez = pannello("xtrazSez", 392, 193, 98);
    ytrazSez = pannello("ytrazSez", 498, 193, 98);
    auto* lc = didascalia("LabelEpsc", 222);
    lc->setText("def cls:");
    lc->setGeometry(392, 224, 60, 16);
    Epsc = pannello("Epsc", 452, 221, 144);
    auto* ls = didascalia("LabelEpss", 250);
    ls->setText("def acc:");
    ls->setGeometry(392, 252, 60, 16);
    Epss = pannello("Epss", 452, 249, 144);

    NonConverge = new QLabel("ricerca non convergente", this);
    NonConverge->setObjectName("NonConverge");
    NonConverge->setGeometry(392, 276, 204, 16);
    NonConverge->setStyleSheet("QLabel { color: #c00000; font-weight: bold; }");
    NonConverge->setToolTip("L'equilibrio di N non è stato raggiunto entro 1 daN per questo punto");
    NonConverge->hide();
}

void TDettaglioDominioDialog::Prepara(const Sezione& s, const Dominio& d, const Parametri& par) {
    par_ = par;
    const DidascalieDettaglio dd = Didascalie(rottura_, par);
    LabelMx->setText(Q(dd.Mx));
    LabelMy->setText(Q(dd.My));
    LabelNc->setText(Q(dd.Nc));
    LabelNt->setText(Q(dd.Nt));
    LabelCompr->setText(Q(dd.Compr));
    LabelTraz->setText(Q(dd.Traz));
    sez_ = &s;
    dominio_ = d;
    det_.ImpostaPunti(d.NumPunti());
    det_.Avanti();
    Aggiorna();
}

void TDettaglioDominioDialog::Esegui(const Sezione& s, const Dominio& d, const Parametri& par) {
    Prepara(s, d, par);
    exec();
}

void TDettaglioDominioDialog::BitBtn1Click() {
    det_.Indietro();
    Aggiorna();
}

void TDettaglioDominioDialog::BitBtn2Click() {
    det_.Avanti();
    Aggiorna();
}

void TDettaglioDominioDialog::Aggiorna() {
    const TestiDettaglio t = det_.Testi(dominio_, par_);
    MostraPosizione(t.Posizione, det_.Primo(), det_.Ultimo());
    MrxSez->setText(Q(t.MrxSez));
    MrySez->setText(Q(t.MrySez));
    NrcSez->setText(Q(t.NrcSez));
    NrtSez->setText(Q(t.NrtSez));
    xcomprSez->setText(Q(t.xcomprSez));
    ycomprSez->setText(Q(t.ycomprSez));
    xtrazSez->setText(Q(t.xtrazSez));
    ytrazSez->setText(Q(t.ytrazSez));
    Epsc->setText(Q(t.Epsc));
    Epss->setText(Q(t.Epss));
    NonConverge->setVisible(!t.Converge);
    update();
}

void TDettaglioDominioDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (sez_) DisegnaDettaglioSezione(p, *sez_, dominio_, det_.Mostrato());
}

}  // namespace tef
