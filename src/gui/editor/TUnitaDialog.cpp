#include "editor/TUnitaDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/ControlliFinestre.h"
#include "editor/FinestraPrincipale.h"

namespace tef {

namespace {

struct RigaUnita {
    const char* Didascalia;
    const char* Lista;
    const char* Fattore;
    const char* Cifre;
    const char* Interna;
};
const RigaUnita Righe[4] = {
    {"Lunghezze:", "Lungh", "FattLungh", "LunghDigit", "cm"},
    {"Sforzo normale:", "Forze", "FattForze", "ForzeDigit", "daN"},
    {"Momenti flettenti:", "Momenti", "FattMomenti", "MomentiDigit", "daNcm"},
    {"Tensioni:", "Tensioni", "FattTensioni", "TensioniDigit", "daN/cm²"},
};

}  // namespace

TUnitaDialog::TUnitaDialog(FinestraPrincipale& fin) : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("UnitaDialog");
    setWindowTitle("Unità di misura");
    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(10);
    griglia->setVerticalSpacing(8);
    auto titolo = [&](const QString& t, int colonna, int campata) {
        QLabel* l = Etichetta(this, t);
        l->setStyleSheet("font-weight: bold; color: #1f3d7a;");
        l->setAlignment(Qt::AlignCenter);
        griglia->addWidget(l, 0, colonna, 1, campata);
    };
    titolo(" Unità Utente ", 1, 1);
    titolo(" Fattore moltipl. rispetto unità interna ", 2, 2);
    titolo(" Cifre decimali ", 4, 1);
    for (int g = 0; g < 4; ++g) {
        const RigaUnita& r = Righe[g];
        griglia->addWidget(Etichetta(this, r.Didascalia), g + 1, 0);
        liste_[g] = new QComboBox(this);
        liste_[g]->setObjectName(r.Lista);
        liste_[g]->setMinimumWidth(110);
        for (const SceltaUnita& s : TabellaUnita(g))
            liste_[g]->addItem(QString::fromUtf8(s.Etichetta));
        connect(liste_[g], qOverload<int>(&QComboBox::currentIndexChanged), this, [this, g](int i) {
            modulo_.Scegli(g, i);
            fattori_[g]->setText(QString::fromStdString(modulo_.TestoFattore[g]));
        });
        griglia->addWidget(liste_[g], g + 1, 1);
        fattori_[g] = Pannello(this, r.Fattore);
        fattori_[g]->setFixedWidth(110);
        griglia->addWidget(fattori_[g], g + 1, 2);
        QLabel* interna = Etichetta(this, QString::fromUtf8(r.Interna));
        interna->setMinimumWidth(56);
        griglia->addWidget(interna, g + 1, 3);
        cifre_[g] = new QSpinBox(this);
        cifre_[g]->setObjectName(r.Cifre);
        cifre_[g]->setRange(0, MaxDecimali);
        cifre_[g]->setAlignment(Qt::AlignRight);
        cifre_[g]->setFixedWidth(64);
        griglia->addWidget(cifre_[g], g + 1, 4, Qt::AlignHCenter);
    }
    auto* cornice = Gruppo(this, "Unità di misura di visualizzazione e input");
    cornice->setLayout(griglia);

