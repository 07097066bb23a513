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
    std::string File;          // the section to compute
    bool Json = false;         // --json: the JSON document instead of the table
    bool Globo = false;        // --globo: add the three-dimensional rupture domain
    std::string Parametri;     // --parametri FILE.cpx; empty: Tef-param.cpx beside the program
    std::string Salva;         // --salva PROGETTO.tef: the section written as a TEF_5.0 project
    std::string Dxf;           // --dxf USCITA.dxf: the section exported as a DXF drawing
    float Diametro = 12;       // --diametro D: diameter (mm) of the bars of a .dxf FILE's points
    int Direzioni = 0;         // --direzioni N: 24, 36, 72 or 144; 0: the parameters file's
    std::string Report;        // --report USCITA.pdf: the calculation report as a PDF file
    std::string Capitoli;      // --capitoli input,sle,slu,sintesi,mcurv; empty: like "Tutto"
    std::string Csv;           // --csv CARTELLA: the tables as CSV files in that folder
    bool CsvItaliano = false;  // --csv-italiano: ";" between values and "," as decimal point
    bool Aiuto = false;        // --help
};

// Reads the arguments that follow the program name. False, with the reason in `errore`,
// for a line that cannot be used.
bool LeggiOpzioni(const std::vector<std::string>& argomenti, OpzioniCalc& o, std::string& errore);

// The usage text printed by --help and after a command-line error.
std::string TestoUso();

// Reads the section of o.File: by its extension (any case) a DXF drawing (".dxf", points
// as bars of o.Diametro), a text file (".txt"), otherwise a project of any version.
EsitoFile CaricaSezione(const OpzioniCalc& o, Sezione& s);

struct Esecuzione {
    int Codice = UscitaOk;
    std::string Uscita;  // for standard output (empty unless Codice is UscitaOk)
    std::string Errori;  // for standard error, one line per problem
};

// Runs the command for options already read: loads, writes --salva, --dxf and the --report
// PDF, computes and formats. The program's folder is where the default parameters file and the DXF template
// are looked for.
Esecuzione EseguiCalc(const OpzioniCalc& o, const std::string& cartellaProgramma);

// The whole command as main() runs it: parses, runs, writes standard output and error,
// returns the exit status.
int MainCalc(int argc, char** argv);

}  // namespace tef::cli
