// Where the program keeps its files: read-only data (profile catalogue, DXF template,
// pictures) beside the executable; the settings files ("Tef-param.cpx", "Tef-File.tfx")
// beside the executable when its folder is writable, otherwise in the user's
// configuration folder. Their names are NomeFileParametri and NomeFileRecenti.
#pragma once

#include <QString>

namespace tef {

QString CartellaProgramma();
// Folder of the settings files (created when it is the configuration folder).
QString CartellaImpostazioni();
// Full path of a settings file, of a read-only data file.
QString PercorsoImpostazione(const QString& nome);
QString PercorsoDati(const QString& nome);

}  // namespace tef