    // The ultimate checks: the domains' directions and how Mr/M is found.
    DirezioniDominio = new QComboBox(this);
    DirezioniDominio->setObjectName("DirezioniDominio");
    for (int n : ModuloUnita::DirezioniOfferte()) DirezioniDominio->addItem(QString::number(n));
    DirezioniDominio->setToolTip(
        "Numero di direzioni dell'asse neutro dei domini di rottura "
        "e di snervamento (24: una ogni 15°)");
    connect(DirezioniDominio, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        const std::vector<int> d = ModuloUnita::DirezioniOfferte();
        if (i >= 0 && i < static_cast<int>(d.size()))
            modulo_.Direzioni = d[static_cast<std::size_t>(i)];
    });
    CoefficienteEsatto = new QCheckBox("Mr/M lungo la retta d'azione", this);
    CoefficienteEsatto->setObjectName("CoefficienteEsatto");
    CoefficienteEsatto->setToolTip(
        "Momento resistente cercato sulla retta d'azione del carico invece che sul poligono "
        "delle direzioni del dominio");
    connect(CoefficienteEsatto, &QCheckBox::toggled, this, [this](bool b) { modulo_.Esatto = b; });
    auto* rigaSlu = new QHBoxLayout;
    rigaSlu->addWidget(Etichetta(this, "Direzioni del dominio:"));
    rigaSlu->addWidget(DirezioniDominio);
    rigaSlu->addSpacing(24);
    rigaSlu->addWidget(CoefficienteEsatto);
    rigaSlu->addStretch(1);
    auto* slu = Gruppo(this, "Verifiche SLU");
    slu->setLayout(rigaSlu);

    auto* l = new QVBoxLayout(this);
    l->addWidget(cornice);
    l->addWidget(slu);
    l->addWidget(BottoniOkAnnulla(this, [this] { OKClick(); }));
    Carica();
}

void TUnitaDialog::Carica() {
    modulo_.Carica(fin_.Par());
    Mostra();
}

void TUnitaDialog::Mostra() {
    for (int g = 0; g < 4; ++g) {
        const QSignalBlocker b(liste_[g]);
        liste_[g]->setCurrentIndex(modulo_.Indice[g]);
        fattori_[g]->setText(QString::fromStdString(modulo_.TestoFattore[g]));
        cifre_[g]->setValue(modulo_.Decimali[g]);
    }
    const QSignalBlocker bd(DirezioniDominio), be(CoefficienteEsatto);
    DirezioniDominio->setCurrentIndex(ModuloUnita::IndiceDirezioni(modulo_.Direzioni));
    CoefficienteEsatto->setChecked(modulo_.Esatto);
}

void TUnitaDialog::Esegui() {
    Carica();
    exec();
}

void TUnitaDialog::OKClick() {
    for (int g = 0; g < 4; ++g) modulo_.Decimali[g] = cifre_[g]->value();
    modulo_.Applica(fin_.Par());
    // A settings file that cannot be written is not reported: the units hold for this run.
    ScriviParametri(fin_.PercorsoParametri().toStdString(), fin_.Par());
    fin_.FormPaint();
    accept();
}

// ---------------------------------------------------------------- autosave

TAutosalvaDialog::TAutosalvaDialog(FinestraPrincipale& fin) : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("AutosalvaDialog");
    setWindowTitle("Autosalvataggio");
    Intervallo = new QSpinBox(this);
    Intervallo->setObjectName("Intervallo");
    Intervallo->setRange(0, MaxIntervallo);
    Intervallo->setSingleStep(5);
    Intervallo->setAlignment(Qt::AlignRight);
    Intervallo->setFixedWidth(80);
    auto* riga = new QHBoxLayout;
    riga->addWidget(Etichetta(this, "Intervallo (min):"));
    riga->addWidget(Intervallo);
    riga->addStretch(1);
    QLabel* nota = Etichetta(this, "Con valore 0 il programma\nnon esegue autosalvataggio", "Nota");
    nota->setStyleSheet("color: #555;");
    auto* cornice = Gruppo(this, "Salvataggio automatico del progetto");
    auto* lc = new QVBoxLayout(cornice);
    lc->addLayout(riga);
    lc->addWidget(nota);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cornice);
    l->addWidget(BottoniOkAnnulla(this, [this] { OKClick(); }));
    Carica();
}

void TAutosalvaDialog::Carica() { Intervallo->setValue(fin_.Par().IntervalloAutosalva); }

void TAutosalvaDialog::Esegui() {
    Carica();
    exec();
}

void TAutosalvaDialog::OKClick() {
    fin_.ImpostaIntervalloAutosalva(Intervallo->value());
    ScriviParametri(fin_.PercorsoParametri().toStdString(), fin_.Par());
    accept();
}

}  // namespace tef
