/*
 * A modal, fixed-size dialog steps through the points of a rupture or first-yield domain. For each
 * point it shows the moments, the compressed and tensile forces with their positions, and the
 * strains in white value panels, while paintEvent draws the section for that point on the left.
 * Prepara must come first: it sets the captions for the chosen kind and units, keeps the section's
 * address and a copy of the domain, and moves det_ once before the first refresh. Each step button
 * moves det_ and then calls Aggiorna, which rewrites every panel, shows or hides the convergence
 * warning, enables the buttons within the point range and schedules a repaint.
 */
#include "verify/TDettaglioDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "verify/DisegnoDominio.h"

namespace tef {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TDettaglioDominioDialog::TDettaglioDominioDialog(QWidget* padre, bool rottura)
    : QDialog(padre), rottura_(rottura), par_(ParametriDefault()) {
    setObjectName(rottura ? "DettRotturaDialog" : "DettSnervDialog");
    setWindowTitle(rottura ? "Dettaglio rottura sezione" : "Dettaglio snervamento sezione");
    setModal(true);
    setFixedSize(604, 334);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    // Captions sit in the right column at x 392, 204 wide and 16 tall. Value panels are 21 tall,
    // sunken, white and right-aligned.
    auto didascalia = [this](const char* nome, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setGeometry(392, y, 204, 16);
        return l;
    };
    auto pannello = [this](const char* nome, int x, int y, int w, bool grassetto = false) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setGeometry(x, y, w, 21);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::white);
        l->setPalette(pal);
        if (grassetto) {
            QFont g = l->font();
            g.setBold(true);
            l->setFont(g);
        }
        return l;
    };
    LabelMx = didascalia("LabelMx", 8);
    MrxSez = pannello("MrxSez", 392, 25, 204, true);
    LabelMy = didascalia("LabelMy", 50);
    MrySez = pannello("MrySez", 392, 67, 204, true);
    LabelNc = didascalia("LabelNc", 92);
    NrcSez = pannello("NrcSez", 392, 109, 98);
    LabelNt = didascalia("LabelNt", 92);
    // Nt shares row 92 with Nc but moves to the right half, at x 498.
    LabelNt->setGeometry(498, 92, 98, 16);
    NrtSez = pannello("NrtSez", 498, 109, 98);
    LabelCompr = didascalia("LabelCompr", 134);
    xcomprSez = pannello("xcomprSez", 392, 151, 98);
    ycomprSez = pannello("ycomprSez", 498, 151, 98);
    LabelTraz = didascalia("LabelTraz", 176);
    xtrazSez = pannello("xtrazSez", 392, 193, 98);
    ytrazSez = pannello("ytrazSez", 498, 193, 98);
    // The strain captions shrink to 60 px, so their panels start at 452 on the same rows.
    auto* lc = didascalia("LabelEpsc", 222);
    lc->setText("def cls:");
    lc->setGeometry(392, 224, 60, 16);
    Epsc = pannello("Epsc", 452, 221, 144);
    auto* ls = didascalia("LabelEpss", 250);
    ls->setText("def acc:");
    ls->setGeometry(392, 252, 60, 16);
    Epss = pannello("Epss", 452, 249, 144);

    BitBtn1 = new QPushButton(QString::fromUtf8("◀ Precedente"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(8, 298, 110, 28);
    // With auto-default off, Enter goes to Chiudi, the default button, and not to the focused step
    // button.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(124, 298, 60, 28);
    Label1->setAlignment(Qt::AlignCenter);
    QFont g = Label1->font();
    g.setBold(true);
    g.setPixelSize(14);
    Label1->setFont(g);
    BitBtn2 = new QPushButton(QString::fromUtf8("Successivo ▶"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(190, 298, 110, 28);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Hidden at start; Aggiorna shows it for a point whose texts report no convergence.
    NonConverge = new QLabel("ricerca non convergente", this);
    NonConverge->setObjectName("NonConverge");
    NonConverge->setGeometry(392, 276, 204, 16);
    NonConverge->setStyleSheet("QLabel { color: #c00000; font-weight: bold; }");
    NonConverge->setToolTip("L'equilibrio di N non è stato raggiunto entro 1 daN per questo punto");
    NonConverge->hide();
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Button1");
    chiudi->setGeometry(506, 298, 90, 28);
    chiudi->setDefault(true);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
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
    // Only the address is kept, so the section must outlive the dialog's use of it. The domain is
    // copied.
    sez_ = &s;
    dominio_ = d;
    det_.Avanti();
    Aggiorna();
}

void TDettaglioDominioDialog::Esegui(const Sezione& s, const Dominio& d, const Parametri& par) {
    Prepara(s, d, par);
    // Blocks until the dialog is closed through Chiudi.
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
    Label1->setText(Q(t.Posizione));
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
    // The buttons stop at the first point (0) and the last (NumDirezioni - 1).
    BitBtn1->setEnabled(det_.Mostrato() > 0);
    BitBtn2->setEnabled(det_.Mostrato() < NumDirezioni - 1);
    // update() is needed because paintEvent draws the point returned by det_.Mostrato().
    update();
}

void TDettaglioDominioDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Nothing is drawn while sez_ is null.
    if (sez_) DisegnaDettaglioSezione(p, *sez_, dominio_, det_.Mostrato());
}

}  // namespace tef
