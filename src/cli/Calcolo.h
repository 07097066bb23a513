// tef-calc: the headless calculation command. One options record, one parser, one run.
#pragma once

#include <string>
#include <vector>

#include "model/Progetto.h"
#include "model/Sezione.h"

namespace tef::cli {

enum CodiceUscita {
    UscitaOk = 0,
    UscitaRigaComando = 2,  // a command line that cannot be used (usage on standard error)
    UscitaIngresso = 3,     // an input file that cannot be read
    UscitaScrittura = 4,    // an output that cannot be written
};

// Every option of the command line. Adding an option takes a field here, a row in the
// option table of Calcolo.cpp (its name, whether it takes a value, what it sets, its line
// of the usage text) and, when it does something, its step in EseguiCalc.
struct OpzioniCalc {
    std::string File;        // the section to compute
    bool Json = false;       // --json: the JSON document instead of the table
    bool Globo = false;      // --globo: add the three-dimensional rupture domain
    std::string Parametri;   // --parametri FILE.cpx; empty: Tef-param.cpx beside the program
    bool Aiuto = false;      // --help
};

// Reads the arguments that follow the program name. False, with the reason in `errore`,
// for a line that cannot be used.
bool LeggiOpzioni(const std::vector<std::string>& argomenti, OpzioniCalc& o,
                  std::string& errore);

// The usage text printed by --help and after a command-line error.
std::string TestoUso();

// Reads the section of o.File (a project of any version). The file-name checks of the
// import formats go here too.
EsitoFile CaricaSezione(const OpzioniCalc& o, Sezione& s);

struct Esecuzione {
    int Codice = UscitaOk;
    std::string Uscita;  // for standard output (empty unless Codice is UscitaOk)
    std::string Errori;  // for standard error, one line per problem
};

// Runs the command for options already read: loads, computes and formats. The program's
// folder is where the default parameters file is looked for.
Esecuzione EseguiCalc(const OpzioniCalc& o, const std::string& cartellaProgramma);

// The whole command as main() runs it: parses, runs, writes standard output and error,
// returns the exit status.
int MainCalc(int argc, char** argv);

}  // namespace tef::cli
