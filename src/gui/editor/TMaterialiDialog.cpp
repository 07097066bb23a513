#include "editor/TMaterialiDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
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
#include "materials/Catalogo.h"
#include "model/CodiciSLE.h"

namespace tef {

namespace {

struct NomiGruppo {
    const char* Titolo;
    const char* Tipo;
    const char* Fyk;
    const char* Gamma;
    const char* Fyd;
    const char* FC;
    const char* Incr;
    const char* E;
    const char* Epscu;
    const char* Omog;
};
const NomiGruppo Nomi[3] = {
    {" Armatura in barre ", "TipoAccArm", "FykArm", "GammaArm", "FydArm", "FC_Arm", "IncrArm",
     "EArm", "EpscuArm", "OmogArm"},
    {" Profili metallici ", "TipoAccProf", "FykProf", "GammaProf", "FydProf", "FC_Prof", "IncrProf",
     "EProf", "EpscuProf", "OmogProf"},
    {" Bulloni ", "TipoAccBull", "FykBull", "GammaBull", "FydBull", "FC_Bull", "IncrBull", "EBull",
     "EpscuBull", "OmogBull"},
};

// An editable list of the confidence factors, tied to a box.
QComboBox* ListaFC(QWidget* padre, const char* nome, Casella* c, std::function<void()> cambiato) {
    auto* l = new QComboBox(padre);
    l->setObjectName(nome);
    l->setEditable(true);
    l->setInsertPolicy(QComboBox::NoInsert);
    l->setFixedWidth(96);
    for (float f : FattoriConfidenza) l->addItem(QString::asprintf("%.2f", static_cast<double>(f)));
    l->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(l, &QComboBox::editTextChanged, l, [c, cambiato](const QString& t) {
        c->Testo = t.toStdString();
        if (cambiato) cambiato();
    });
    return l;
}

void MostraLista(QComboBox* l, const std::string& testo) {
    const QSignalBlocker b(l);
    const QString t = QString::fromStdString(testo);
    const int i = l->findText(t);
    l->setCurrentIndex(i);
    if (l->isEditable()) l->setEditText(t);
}

}  // namespace

TMaterialiDialog::TMaterialiDialog(FinestraPrincipale& fin) : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("MaterialiDialog");
    setWindowTitle("Materiali");
    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(10);
    griglia->setVerticalSpacing(10);
    for (int g = 0; g < 3; ++g) griglia->addWidget(CreaGruppoAcciaio(g), 0, g);
    griglia->addWidget(CreaGruppoCls(), 1, 0, 1, 3);
    griglia->addWidget(CreaGruppoSLE(), 2, 0, 1, 3);
    auto* l = new QVBoxLayout(this);
    l->addLayout(griglia);
    l->addWidget(BottoniOkAnnulla(this, [this] { OKClick(); }));
    Carica();
}

