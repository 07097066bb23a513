#include "editor/TControlloInputDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ControlliFinestre.h"
#include "editor/DisegnoSezione.h"
#include "editor/FinestraPrincipale.h"
#include "model/ControlloInput.h"
#include "model/Statistiche.h"

namespace tef {

namespace {

const char* const Didascalie[NumControlliInput] = {
    "Controllo numero vertici poligoni:",    "Controllo poligoni intrecciati:",
    "Controllo intersezione poligoni:",      "Controllo armature esterne ai poligoni",
    "Controllo congruenza poligoni 'vuoti'",
};

QPixmap Luce(bool superato, const QColor& spento) {
    QPixmap luce(17, 30);
    luce.fill(Qt::transparent);
    QPainter p(&luce);
    DisegnaSemaforo(p, superato, spento);
    return luce;
}

}  // namespace

TControlloInputDialog::TControlloInputDialog(FinestraPrincipale& fin)
    : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("ControlloInputDialog");
    setWindowTitle("Controllo sui dati di input");
    auto* controlli = Gruppo(this, " Controlli eseguiti ");
    auto* griglia = new QGridLayout(controlli);
    griglia->setHorizontalSpacing(10);
    griglia->setVerticalSpacing(10);
    griglia->setColumnStretch(2, 1);
    for (int k = 0; k < NumControlliInput; ++k) {
        luci_[k] = new QLabel(controlli);
        luci_[k]->setObjectName(QString("Luce%1").arg(k + 1));
        luci_[k]->setFixedSize(17, 30);
        QLabel* d = Etichetta(controlli, Didascalie[k]);
        d->setStyleSheet("font-weight: bold;");
        messaggi_[k] = Etichetta(controlli, QString(), nullptr);
        messaggi_[k]->setObjectName(QString("Messaggio%1").arg(k + 1));
        // Long messages wrap; the dialog grows to hold every line (Esegui).
        messaggi_[k]->setWordWrap(true);
        messaggi_[k]->setMinimumWidth(420);
        griglia->addWidget(luci_[k], k, 0, Qt::AlignTop);
        griglia->addWidget(d, k, 1, Qt::AlignTop);
        griglia->addWidget(messaggi_[k], k, 2, Qt::AlignTop);
    }
    auto* valori = Gruppo(this, " Valori impossibili ");
    auto* lv = new QVBoxLayout(valori);
    impossibili_ = Etichetta(valori, QString(), nullptr);
    impossibili_->setObjectName("ValoriImpossibili");
    impossibili_->setWordWrap(true);
    impossibili_->setMinimumWidth(420);
    lv->addWidget(impossibili_);
    auto* avvertenze = Gruppo(this, " Avvertenze ");
    auto* la = new QVBoxLayout(avvertenze);
    QLabel* testo = Etichetta(
        avvertenze,
        "Le segnalazioni di questa finestra di dialogo sono un invito a controllare meglio\n"
        "l'input della sezione.\n"
        "E' possibile però che alcune condizioni geometriche ritenute errate dal programma\n"
        "siano invece volute e necessarie per la verifica particolare da svolgere.\n"
        "Per questo motivo l'elaborazione delle verifiche svolte da Tef Quorvane non\n"
        "viene affatto bloccata e può proseguire anche senza alcuna variazione dell'input.",
        "Avvertenze");
    testo->setStyleSheet("font-weight: normal; color: #303030;");
    la->addWidget(testo);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(BottoneChiudi(this, [this] { accept(); }));
    auto* l = new QVBoxLayout(this);
    l->addWidget(controlli);
    l->addWidget(valori);
    l->addWidget(avvertenze);
    l->addLayout(basso);
}

