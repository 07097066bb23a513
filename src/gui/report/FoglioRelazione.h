// The report frame: the printer (or PDF) page in report units, its fonts, pens and texts,
// the page header, the two heading styles and the start of new pages. Every chapter draws
// through it, so the same routine serves the printer, the PDF file and tef-calc.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "report/LogicaStampa.h"

class QPagedPaintDevice;

namespace tef {

namespace ColoriStampa {
const QColor Nero(0, 0, 0);
const QColor Bianco(255, 255, 255);
const QColor Grigio(128, 128, 128);
const QColor Argento(192, 192, 192);
const QColor Rosso(255, 0, 0);
const QColor Verde(0, 128, 0);
const QColor Lime(0, 255, 0);
const QColor Blu(0, 0, 255);
const QColor Marrone(128, 0, 0);  // maroon
const QColor Oliva(128, 128, 0);
const QColor Viola(128, 0, 128);        // purple
const QColor Evidenziato(0, 120, 215);  // the system's highlight colour
const QColor Pieno(220, 254, 180);      // solid polygon
const QColor Trazione(240, 206, 200);   // polygon reacting in tension
const QColor Compresso(160, 208, 232);  // compressed part (SLE)
const QColor Teso(255, 128, 64);        // tensile part of a polygon reacting in tension
const QColor ContornoTeso(255, 94, 94);
const QColor Bullone(240, 160, 100);
}  // namespace ColoriStampa

// What the page header shows.
struct IntestazioneRelazione {
    QString NomeFile;           // the project file, without its folder
    QString Data;               // today's date in the system's short format
    QString CartellaProgramma;  // where "tef-logo.bmp" and "5tef-logo.bmp" are looked for
};

class FoglioRelazione {
public:
    // The painter is already active on the device. The description (already cut to its
    // 255 characters) is printed on the first page; the chapters' pages follow.
    FoglioRelazione(QPagedPaintDevice& dispositivo, QPainter& painter,
                    const IntestazioneRelazione& intestazione, const QString& descrizione);

    float Unita() const { return unita_; }
    Impaginatore& Pagine() { return imp_; }
    QPainter& Painter() { return p_; }

    // Report units to device pixels (truncated toward zero); y includes the shift of the
    // first page's content.
    int X(float x) const { return static_cast<int>(x * unita_); }
    int Y(float y) const { return static_cast<int>((y + imp_.Scostamento()) * unita_); }
    QPoint P(float x, float y) const { return QPoint(X(x), Y(y)); }
    QPointF PF(float x, float y) const {
        return QPointF(x * unita_, (y + imp_.Scostamento()) * unita_);
    }

    // --- texts: font "Arial" (or a metric-compatible sans), "Arial Black" (or a bold sans)
    enum class Stile { Arial, ArialBlack };
    void Carattere(float punti, Stile stile = Stile::Arial);
    float Punti() const { return punti_; }
    void ColoreTesto(const QColor& c) { coloreTesto_ = c; }
    // Text with its top-left corner at (x, y), without background.
    void Scrivi(float x, float y, const QString& t);
    void ScriviDestra(float xDestra, float y, const QString& t);
    // Text turned by 90° (reading upwards) with its bottom-left end at (x, y).
    void ScriviVerticale(float x, float y, const QString& t);
    float LarghezzaTesto(const QString& t) const;  // report units
    float AltezzaRiga() const;                     // report units

    // --- pens, brushes and shapes (widths in report units)
    void Penna(const QColor& c, float spessore = 1, Qt::PenStyle stile = Qt::SolidLine);
    void Pennello(const QBrush& b) { p_.setBrush(b); }
    void Linea(float x1, float y1, float x2, float y2);
    void Rettangolo(float x1, float y1, float x2, float y2);
    void RettangoloArrotondato(float x1, float y1, float x2, float y2, float angolo = 30);
    // Clips to the rectangle until FineRitaglio.
    void Ritaglia(float x1, float y1, float x2, float y2);
    void FineRitaglio();

    // --- the frame
    void IntestazionePagina();
    void TitoloCapitolo(float y, const QString& testo);
    void TitoloParagrafo(float y, const QString& testo);
    // Starts a new page with its header; the chapter continues at yTop (returned).
    float NuovaPagina(float yTop);
    // A chapter or a combination begins with its first element at yPrimo: a new page unless
    // it shares the untouched first page with the description.
    void IniziaBlocco(float yPrimo);
    // Before a block of height h at y: a new page (returning yTop) when it would reach the
    // bottom limit, else y. A block taller than a page needs only its first hMinimo units.
    float Spazio(float y, float h, float yTop, float hMinimo = -1);

    // The first page: header, then the description at (250, 290) in size 10, wrapped
    // within the width of the page; then font size 8.
    void PrimaPagina();

private:
    QFont Font(float punti, Stile stile) const;

    QPagedPaintDevice& disp_;
    QPainter& p_;
    IntestazioneRelazione int_;
    float unita_;
    QStringList righeDescrizione_;
    float passoDescrizione_ = 0;
    Impaginatore imp_;
    float punti_ = 8;
    Stile stile_ = Stile::Arial;
    QColor coloreTesto_ = ColoriStampa::Nero;
};

// Font families of the report: "Arial" where it exists, else a metric-compatible sans
// (Liberation Sans); "Arial Black" where it exists, else a bold sans.
QString FamigliaArial();
QString FamigliaArialBlack();

}  // namespace tef