QWidget* TMaterialiDialog::CreaGruppoAcciaio(int g) {
    const NomiGruppo& n = Nomi[g];
    CaselleAcciaio& m = modulo_.Acciai[g];
    Controlli& c = c_[g];
    QGroupBox* box = Gruppo(this, n.Titolo, (std::string("Gruppo") + n.Tipo).c_str());
    auto* gl = new QGridLayout(box);
    gl->setVerticalSpacing(5);
    gl->setColumnStretch(0, 1);
    int riga = 0;
    auto aggiungi = [&](const QString& didascalia, QWidget* w, bool tensione = false) {
        QLabel* e = Etichetta(box, tensione ? didascalia.arg("daN/cm²") : didascalia);
        if (tensione) etichetteTensione_.push_back({e, didascalia});
        gl->addWidget(e, riga, 0);
        gl->addWidget(w, riga, 1, Qt::AlignRight);
        ++riga;
    };
    auto fyd = [this, g] {
        if (caricamento_) return;
        modulo_.AggiornaFyd(g, fin_.Par());
        MostraFyd(g);
    };

    c.Tipo = new QComboBox(box);
    c.Tipo->setObjectName(n.Tipo);
    c.Tipo->setEditable(true);
    c.Tipo->setInsertPolicy(QComboBox::NoInsert);
    c.Tipo->setFixedWidth(120);
    for (int i = 0; i < NumTipi(g); ++i) c.Tipo->addItem(NomeTipo(g, i));
    connect(c.Tipo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, g](int i) {
        if (caricamento_ || i < 0) return;
        modulo_.SceltaTipo(g, i, fin_.Par());
        caricamento_ = true;
        MostraCasella(c_[g].Fyk, modulo_.Acciai[g].Fyk);
        MostraCasella(c_[g].Gamma, modulo_.Acciai[g].Gamma);
        caricamento_ = false;
        MostraFyd(g);
    });
    connect(c.Tipo, &QComboBox::editTextChanged, this,
            [this, g](const QString& t) { modulo_.Acciai[g].Tipo = t.toStdString(); });
    aggiungi("Tipo acciaio:", c.Tipo);
    c.Fyk = BoxNumero(box, n.Fyk, &m.Fyk, fyd);
    aggiungi("fyk (%1):", c.Fyk, true);
    c.Gamma = BoxNumero(box, n.Gamma, &m.Gamma, fyd);
    aggiungi("Fattore gamma:", c.Gamma);
    c.Fyd = Pannello(box, n.Fyd);
    aggiungi("fyd (%1):", c.Fyd, true);
    c.FC = ListaFC(box, n.FC, &m.FC, fyd);
    aggiungi("Fattore di confidenza FC:", c.FC);
    c.Incr = BoxNumero(box, n.Incr, &m.Incr);
    aggiungi("Fattore di incrudimento:", c.Incr);
    c.E = BoxNumero(box, n.E, &m.E);
    aggiungi("Modulo di elasticità (%1):", c.E, true);
    c.Epscu = BoxNumero(box, n.Epscu, &m.Epscu);
    aggiungi("Epscu:", c.Epscu);
    c.Omog = BoxNumero(box, n.Omog, &m.Omog);
    aggiungi("Coeff. omogeneizzazione SLE:", c.Omog);
    return box;
}

QWidget* TMaterialiDialog::CreaGruppoCls() {
    QGroupBox* box = Gruppo(this, " Calcestruzzo ", "GruppoCls");
    auto* gl = new QGridLayout(box);
    gl->setHorizontalSpacing(12);
    GammaCls = BoxNumero(box, "GammaCls", &modulo_.GammaCls);
    RFck = BoxNumero(box, "RFck", &modulo_.RFck);
    LunghDurata = BoxNumero(box, "LunghDurata", &modulo_.LunghDurata);
    FC_cls = ListaFC(box, "FC_cls", &modulo_.FC_cls, {});
    gl->addWidget(Etichetta(box, "Fattore gamma:"), 0, 0);
    gl->addWidget(GammaCls, 0, 1);
    gl->addWidget(Etichetta(box, "Rapporto fck/Rck:"), 1, 0);
    gl->addWidget(RFck, 1, 1);
    gl->addWidget(Etichetta(box, "Riduz. per azioni lunga durata:"), 0, 3);
    gl->addWidget(LunghDurata, 0, 4);
    gl->addWidget(Etichetta(box, "Fattore di confidenza FC:"), 1, 3);
    gl->addWidget(FC_cls, 1, 4);
    gl->setColumnMinimumWidth(2, 30);
    QLabel* nota =
        Etichetta(box,
                  "La classe del calcestruzzo di ciascun poligono si sceglie nelle proprietà dei "
                  "poligoni\n(scheda Poligoni, comando Proprietà), insieme al legame costitutivo.",
                  "NotaCls");
    nota->setStyleSheet("font-style: italic; font-weight: normal; color: #404060;");
    gl->addWidget(nota, 0, 5, 2, 1, Qt::AlignVCenter);
    gl->setColumnStretch(5, 1);
    gl->setColumnMinimumWidth(5, 380);
    return box;
}

