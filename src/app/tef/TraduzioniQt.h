// Qt's own texts (file and print dialogs, standard buttons) in Italian.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace tef {

// The folders searched for "qtbase_it.qm": Qt's own translations folder, then Debian's.
QStringList CartelleTraduzioniQt();

// Installs Qt's Italian translation on the application from the first of `cartelle` that
// holds it (empty: CartelleTraduzioniQt()); the translator, owned by `app`. Nothing, and
// Qt's dialogs stay in English, when no folder holds it: the program works the same.
QTranslator* CaricaTraduzioniQt(QCoreApplication& app, const QStringList& cartelle = {});

}  // namespace tef
