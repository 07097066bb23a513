#include "cli/RelazioneCalc.h"

#include <cstdio>

#ifdef TEF_CON_REPORT
#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "report/FoglioRelazione.h"
#include "report/LogicaStampa.h"
#include "report/Relazione.h"
#endif

namespace tef::cli {

#ifdef TEF_CON_REPORT

namespace {

// The report needs fonts, hence a GUI application; a headless command takes the
// offscreen platform unless the environment names another one.
void AssicuraApplicazione() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the environment (runtime folder, fonts) are not the command's output.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "tef-calc: %s\n", testo.toLocal8Bit().constData());
    });
    static int argc = 1;
    static char nome[] = "tef-calc";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    // Texts drawn with the default font (the section drawing's axes) in the report's family.
    QGuiApplication::setFont(QFont(FamigliaArial()));
}

}  // namespace

std::string ControllaCapitoli(const std::string& lista) {
    SceltaCapitoli c;
    std::string errore;
    return LeggiCapitoli(lista, c, errore) ? std::string() : errore;
}

std::string ControllaRelazione(const std::string&) { return {}; }

bool ScriviRelazioneCalc(const OpzioniCalc& o, const Sezione& s, const Parametri& unita,
                         const std::string& cartellaProgramma, Esecuzione& e, Avanzamento* av) {
    if (o.Report.empty()) return true;
    SceltaCapitoli capitoli = CapitoliTutto(ContaTipi(s), true);
    std::string errore;
    if (!o.Capitoli.empty() && !LeggiCapitoli(o.Capitoli, capitoli, errore)) {
        e.Codice = UscitaRigaComando;
        e.Errori = "tef-calc: " + errore + "\n";
        return false;
    }
    AssicuraApplicazione();
    RichiestaRelazione r;
    r.Capitoli = capitoli;
    r.Intestazione =
        IntestazioneOggi(QString::fromStdString(o.File), QString::fromStdString(cartellaProgramma));
    const EsitoRelazione esito =
        ScriviRelazionePdf(QString::fromStdString(o.Report), s, unita, r, av);
    if (!esito.Ok) {
        e.Codice = UscitaScrittura;
        QString motivo = esito.Errore;
        motivo.replace('\n', ' ');
        e.Errori = "tef-calc: " + o.Report +
                   ": impossibile scrivere la relazione: " + motivo.toStdString() + "\n";
        return false;
    }
    return true;
}

#else

namespace {
const char* const NonDisponibile =
    "questa versione di tef-calc non scrive la relazione di calcolo (compilata senza Qt)";
}

std::string ControllaCapitoli(const std::string&) { return NonDisponibile; }
std::string ControllaRelazione(const std::string&) { return NonDisponibile; }

bool ScriviRelazioneCalc(const OpzioniCalc& o, const Sezione&, const Parametri&, const std::string&,
                         Esecuzione& e, Avanzamento*) {
    if (o.Report.empty()) return true;
    e.Codice = UscitaRigaComando;
    e.Errori = std::string("tef-calc: ") + NonDisponibile + "\n";
    return false;
}

#endif

}  // namespace tef::cli
