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

struct RichiestaRelazione {
    SceltaCapitoli Capitoli;
    QString Descrizione;  // printed on the first page (its first 255 characters)
    IntestazioneRelazione Intestazione;
};

struct EsitoRelazione {
    bool Ok = false;
    int Pagine = 0;
    QString Errore;  // why the job could not start
};

// The header of a report on the project file `nomeFile` (its folder is dropped), dated
// today in the system's short format, with the logos looked for in `cartellaProgramma`.
IntestazioneRelazione IntestazioneOggi(const QString& nomeFile, const QString& cartellaProgramma);

// Prints on a printer already set up (system printer or PDF output). The section is not
// changed: the engine runs on a copy.
EsitoRelazione StampaRelazione(QPrinter& stampante, const Sezione& s, const Parametri& par,
                               const RichiestaRelazione& r);

// Writes the report to the PDF file `percorso` (A4 portrait). Fails, with nothing printed,
// when the file cannot be written.
EsitoRelazione ScriviRelazionePdf(const QString& percorso, const Sezione& s, const Parametri& par,
                                  const RichiestaRelazione& r);

}  // namespace tef
