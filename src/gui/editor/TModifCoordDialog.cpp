#include "editor/TModifCoordDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/PulsantiDialogo.h"
#include "editor/TestoQt.h"

namespace tef {

namespace {}  // namespace

TModifCoordDialog::TModifCoordDialog(QWidget* padre) : QDialog(padre) {
    setObjectName("ModifCoordDialog");
    setWindowTitle("Modifica coordinate");
    TabCoord = new QTableWidget(this);
    TabCoord->setObjectName("TabCoord");
    TabCoord->setColumnCount(3);
    TabCoord->verticalHeader()->hide();
    TabCoord->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TabCoord->setMinimumSize(300, 220);
    TabCoord->installEventFilter(this);
    connect(TabCoord, &QTableWidget::cellClicked, this, [this](int r, int) { TabCoordClick(r); });
    connect(TabCoord, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!scrittura_ && i) TabCoordKeyUp(i->row());
    });
    auto* l = new QVBoxLayout(this);
    l->addWidget(TabCoord);
    l->addWidget(PulsantiOkAnnulla(this));
}

std::vector<RigaCoordinate> TModifCoordDialog::Righe() const {
    std::vector<RigaCoordinate> v;
    auto testo = [this](int r, int c) {
        const QTableWidgetItem* i = TabCoord->item(r, c);
        return i ? i->text().toStdString() : std::string();
    };
    for (int r = 0; r < TabCoord->rowCount(); ++r)
        v.push_back({testo(r, 0), testo(r, 1), testo(r, 2)});
    return v;
}

void TModifCoordDialog::ScriviRighe(const std::vector<RigaCoordinate>& righe) {
    scrittura_ = true;
    TabCoord->setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const RigaCoordinate& g = righe[static_cast<std::size_t>(r)];
        auto* etichetta = new QTableWidgetItem(Q(g.Etichetta));
        etichetta->setFlags(Qt::ItemIsEnabled);  // the fixed first column
        etichetta->setBackground(palette().button());
        TabCoord->setItem(r, 0, etichetta);
        for (int c = 1; c <= 2; ++c) {
            QTableWidgetItem* i = TabCoord->item(r, c);
            const QString t = Q(c == 1 ? g.X : g.Y);
            if (i == nullptr) {
                i = new QTableWidgetItem(t);
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                TabCoord->setItem(r, c, i);
            } else if (i->text() != t) {
                i->setText(t);
            }
        }
    }
    scrittura_ = false;
}

void TModifCoordDialog::Prepara(const RichiestaModifCoord& r) {
    richiesta_ = nullptr;
    TabCoord->clearContents();
    TabCoord->setHorizontalHeaderLabels({"Vrt/arm", Q(r.IntestazioneX), Q(r.IntestazioneY)});
    ScriviRighe(r.Righe);
    if (!r.Righe.empty()) TabCoord->setCurrentCell(0, 1);
}

void TModifCoordDialog::TabCoordClick(int riga) {
    if (richiesta_ && richiesta_->Click) richiesta_->Click(riga, Righe());
}

void TModifCoordDialog::TabCoordKeyUp(int riga) {
    if (!richiesta_ || !richiesta_->TastoRilasciato || riga < 0) return;
    std::vector<RigaCoordinate> righe = Righe();
    richiesta_->TastoRilasciato(riga, righe);
    ScriviRighe(righe);
}

bool TModifCoordDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == TabCoord && e->type() == QEvent::KeyRelease) TabCoordKeyUp(TabCoord->currentRow());
    return QDialog::eventFilter(o, e);
}

bool TModifCoordDialog::Esegui(RichiestaModifCoord& r) {
    Prepara(r);
    richiesta_ = &r;
    const bool ok = exec() == QDialog::Accepted;
    richiesta_ = nullptr;
    if (!ok) return false;
    r.Righe = Righe();
    return true;
}

}  // namespace tef
