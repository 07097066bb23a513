// The calculation report as one print job: the first page with its header and the
// description, then the chapters chosen, in their order. The same routine prints on the
// system printer and writes the PDF file (of the print window and of tef-calc).
#pragma once

#include <QString>

#include "model/Sezione.h"
#include "model/Unita.h"
#include "report/FoglioRelazione.h"
#include "report/LogicaStampa.h"

class QPrinter;

namespace tef {

class Avanzamento;

struct RichiestaRelazione {
    SceltaCapitoli Capitoli;
    QString Descrizione;  // printed on the first page (its first 255 characters)
    IntestazioneRelazione Intestazione;
};

struct EsitoRelazione {
    bool Ok = false;
    int Pagine = 0;
    QString Errore;          // why the job could not start
    bool Annullata = false;  // stopped through its Avanzamento: nothing was printed or written
};

// The header of a report on the project file `nomeFile` (its folder is dropped), dated
// today in the system's short format, with the logos looked for in `cartellaProgramma`.
IntestazioneRelazione IntestazioneOggi(const QString& nomeFile, const QString& cartellaProgramma);

// Prints on a printer already set up (system printer or PDF output). The section is not
// changed: the engine runs on a copy. `av` follows the computations; cancelled, the job is
// aborted.
EsitoRelazione StampaRelazione(QPrinter& stampante, const Sezione& s, const Parametri& par,
                               const RichiestaRelazione& r, Avanzamento* av = nullptr);

// Writes the report to the PDF file `percorso` (A4 portrait) through a temporary file
// renamed over it once complete. Fails, with the reason in Errore and any earlier file
// untouched, when the file cannot be written (a read-only file is refused before anything
// is computed).
EsitoRelazione ScriviRelazionePdf(const QString& percorso, const Sezione& s, const Parametri& par,
                                  const RichiestaRelazione& r, Avanzamento* av = nullptr);

}  // namespace tef
