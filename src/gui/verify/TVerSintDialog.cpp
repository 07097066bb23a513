#include "verify/TVerSintDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "analysis/Geometria.h"
#include "editor/FinestraPrincipale.h"
#include "editor/TestoQt.h"
#include "verify/TabellaVerifiche.h"

namespace tef {

namespace {

// Numbers to the right, the type and the mark centred.
Qt::Alignment Allineamento(int colonna) {
    if (colonna == 4 || colonna == 14 || colonna == 5 || colonna == 7)
        return Qt::AlignCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace

TVerSintDialog::TVerSintDialog(FinestraPrincipale& principale) : QDialog(principale.Widget()), fin_(principale) {
    setObjectName("VerSintDialog");
    setWindowTitle("Tabella riassuntiva di tutte le verifiche");
    setModal(true);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    int larghezza = 0;
    for (int w : LarghezzeTabVer) larghezza += w;
    TabVer = new QTableWidget(0, ColonneTabVer, this);
    TabVer->setObjectName("TabVer");
    TabVer->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabVer->setSelectionMode(QAbstractItemView::SingleSelection);
    TabVer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabVer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TabVer->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TabVer->verticalHeader()->hide();
    TabVer->verticalHeader()->setDefaultSectionSize(20);
    TabVer->horizontalHeader()->setMinimumSectionSize(20);
    TabVer->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TabVer->horizontalHeader()->setHighlightSections(false);
    // The headings carry their units: two lines where a column is narrow.
    TabVer->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    TabVer->horizontalHeader()->setFixedHeight(34);
    TabVer->setTextElideMode(Qt::ElideNone);
    TabVer->setWordWrap(false);
    TabVer->setStyleSheet("QTableWidget::item { padding: 0px 2px; }"
                          " QHeaderView::section { padding: 0px 1px; }");
    QFont piccolo = TabVer->font();
    piccolo.setPixelSize(10);
    TabVer->setFont(piccolo);
    TabVer->horizontalHeader()->setFont(piccolo);
    TabVer->setAlternatingRowColors(true);
    for (int c = 0; c < ColonneTabVer; ++c) TabVer->setColumnWidth(c, LarghezzeTabVer[c]);
    const int w = larghezza + TabVer->verticalScrollBar()->sizeHint().width() + 2 * TabVer->frameWidth();
    TabVer->setGeometry(8, 8, w, 400);

    Button1 = new QPushButton("Chiudi", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8 + w - 94, 416, 94, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(w + 16, 450);
}

void TVerSintDialog::Riempi() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    riepilogo_ = CalcolaRiepilogo(fin_.Sez(), PoloDi(CalcolaProprietaGeometriche(fin_.Sez())));
    QApplication::restoreOverrideCursor();
    const Parametri& par = fin_.Par();
    const RigaTabVer titoli = IntestazioniTabVer(par);
    QStringList intestazioni;
    for (const std::string& t : titoli) intestazioni << Q(t);
    TabVer->clearContents();
    TabVer->setHorizontalHeaderLabels(intestazioni);
    const std::vector<RigaTabVer> righe = RigheTabVer(riepilogo_, par);
    TabVer->setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const bool marcata = !righe[r][ColonneTabVer - 1].empty();
        for (int c = 0; c < ColonneTabVer; ++c) {
            auto* it = new QTableWidgetItem(Q(righe[r][c]));
            it->setTextAlignment(Allineamento(c));
            if (c == ColonneTabVer - 1 && marcata) {
                QFont g = it->font();
                g.setBold(true);
                it->setFont(g);
                it->setForeground(QColor(200, 0, 0));
            }
            TabVer->setItem(r, c, it);
        }
    }
    TabVer->setCurrentCell(-1, -1);
    if (!righe.empty()) TabVer->scrollToTop();
}

void TVerSintDialog::Verifichesintetiche1Click() {
    Riempi();
    exec();
    fin_.AbilitaComandi();
}

}  // namespace tef