QWidget* TMaterialiDialog::CreaGruppoSLE() {
    QGroupBox* box = Gruppo(this, " Verifiche SLE (DM 2018) ", "GruppoSLE");
    auto* gl = new QGridLayout(box);
    gl->setHorizontalSpacing(12);
    CondizioniAmbientali = new QComboBox(box);
    CondizioniAmbientali->setObjectName("CondizioniAmbientali");
    for (int i = 0; i < NumAmbienti; ++i)
        CondizioniAmbientali->addItem(QString::fromUtf8(NomeAmbiente(static_cast<Ambiente>(i))));
    connect(CondizioniAmbientali, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) {
                if (!caricamento_ && i >= 0) modulo_.IndiceAmbiente = i;
            });
    SensibilitaArmature = new QComboBox(box);
    SensibilitaArmature->setObjectName("SensibilitaArmature");
    for (int i = 0; i < NumSensibilita; ++i)
        SensibilitaArmature->addItem(
            QString::fromUtf8(NomeSensibilita(static_cast<Sensibilita>(i))));
    connect(SensibilitaArmature, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) {
                if (!caricamento_ && i >= 0) modulo_.IndiceSensibilita = i;
            });
    KtQuasiPermanente = BoxNumero(box, "KtQuasiPermanente", &modulo_.KtQuasiPermanente);
    KtFrequente = BoxNumero(box, "KtFrequente", &modulo_.KtFrequente);
    gl->addWidget(Etichetta(box, "Condizioni ambientali:"), 0, 0);
    gl->addWidget(CondizioniAmbientali, 0, 1);
    gl->addWidget(Etichetta(box, "Armatura:"), 1, 0);
    gl->addWidget(SensibilitaArmature, 1, 1);
    gl->addWidget(Etichetta(box, "kt quasi permanente (apertura fessure):"), 0, 3);
    gl->addWidget(KtQuasiPermanente, 0, 4);
    gl->addWidget(Etichetta(box, "kt frequente (apertura fessure):"), 1, 3);
    gl->addWidget(KtFrequente, 1, 4);
    gl->setColumnMinimumWidth(2, 30);
    gl->setColumnStretch(5, 1);
    return box;
}

void TMaterialiDialog::Carica() {
    modulo_.Carica(fin_.Sez(), fin_.Par());
    const QString u = QString::fromUtf8(fin_.Par().Unita[GrTensioni].Etichetta);
    for (auto& [etichetta, formato] : etichetteTensione_) etichetta->setText(formato.arg(u));
    Mostra();
}

void TMaterialiDialog::Mostra() {
    caricamento_ = true;
    for (int g = 0; g < 3; ++g) {
        const CaselleAcciaio& m = modulo_.Acciai[g];
        Controlli& c = c_[g];
        MostraLista(c.Tipo, m.Tipo);
        MostraCasella(c.Fyk, m.Fyk);
        MostraCasella(c.Gamma, m.Gamma);
        MostraLista(c.FC, m.FC.Testo);
        MostraCasella(c.Incr, m.Incr);
        MostraCasella(c.E, m.E);
        MostraCasella(c.Epscu, m.Epscu);
        MostraCasella(c.Omog, m.Omog);
        MostraFyd(g);
    }
    MostraCasella(GammaCls, modulo_.GammaCls);
    MostraCasella(RFck, modulo_.RFck);
    MostraCasella(LunghDurata, modulo_.LunghDurata);
    MostraLista(FC_cls, modulo_.FC_cls.Testo);
    CondizioniAmbientali->setCurrentIndex(modulo_.IndiceAmbiente);
    SensibilitaArmature->setCurrentIndex(modulo_.IndiceSensibilita);
    MostraCasella(KtQuasiPermanente, modulo_.KtQuasiPermanente);
    MostraCasella(KtFrequente, modulo_.KtFrequente);
    caricamento_ = false;
}

void TMaterialiDialog::MostraFyd(int g) {
    c_[g].Fyd->setText(QString::fromStdString(modulo_.Acciai[g].Fyd));
}

void TMaterialiDialog::Esegui() {
    Carica();
    exec();
}

void TMaterialiDialog::OKClick() {
    std::string errore;
    if (!modulo_.Applica(fin_.Sez(), fin_.Par(), errore)) {
        fin_.Interfaccia().Messaggio(this, QString::fromStdString(errore), Icona::Errore);
        return;
    }
    fin_.FormPaint();
    fin_.AbilitaComandi();
    accept();
}

}  // namespace tef
