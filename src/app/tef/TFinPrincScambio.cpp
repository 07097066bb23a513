// The main window's DXF and text exchange: "Importa DXF" (also "Importa da file DXF" on the
// polygons tab), "Esporta DXF" and "Importa TXT". The readers fill a fresh section and the
// window's section is replaced only when the whole file was read.
#include <cmath>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "editor/TestoQt.h"
#include "model/ImportaTesto.h"
#include "model/Numeri.h"
#include "model/ScambioDxf.h"
#include "tef/TFinPrinc.h"

namespace tef {

namespace {

const char* const FiltroDxf = "File di disegno (*.dxf);;Tutti i file (*.*)";
const char* const FiltroTxt = "File di Testo (*.txt);;Tutti i file (*.*)";

}  // namespace

void TFinPrinc::SostituitoDaImportazione() {
    // No undo record may address the entities of the section that was replaced.
    SostituitoModello();
    pila_.AvanzaGruppo();
    sez_.Modificato = 1;
    AbilitaComandi();
    macchina_.Esegui("SpZoomTutto");
    FormPaint();
}

void TFinPrinc::ImportaDXF() {
    // The points of the drawing become bars of the default diameter.
    const QString testoDiametro = DiamArm->currentText().trimmed();
    float diametro = 0;
    if (!LeggiRealeEsatto(PuntoDecimale(testoDiametro.toStdString()), diametro) ||
        !(diametro > 0) || !std::isfinite(0.007854f * diametro * diametro)) {
        ui_->Messaggio(this, QString("Diametro armature non valido: \"%1\"").arg(testoDiametro),
                       Icona::Errore);
        return;
    }
    if (sez_.Modificato && ChiediSalvataggio() == Risposta::Annulla) return;
    const QString percorso = ui_->ApriFileImporta(this, "Importa sezione da file .DXF",
                                                  cartellaUltima_, FiltroDxf, "dxf");
    if (percorso.isEmpty()) return;
    const EsitoFile e = tef::ImportaDXF(percorso.toStdString(), diametro, sez_);
    if (!e.Ok) {
        ui_->Messaggio(this, Q(e.Messaggio.empty() ? MsgFileNonEsistente : e.Messaggio),
                       Icona::Errore);
        return;
    }
    // The drawing is a new section, not the project that was open: "Salva" asks for a name
    // and never writes over the file of the section that was replaced.
    sez_.NomeFile = "Nuovo.tef";
    setWindowTitle("Quorvane 5.0 - [Nuovo.tef]");
    SostituitoDaImportazione();
}

void TFinPrinc::EsportaDXF() {
    const std::string uscita = PercorsoDXF(sez_.NomeFile);
    const QString modello = QDir(cartellaDati_).filePath(NomeModelloDxf);
    const EsitoFile e = tef::EsportaDXF(sez_, modello.toStdString(), uscita);
    if (!e.Ok) {
        ui_->Messaggio(this,
                       e.Messaggio.empty()
                           ? QString("Impossibile scrivere il file %1").arg(Q(uscita))
                           : Q(e.Messaggio),
                       Icona::Errore);
        return;
    }
    const QString scritto = QFileInfo(Q(uscita)).absoluteFilePath();
    if (!ui_->ApriConApplicazione(scritto))
        ui_->Messaggio(this,
                       QString("File %1 scritto.\nNessuna applicazione associata ai file .dxf "
                               "ha potuto aprirlo.")
                           .arg(scritto),
                       Icona::Informazione);
}

void TFinPrinc::ImportaTXT() {
    if (sez_.Modificato && ChiediSalvataggio() == Risposta::Annulla) return;
    const QString percorso =
        ui_->ApriFileImporta(this, QString(), cartellaUltima_, FiltroTxt, "txt");
    if (percorso.isEmpty()) return;
    cartellaUltima_ = QFileInfo(percorso).absolutePath();
    const EsitoFile e = tef::ImportaTXT(percorso.toStdString(), sez_);
    if (!e.Ok) {
        ui_->Messaggio(this, Q(e.Messaggio.empty() ? MsgFileNonEsistente : e.Messaggio),
                       Icona::Errore);
        return;
    }
    // The reader names the section "Nuovo.tef": "Salva" asks for a name.
    setWindowTitle("Quorvane 5.0 - [Nuovo.tef]");
    SostituitoDaImportazione();
}

}  // namespace tef
