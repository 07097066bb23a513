#include "editor/PercorsiProgramma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tef {

QString CartellaProgramma() { return QCoreApplication::applicationDirPath(); }

QString CartellaImpostazioni() {
    const QString prog = CartellaProgramma();
    if (QFileInfo(prog).isWritable()) return prog;
    QString conf = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (conf.isEmpty()) conf = QDir::homePath() + "/.config/TefQuorvane";
    QDir().mkpath(conf);
    return conf;
}

QString PercorsoImpostazione(const QString& nome) {
    return QDir(CartellaImpostazioni()).filePath(nome);
}

QString PercorsoDati(const QString& nome) { return QDir(CartellaProgramma()).filePath(nome); }

}  // namespace tef
