#include "editor/TOmogDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/ControlliFinestre.h"
#include "editor/FinestraPrincipale.h"
#include "editor/InterfacciaUtente.h"
#include "editor/PosizioneDialogo.h"
#include "materials/Catalogo.h"
#include "materials/Legami.h"

namespace tef {

TOmogDialog::TOmogDialog(FinestraPrincipale& fin) : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("OmogDialog");
    setWindowTitle("Caratteristiche poligoni");

    ScegliPoli = new QComboBox(this);
    ScegliPoli->setObjectName("ScegliPoli");
    ScegliPoli->setMinimumWidth(140);
    connect(ScegliPoli, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { ScegliPoliChange(i); });
    auto* scelta = new QHBoxLayout;
    scelta->addWidget(Etichetta(this, "Scegli il poligono:"));
    scelta->addWidget(ScegliPoli);
    scelta->addStretch(1);

    // Serviceability.
    auto* sle = Gruppo(this, "Dati per verifiche SLE");
    auto* gs = new QGridLayout(sle);
    Omog1 = BoxNumero(sle, "Omog1", &modulo_.Omog);
    Traz1 = new QCheckBox("Reagisce anche a trazione", sle);
    Traz1->setObjectName("Traz1");
    connect(Traz1, &QCheckBox::toggled, this, [this](bool on) { modulo_.Traz = on; });
    gs->addWidget(Etichetta(sle, "Fatt. omog."), 0, 0);
    gs->addWidget(Omog1, 0, 1);
    gs->addWidget(Traz1, 0, 2);
    gs->setColumnStretch(3, 1);

    // Ultimate.
    auto* slu = Gruppo(this, "Dati per verifiche SLU");
    auto* gu = new QGridLayout(slu);
    gu->setVerticalSpacing(7);
    Prof1 = new QCheckBox("Il poligono è un profilo in acciaio", slu);
    Prof1->setObjectName("Prof1");
    connect(Prof1, &QCheckBox::toggled, this, [this](bool on) {
        modulo_.Prof = on;
        Reazione();
    });
    etichettaClasse_ = Etichetta(slu, "Classe cls");
    Classe1 = new QComboBox(slu);
    Classe1->setObjectName("Classe1");
    Classe1->setFixedWidth(110);
    for (const ClasseCls& c : ClassiCls) Classe1->addItem(c.Nome);
    connect(Classe1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        modulo_.Classe = t.toStdString();
        Reazione();
    });
    etichettaFd_ = Etichetta(slu, "fd (daN/cm²):");
    Fd1 = BoxNumero(slu, "Fd1", &modulo_.Fd);
    AutomFd1 = new QCheckBox("Automatico", slu);
    AutomFd1->setObjectName("AutomFd1");
    connect(AutomFd1, &QCheckBox::toggled, this, [this](bool on) {
        modulo_.AutomFd = on;
        Reazione();
    });
    etichettaLegame_ = Etichetta(slu, EtichettaLegameCls, "EtichettaLegame");
    Dominio = new QComboBox(slu);
    Dominio->setObjectName("Dominio");
    for (int k = 0; k < NumLegami; ++k) Dominio->addItem(QString::fromUtf8(NomiLegami[k]));
    connect(Dominio, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        modulo_.SceltaLegame(i);
        Mostra();
    });
    etichettaEpsc0_ = Etichetta(slu, "ec0");
    Epsc01 = BoxNumero(slu, "Epsc01", &modulo_.Epsc0);
    etichettaEpscu_ = Etichetta(slu, "ecu");
    Epscu1 = BoxNumero(slu, "Epscu1", &modulo_.Epscu);
    AutomEps1 = new QCheckBox("Automatici", slu);
    AutomEps1->setObjectName("AutomEps1");
    connect(AutomEps1, &QCheckBox::toggled, this, [this](bool on) {
        modulo_.AutomEps = on;
        Reazione();
    });
    for (QWidget* w :
         std::initializer_list<QWidget*>{Prof1, Traz1, AutomFd1, AutomEps1, Classe1, Dominio})
        w->setStyleSheet("font-weight: normal;");
    gu->addWidget(Prof1, 0, 0, 1, 4);
    gu->addWidget(etichettaClasse_, 1, 0);
    gu->addWidget(Classe1, 1, 1);
    gu->addWidget(etichettaFd_, 2, 0);
    gu->addWidget(Fd1, 2, 1);
    gu->addWidget(AutomFd1, 2, 2);
    gu->addWidget(etichettaLegame_, 3, 0, 1, 4);
    gu->addWidget(Dominio, 4, 0, 1, 4);
    auto* deformazioni = new QHBoxLayout;
    deformazioni->setSpacing(6);
    deformazioni->addWidget(etichettaEpsc0_);
    deformazioni->addWidget(Epsc01);
    deformazioni->addSpacing(14);
    deformazioni->addWidget(etichettaEpscu_);
    deformazioni->addWidget(Epscu1);
    deformazioni->addSpacing(14);
    deformazioni->addWidget(AutomEps1);
    deformazioni->addStretch(1);
    gu->addLayout(deformazioni, 5, 0, 1, 4);
    gu->setColumnStretch(3, 1);

    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(BottoneChiudi(this, [this] {
        if (Chiudi()) accept();
    }));
    auto* l = new QVBoxLayout(this);
    l->addLayout(scelta);
    l->addWidget(sle);
    l->addWidget(slu);
    l->addLayout(basso);
    setMinimumWidth(430);
}

