// tef [FILE]: the main window, opening FILE (a project) when it is named.
#include <QApplication>
#include <QStringList>

#include "tef/TFinPrinc.h"
#include "tef/TraduzioniQt.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TefQuorvane");
    QApplication::setOrganizationName("TefQuorvane");
    // Qt's file, print and message dialogs speak Italian like the rest of the program.
    tef::CaricaTraduzioniQt(app);
    tef::TFinPrinc finestra;
    // The whole command line is the path of the project (a path with blanks need not be
    // quoted).
    const QStringList argomenti = QApplication::arguments().mid(1);
    if (!argomenti.isEmpty()) finestra.ApriDaRigaDiComando(argomenti.join(' '));
    finestra.show();
    return app.exec();
}
