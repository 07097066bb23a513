#include "verify/LavoroConAvanzamento.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tef {

int RitardoAvanzamentoMs = 100;

namespace {

// "Calcolo in corso": the text, the bar, "Annulla". Closing it is the same as "Annulla".
class FinestraAvanzamento : public QDialog {
public:
    FinestraAvanzamento(QWidget* padre, const QString& testo, Avanzamento& av)
        : QDialog(padre), av_(av) {
        setObjectName("FinestraAvanzamento");
        setWindowTitle("Calcolo in corso");
        setWindowModality(padre ? Qt::WindowModal : Qt::ApplicationModal);
        auto* etichetta = new QLabel(testo, this);
        etichetta->setObjectName("TestoAvanzamento");
        barra_ = new QProgressBar(this);
        barra_->setObjectName("BarraAvanzamento");
        barra_->setRange(0, 100);
        barra_->setValue(0);
        barra_->setMinimumWidth(300);
        annulla_ = new QPushButton("Annulla", this);
        annulla_->setObjectName("Annulla");
        connect(annulla_, &QPushButton::clicked, this, [this] { Ferma(); });
        auto* l = new QVBoxLayout(this);
        l->addWidget(etichetta);
        l->addWidget(barra_);
        l->addWidget(annulla_, 0, Qt::AlignRight);
    }

    void Aggiorna() { barra_->setValue(av_.Percento()); }
    void reject() override { Ferma(); }

private:
    void Ferma() {
        av_.Annulla();
        annulla_->setEnabled(false);
        annulla_->setText("Annullamento...");
    }

    Avanzamento& av_;
    QProgressBar* barra_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

}  // namespace

bool EseguiConAvanzamento(QWidget* padre, const QString& testo,
                          const std::function<void(Avanzamento&)>& lavoro) {
    Avanzamento av;
    std::atomic<bool> finito{false};
    std::exception_ptr errore;
    std::thread lavoratore([&] {
        try {
            lavoro(av);
        } catch (...) {
            errore = std::current_exception();
        }
        finito.store(true);
    });

    QElapsedTimer orologio;
    orologio.start();
    QEventLoop ciclo;
    std::unique_ptr<FinestraAvanzamento> finestra;
    QTimer controllo;
    controllo.setInterval(15);
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (finito.load()) {
            ciclo.quit();
            return;
        }
        if (finestra) {
            finestra->Aggiorna();
        } else if (orologio.elapsed() >= RitardoAvanzamentoMs) {
            ciclo.quit();  // on to the second stage, with the window
        }
    });
    controllo.start();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // First the user's input waits: most computations end before anyone could click.
    if (!finito.load()) ciclo.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finito.load()) {
        finestra = std::make_unique<FinestraAvanzamento>(padre, testo, av);
        finestra->Aggiorna();
        finestra->show();
        ciclo.exec();
    }
    controllo.stop();
    lavoratore.join();
    QApplication::restoreOverrideCursor();
    finestra.reset();
    if (errore) std::rethrow_exception(errore);
    return !av.Annullato();
}

}  // namespace tef