void TControlloInputDialog::Carica() {
    Sezione& s = fin_.Sez();
    const ControlliInput c = ControlloInput(s);
    SegnaControlliInput(s, c);
    if (c.Risultato() != 0) fin_.FormPaint();
    const QColor spento = palette().color(QPalette::Button);
    for (int k = 0; k < NumControlliInput; ++k) {
        const EsitoControllo& e = c.Esiti[k];
        messaggi_[k]->setText(QString::fromStdString(e.Messaggio));
        // Maroon when the check fails, green when it passes.
        messaggi_[k]->setStyleSheet(e.Superato ? "color: #008000;" : "color: #800000;");
        luci_[k]->setPixmap(Luce(e.Superato, spento));
        luci_[k]->setProperty("superato", e.Superato);
    }
    // Unlike the checks above, these values stop every verification until corrected.
    if (c.Impossibili.empty()) {
        impossibili_->setText("Nessun valore impossibile nei dati della sezione.");
        impossibili_->setStyleSheet("color: #008000;");
    } else {
        QString t = QString::fromUtf8(MsgVerificaImpossibile).section('\n', 0, 0);
        for (const ValoreImpossibile& x : c.Impossibili)
            t += "\n" + QString::fromStdString(x.Messaggio);
        impossibili_->setText(t);
        impossibili_->setStyleSheet("color: #ff0000;");
    }
    impossibili_->setProperty("superato", c.Impossibili.empty());
}

void TControlloInputDialog::Esegui() {
    Carica();
    // Each message gets the height of all its lines at the width it is given.
    for (QLabel* m : messaggi_) m->setMinimumHeight(0);
    impossibili_->setMinimumHeight(0);
    layout()->activate();
    adjustSize();
    for (QLabel* m : messaggi_) m->setMinimumHeight(m->heightForWidth(m->width()));
    impossibili_->setMinimumHeight(impossibili_->heightForWidth(impossibili_->width()));
    layout()->activate();
    adjustSize();
    exec();
}

// ---------------------------------------------------------------- statistics

TStatisticheDialog::TStatisticheDialog(FinestraPrincipale& fin) : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("StatisticheDialog");
    setWindowTitle("Statistiche");
    auto valore = [this](QWidget* padre, const QString& nome) {
        QLabel* v = Pannello(padre, nullptr);
        v->setObjectName(nome);
        v->setFixedWidth(64);
        return v;
    };
    auto* poligoni = Gruppo(this, "Numero di vertici per poligono");
    auto* gp = new QGridLayout(poligoni);
    for (int k = 0; k < PoligoniStatistiche; ++k) {
        gp->addWidget(Etichetta(poligoni, QString("Poligono n. %1:").arg(k + 1)), k, 0);
        vertici_[k] = valore(poligoni, QString("Vertici%1").arg(k + 1));
        gp->addWidget(vertici_[k], k, 1);
        gp->addWidget(Etichetta(poligoni, "(max 100)"), k, 2);
    }
    auto* barre = Gruppo(this, "Numero di barre");
    auto* gb = new QGridLayout(barre);
    gb->addWidget(Etichetta(barre, "Armature:"), 0, 0);
    armature_ = valore(barre, "Armature");
    gb->addWidget(armature_, 0, 1);
    gb->addWidget(Etichetta(barre, "(max 200)"), 0, 2);
    gp->setColumnMinimumWidth(0, 110);
    gb->setColumnMinimumWidth(0, 110);
    percentuale_ = Etichetta(this, QString(), "Percentuale");
    percentuale_->setStyleSheet("font-weight: bold; color: #1f3d7a;");
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(BottoneChiudi(this, [this] { accept(); }));
    auto* l = new QVBoxLayout(this);
    l->addWidget(poligoni);
    l->addWidget(barre);
    l->addWidget(percentuale_);
    l->addLayout(basso);
}

void TStatisticheDialog::Carica() {
    const Statistiche st = CalcolaStatistiche(fin_.Sez());
    for (int k = 0; k < PoligoniStatistiche; ++k)
        vertici_[k]->setText(QString::number(st.VerticiPoligono[k]));
    armature_->setText(QString::number(st.NumArmature));
    percentuale_->setText(QString::asprintf("Percentuale di entità utilizzate: %.0f%%",
                                            static_cast<double>(st.Percentuale)));
}

void TStatisticheDialog::Esegui() {
    Carica();
    exec();
}

}  // namespace tef
