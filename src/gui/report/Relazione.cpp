#include "report/Relazione.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "analysis/Dominio.h"
#include "report/Capitoli.h"

namespace tef {

IntestazioneRelazione IntestazioneOggi(const QString& nomeFile, const QString& cartellaProgramma) {
    IntestazioneRelazione i;
    i.NomeFile = QFileInfo(nomeFile).fileName();
    // The report is in Italian whatever the system language: the date as 13/12/2026.
    i.Data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    i.CartellaProgramma = cartellaProgramma;
    return i;
}

EsitoRelazione StampaRelazione(QPrinter& stampante, const Sezione& s, const Parametri& par,
                               const RichiestaRelazione& r) {
    EsitoRelazione e;
    stampante.setDocName(NomeLavoroStampa);
    QPainter p;
    if (!p.begin(&stampante)) {
        e.Errore = "impossibile avviare la stampa";
        return e;
    }
    const QString descrizione =
        QString::fromStdString(TagliaDescrizione(r.Descrizione.toStdString()));
    FoglioRelazione f(stampante, p, r.Intestazione, descrizione);
    f.PrimaPagina();

    Sezione copia = s;
    ContestoRelazione c{copia, par, {}, {}, FiliDisponibili()};
    c.Geo = CalcolaProprietaGeometriche(copia);
    c.P = PoloDi(c.Geo);

    const SceltaCapitoli& k = r.Capitoli;
    if (k.Input) CapitoloInput(f, c);
    if (k.VerSLE) CapitoloSLE(f, c);
    if (k.VerSLU) CapitoloSLU(f, c);
    if (k.VerSint) CapitoloSintesi(f, c);
    if (k.DiagCurv) CapitoloMomentoCurvatura(f, c);
    e.Pagine = f.Pagine().Pagina();
    e.Ok = p.end();
    if (!e.Ok) e.Errore = "stampa non completata";
    return e;
}

EsitoRelazione ScriviRelazionePdf(const QString& percorso, const Sezione& s, const Parametri& par,
                                  const RichiestaRelazione& r) {
    EsitoRelazione e;
    // QPrinter reports an unwritable file only when the painter begins; try it first so
    // that nothing is computed for a file that cannot be written.
    {
        QFile prova(percorso);
        const bool esisteva = prova.exists();
        if (!prova.open(QIODevice::WriteOnly | QIODevice::Append)) {
            e.Errore = "impossibile scrivere il file " + percorso;
            return e;
        }
        prova.close();
        if (!esisteva) prova.remove();
    }
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(percorso);
    stampante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    stampante.setCreator("Tef Quorvane - versione 5.0");
    e = StampaRelazione(stampante, s, par, r);
    if (!e.Ok && e.Errore.isEmpty()) e.Errore = "impossibile scrivere il file " + percorso;
    return e;
}

}  // namespace tef
