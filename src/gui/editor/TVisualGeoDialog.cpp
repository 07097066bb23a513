#include "editor/TVisualGeoDialog.h"

#include <cmath>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/ControlliFinestre.h"
#include "editor/DisegnoGeometria.h"
#include "editor/FinestraPrincipale.h"
#include "model/Numeri.h"
#include "model/Unita.h"

namespace tef {

namespace {

// A value rounded to zero shows without a sign.
QString Q(std::string s) {
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return QString::fromStdString(s);
}

}  // namespace

TVisualGeoDialog::TVisualGeoDialog(FinestraPrincipale& fin) : QDialog(fin.Widget()), fin_(fin) {
    setObjectName("VisualGeoDialog");
    setWindowTitle("Caratteristiche geometriche sezione");

    pagine_ = new QTabWidget(this);
    pagine_->setObjectName("PagineGeometria");
    auto* caratteristiche = new QWidget;
    auto* gl = new QGridLayout(caratteristiche);
    gl->setVerticalSpacing(5);
    gl->setHorizontalSpacing(8);
    int riga = 0;
    auto pannello = [&](const char* nome, const QString& didascalia, bool lunghezza,
                        int colonna = 0) {
        QLabel* e = Etichetta(caratteristiche, lunghezza ? didascalia.arg("cm") : didascalia);
        if (lunghezza) etichette_[nome] = {e, didascalia};
        QLabel* p = Pannello(caratteristiche, nome);
        p->setFixedWidth(120);
        pannelli_[nome] = p;
        gl->addWidget(e, riga, colonna);
        gl->addWidget(p, riga, colonna + 1);
    };
    auto titolo = [&](const QString& t) {
        QLabel* l = Etichetta(caratteristiche, t);
        l->setStyleSheet("font-weight: bold; color: #1f3d7a; padding-top: 4px;");
        gl->addWidget(l, riga++, 0, 1, 2);
    };
    titolo("Sezione omogeneizzata");
    pannello("Area", "Area (cm²):", false);
    ++riga;
    pannello("Xg", "Xg (%1):", true);
    ++riga;
    pannello("Yg", "Yg (%1):", true);
    ++riga;
    titolo("Momenti d'inerzia baricentrici");
    pannello("Jgx", "Jgx (cm⁴):", false);
    ++riga;
    pannello("Jgy", "Jgy (cm⁴):", false);
    ++riga;
    pannello("Jgxy", "Jgxy (cm⁴):", false);
    ++riga;
    titolo("Assi principali d'inerzia");
    pannello("Alfa", "Alfa (rad):", false);
    ++riga;
    pannello("Jga", "Jα (cm⁴):", false);
    ++riga;
    pannello("Jgb", "Jß (cm⁴):", false);
    ++riga;
    pannello("Jgp", "Jp = Jα + Jß (cm⁴):", false);
    ++riga;
    pannello("Sa", "ra (%1):", true);
    ++riga;
    pannello("Sb", "rß (%1):", true);
    ++riga;
    titolo("Polo applicazione sollecitazioni");
    pannello("Xs", "Xs (%1):", true);
    ++riga;
    pannello("Ys", "Ys (%1):", true);
    ++riga;
    gl->setRowStretch(riga, 1);
    pagine_->addTab(caratteristiche, "Caratteristiche");

    Nocciolo = new QTableWidget(0, 3);
    Nocciolo->setObjectName("Nocciolo");
    Nocciolo->setHorizontalHeaderLabels({"", "x (cm)", "y (cm)"});
    Nocciolo->verticalHeader()->setVisible(false);
    Nocciolo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Nocciolo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Nocciolo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    Nocciolo->setColumnWidth(0, 40);
    Nocciolo->verticalHeader()->setDefaultSectionSize(20);
    connect(Nocciolo, &QTableWidget::cellClicked, this, [this] { NoccioloClick(); });
    pagine_->addTab(Nocciolo, "Coordinate Nocciolo");
    pagine_->setFixedWidth(290);

    disegno_ = new RiquadroDisegno(this, "DisegnoSezione");
    disegno_->setFixedSize(320, 320);
    disegno_->Disegna = [this](QPainter& p, const QRect& r) {
        DisegnaGeometria(p, r, fin_.Sez(), geom_, nocciolo_);
    };
    auto* legenda = Etichetta(this,
                              "<span style='color:#0000ff'>G</span> baricentro &nbsp; "
                              "<span style='color:#ff0000'>·····</span> ellisse centrale d'inerzia "
                              "&nbsp; <span style='color:#800080'>▨</span> nocciolo &nbsp; "
                              "<span style='color:#008000'>+</span> carichi s1, s2…",
                              "Legenda");
    legenda->setTextFormat(Qt::RichText);
    legenda->setStyleSheet("color: #404040;");

    auto* destra = new QVBoxLayout;
    destra->addWidget(disegno_);
    destra->addWidget(legenda);
    destra->addStretch(1);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(BottoneChiudi(this, [this] { accept(); }));
    destra->addLayout(basso);
    auto* l = new QHBoxLayout(this);
    l->addWidget(pagine_);
    l->addLayout(destra);
}

QString TVisualGeoDialog::Valore(const char* pannello) const {
    auto it = pannelli_.find(pannello);
    return it == pannelli_.end() ? QString() : it->second->text();
}

void TVisualGeoDialog::Carica() {
    Sezione& s = fin_.Sez();
    const Parametri& par = fin_.Par();
    geom_ = CalcolaProprietaGeometriche(s);
    nocciolo_ = s.Poligoni.empty() ? Contorno{} : CalcolaNocciolo(s);
    const QString u = QString::fromUtf8(par.Unita[GrLunghezze].Etichetta);
    for (auto& [nome, e] : etichette_) e.first->setText(e.second.arg(u));
    const ProprietaGeometriche& g = geom_;
    auto lunghezza = [&](float v) { return Q(Mostra(par, GrLunghezze, v)); };
    auto fisso = [](double v, int d) { return Q(TestoReale(v, d)); };
    pannelli_["Area"]->setText(fisso(g.Area, 2));
    pannelli_["Xg"]->setText(lunghezza(g.Xg));
    pannelli_["Yg"]->setText(lunghezza(g.Yg));
    pannelli_["Jgx"]->setText(fisso(g.Jgx, 2));
    pannelli_["Jgy"]->setText(fisso(g.Jgy, 2));
    pannelli_["Jgxy"]->setText(fisso(g.Jgxy, 2));
    pannelli_["Alfa"]->setText(fisso(g.Alfa, 5));
    pannelli_["Jga"]->setText(fisso(g.Jga, 2));
    pannelli_["Jgb"]->setText(fisso(g.Jgb, 2));
    pannelli_["Jgp"]->setText(fisso(static_cast<double>(g.Jga) + g.Jgb, 2));
    const float sa = g.Area != 0 ? std::sqrt(std::fabs(g.Jga / g.Area)) : 0.0f;
    const float sb = g.Area != 0 ? std::sqrt(std::fabs(g.Jgb / g.Area)) : 0.0f;
    pannelli_["Sa"]->setText(lunghezza(sa));
    pannelli_["Sb"]->setText(lunghezza(sb));
    pannelli_["Xs"]->setText(lunghezza(static_cast<float>(g.Xs)));
    pannelli_["Ys"]->setText(lunghezza(static_cast<float>(g.Ys)));
    Nocciolo->setHorizontalHeaderLabels({"", QString("x (%1)").arg(u), QString("y (%1)").arg(u)});
    Nocciolo->setRowCount(0);
    NoccioloClick();
    disegno_->update();
}

void TVisualGeoDialog::NoccioloClick() {
    const Sezione& s = fin_.Sez();
    if (s.Poligoni.empty()) return;
    nocciolo_ = CalcolaNocciolo(s);
    const Parametri& par = fin_.Par();
    Nocciolo->setRowCount(nocciolo_.NumVertici());
    for (int i = 0; i < nocciolo_.NumVertici(); ++i) {
        const QString testi[3] = {QString::number(i + 1),
                                  Q(Mostra(par, GrLunghezze, nocciolo_.X[i])),
                                  Q(Mostra(par, GrLunghezze, nocciolo_.Y[i]))};
        for (int j = 0; j < 3; ++j) {
            auto* c = new QTableWidgetItem(testi[j]);
            c->setTextAlignment((j == 0 ? Qt::AlignCenter : Qt::AlignRight) | Qt::AlignVCenter);
            Nocciolo->setItem(i, j, c);
        }
    }
}

void TVisualGeoDialog::Esegui() {
    Carica();
    exec();
}

}  // namespace tef