void TOmogDialog::Carica() {
    const Sezione& s = fin_.Sez();
    {
        const QSignalBlocker b(ScegliPoli);
        ScegliPoli->clear();
        for (int k = 0; k < s.NumPoligoni(); ++k)
            ScegliPoli->addItem(QString("Poligono %1").arg(k + 1));
        ScegliPoli->setCurrentIndex(s.NumPoligoni() > 0 ? 0 : -1);
    }
    etichettaFd_->setText(
        QString("fd (%1):").arg(QString::fromUtf8(fin_.Par().Unita[GrTensioni].Etichetta)));
    corrente_ = s.NumPoligoni() > 0 ? 0 : -1;
    MostraPoligono();
}

void TOmogDialog::MostraPoligono() {
    {
        // Names outside the sixteen classes belong to the polygon shown before.
        const QSignalBlocker b(Classe1);
        while (Classe1->count() > NumClassiCls) Classe1->removeItem(Classe1->count() - 1);
    }
    if (corrente_ >= 0 && corrente_ < fin_.Sez().NumPoligoni())
        modulo_.Mostra(fin_.Sez().Poligoni[corrente_], fin_.Par());
    Mostra();
    fin_.EvidenziaPoligono(corrente_);
}

void TOmogDialog::Mostra() {
    const QSignalBlocker b1(Traz1), b2(Prof1), b3(Classe1), b4(AutomFd1), b5(Dominio),
        b6(AutomEps1);
    MostraCasella(Omog1, modulo_.Omog);
    Traz1->setChecked(modulo_.Traz);
    Prof1->setChecked(modulo_.Prof);
    // A name outside the sixteen classes (a thin sheet's steel grade) shows as it is.
    const QString classe = QString::fromStdString(modulo_.Classe);
    int i = Classe1->findText(classe);
    if (i < 0) {
        Classe1->addItem(classe);
        i = Classe1->count() - 1;
    }
    Classe1->setCurrentIndex(i);
    MostraCasella(Fd1, modulo_.Fd);
    AutomFd1->setChecked(modulo_.AutomFd);
    Dominio->setCurrentIndex(modulo_.Legame >= 0 && modulo_.Legame < NumLegami ? modulo_.Legame
                                                                               : -1);
    MostraCasella(Epsc01, modulo_.Epsc0);
    MostraCasella(Epscu1, modulo_.Epscu);
    AutomEps1->setChecked(modulo_.AutomEps);

    etichettaClasse_->setEnabled(modulo_.ClasseAbilitata);
    Classe1->setEnabled(modulo_.ClasseAbilitata);
    etichettaFd_->setEnabled(modulo_.FdAbilitato);
    Fd1->setEnabled(modulo_.FdAbilitato);
    etichettaLegame_->setText(QString::fromStdString(modulo_.EtichettaLegame));
    Dominio->setEnabled(modulo_.LegameAbilitato);
    for (QWidget* w :
         std::initializer_list<QWidget*>{etichettaEpsc0_, Epsc01, etichettaEpscu_, Epscu1})
        w->setEnabled(modulo_.DeformazioniAbilitate);
}

void TOmogDialog::Reazione() {
    modulo_.Reazione(fin_.Sez(), fin_.Par());
    Mostra();
}

bool TOmogDialog::Memorizza() {
    std::string errore;
    if (!modulo_.Memorizza(fin_.Sez(), corrente_, fin_.Par(), errore)) {
        fin_.Interfaccia().Messaggio(this, QString::fromStdString(errore), Icona::Errore);
        return false;
    }
    return true;
}

void TOmogDialog::ScegliPoliChange(int indice) {
    if (indice == corrente_) return;
    if (!Memorizza()) {
        // The polygon with the refused value stays current.
        const QSignalBlocker b(ScegliPoli);
        ScegliPoli->setCurrentIndex(corrente_);
        return;
    }
    corrente_ = indice;
    MostraPoligono();
    fin_.FormPaint();
    // The newly hatched polygon stays in sight: the window moves only when it covers it.
    const QRect zona = ZonaCorrente();
    if (!zona.isEmpty() && frameGeometry().intersects(zona)) MettiAccanto(this, zona);
}

void TOmogDialog::Esegui() {
    Carica();
    fin_.FormPaint();
    Accanto();
    exec();
}

QRect TOmogDialog::ZonaCorrente() const {
    const Sezione& s = fin_.Sez();
    if (corrente_ < 0 || corrente_ >= s.NumPoligoni()) return {};
    const Poligono& q = s.Poligoni[static_cast<std::size_t>(corrente_)];
    const Vista& v = fin_.Macchina().VistaCorrente();
    QRect zona;
    for (int i = 0; i < q.NumVertici; ++i)
        zona = zona.united(QRect(QPoint(v.PixelX(q.X[i]), v.PixelY(q.Y[i])), QSize(1, 1)));
    if (zona.isEmpty()) return {};
    // Only the part of the polygon inside the window can be seen.
    QWidget* w = fin_.Widget();
    zona = zona.intersected(w->rect());
    if (zona.isEmpty()) return {};
    return QRect(w->mapToGlobal(zona.topLeft()), zona.size());
}

void TOmogDialog::Accanto() { MettiAccanto(this, ZonaCorrente()); }

bool TOmogDialog::Chiudi() {
    if (!Memorizza()) return false;
    fin_.EvidenziaPoligono(-1);
    fin_.FormPaint();
    fin_.AbilitaComandi();
    return true;
}

void TOmogDialog::reject() {
    if (Chiudi()) QDialog::reject();
}

}  // namespace tef
