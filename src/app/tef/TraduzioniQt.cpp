#include "tef/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tef {

QStringList CartelleTraduzioniQt() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath), "/usr/share/qt6/translations"};
}

QTranslator* CaricaTraduzioniQt(QCoreApplication& app, const QStringList& cartelle) {
    const QStringList dove = cartelle.isEmpty() ? CartelleTraduzioniQt() : cartelle;
    for (const QString& cartella : dove) {
        auto* t = new QTranslator(&app);
        if (t->load("qtbase_it", cartella) && QCoreApplication::installTranslator(t)) return t;
        delete t;
    }
    return nullptr;
}

}  // namespace tef
