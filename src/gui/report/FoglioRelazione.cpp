/*
 * Puts the report's units, fonts, texts, lines and page frame onto a paged Qt device through one
 * QPainter. Every coordinate is a report unit (2900 across the page), turned into device pixels by
 * the factor unita_ worked out from the device's width. The constructor wraps the optional
 * description once and gives the pager the y where it ends; PrimaPagina draws it, while
 * NuovaPagina and the block and room checks go through the Impaginatore and redraw the page
 * heading. The current size, style and text colour are kept as state, so helpers that change them,
 * such as the titles, set them back afterwards.
 */
#include "report/FoglioRelazione.h"

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>

namespace tef {

namespace {

// Report units per typographic point: a point on an A4 page whose 8.27 inches of width are
// the 2900 units of the report, so that the layout keeps its proportions on any device.
constexpr float UnitaPerPunto = 2900.0f / (8.27f * 72.0f);
// Report units per logo pixel: the logo keeps the size it has on a 600 dpi A4 printer
// (4960 pixels of width, 1.71 pixels per unit), whatever the resolution of the device.
constexpr float UnitaPerPixelLogo = 2900.0f / 4960.0f;
// The description is wrapped to the full printed width between the left and right margins.
constexpr float LarghezzaDescrizione = XDestraStampa - XSinistraStampa;

QString Prima(const QStringList& scelte) {
    // Returns the first candidate that is installed, with the font database's own spelling; an
    // empty string when none is.
    const QStringList famiglie = QFontDatabase::families();
    for (const QString& f : scelte)
        for (const QString& g : famiglie)
            if (g.compare(f, Qt::CaseInsensitive) == 0) return g;
    return QString();
}

// Greedy word wrap within `larghezza` pixels; a word longer than a line is cut.
QStringList AVaCapo(const QString& testo, const QFontMetricsF& fm, qreal larghezza) {
    QStringList righe;
    QString riga;
    const QStringList parole = testo.split(' ');
    for (int k = 0; k < parole.size(); ++k) {
        QString parola = parole[k];
        QString prova = riga.isEmpty() ? parola : riga + ' ' + parola;
        // Words are added while the line still fits; the first word that does not starts a new
        // line.
        if (fm.horizontalAdvance(prova) <= larghezza) {
            riga = prova;
            continue;
        }
        if (!riga.isEmpty()) righe << riga;
        riga.clear();
        // A word wider than the line is cut into pieces that fit (at least one character each),
        // and its last piece starts the next line.
        while (fm.horizontalAdvance(parola) > larghezza && parola.size() > 1) {
            int n = static_cast<int>(parola.size()) - 1;
            while (n > 1 && fm.horizontalAdvance(parola.left(n)) > larghezza) --n;
            righe << parola.left(n);
            parola = parola.mid(n);
        }
        riga = parola;
    }
    if (!riga.isEmpty()) righe << riga;
    return righe;
}

}  // namespace

QString FamigliaArial() {
    // The lookup runs once and is cached in a static; with none of the candidates installed the
    // system's general font is used.
    static const QString f = [] {
        QString g = Prima({"Arial", "Liberation Sans", "Arimo", "Helvetica", "DejaVu Sans"});
        return g.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : g;
    }();
    return f;
}

QString FamigliaArialBlack() {
    static const QString f = [] {
        const QString g = Prima({"Arial Black"});
        // Without Arial Black the regular family is used; Font still asks for the Black weight.
        return g.isEmpty() ? FamigliaArial() : g;
    }();
    return f;
}

FoglioRelazione::FoglioRelazione(QPagedPaintDevice& dispositivo, QPainter& painter,
                                 const IntestazioneRelazione& intestazione,
                                 const QString& descrizione)
    : disp_(dispositivo),
      p_(painter),
      int_(intestazione),
      unita_(UnitaStampa(dispositivo.width())) {
    float fine = 0;
    if (!descrizione.trimmed().isEmpty()) {
        const QFont f = Font(10, Stile::Arial);
        QFontMetricsF fm(f, &dispositivo);
        // The wrap width and the line step are measured in device pixels with the device's own
        // metrics, and the step is kept in report units.
        righeDescrizione_ = AVaCapo(descrizione.simplified(), fm, LarghezzaDescrizione * unita_);
        passoDescrizione_ = static_cast<float>(fm.lineSpacing() / unita_);
        // The description ends one step below its last line; without a description the pager is
        // given 0.
        fine = YDescrizione + passoDescrizione_ * static_cast<float>(righeDescrizione_.size());
    }
    imp_ = Impaginatore(fine);
    p_.setBackgroundMode(Qt::TransparentMode);
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    Carattere(8);
    Penna(ColoriStampa::Nero, 1);
    p_.setBrush(Qt::NoBrush);
}

// ------------------------------------------------------------------ texts

QFont FoglioRelazione::Font(float punti, Stile stile) const {
    QFont f(stile == Stile::ArialBlack ? FamigliaArialBlack() : FamigliaArial());
    if (stile == Stile::ArialBlack) f.setWeight(QFont::Black);
    // Example: 8 points are 8 × 4.87 ≈ 39 units; at 1.71 pixels per unit that is a pixel size of
    // 67. The size is never below 1 pixel.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punti * UnitaPerPunto * unita_))));
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

void FoglioRelazione::Carattere(float punti, Stile stile) {
    punti_ = punti;
    stile_ = stile;
    p_.setFont(Font(punti, stile));
}

void FoglioRelazione::Scrivi(float x, float y, const QString& t) {
    const QPen penna = p_.pen();
    p_.setPen(coloreTesto_);
    // The y given is the top of the text: the ascent is added to reach the baseline, and the point
    // is truncated to whole pixels.
    const QFontMetricsF fm(p_.font(), p_.device());
    const QPointF a = PF(x, y);
    p_.drawText(QPointF(std::trunc(a.x()), std::trunc(a.y()) + fm.ascent()), t);
    // Only the text colour is used for writing; the caller's pen is put back afterwards.
    p_.setPen(penna);
}

void FoglioRelazione::ScriviDestra(float xDestra, float y, const QString& t) {
    // The right edge is reached by measuring the text in the current font, so the font must be set
    // before the call.
    Scrivi(xDestra - LarghezzaTesto(t), y, t);
}

void FoglioRelazione::ScriviVerticale(float x, float y, const QString& t) {
    const QPen penna = p_.pen();
    p_.setPen(coloreTesto_);
    p_.save();
    p_.translate(PF(x, y));
    // Rotated by -90 degrees, the text reads upward from (x, y), with its top edge on x.
    p_.rotate(-90);
    const QFontMetricsF fm(p_.font(), p_.device());
    p_.drawText(QPointF(0, fm.ascent()), t);
    p_.restore();
    p_.setPen(penna);
}

float FoglioRelazione::LarghezzaTesto(const QString& t) const {
    const QFontMetricsF fm(p_.font(), p_.device());
    // Widths and heights are measured in device pixels and divided by unita_ to give report units.
    return static_cast<float>(fm.horizontalAdvance(t) / unita_);
}

float FoglioRelazione::AltezzaRiga() const {
    const QFontMetricsF fm(p_.font(), p_.device());
    return static_cast<float>(fm.height() / unita_);
}

// ------------------------------------------------------------------ shapes

void FoglioRelazione::Penna(const QColor& c, float spessore, Qt::PenStyle stile) {
    QPen pen(c);
    // Widths below half a unit are raised to half a unit.
    pen.setWidthF(std::max(0.5f, spessore) * unita_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (stile == Qt::DotLine) {
        // Dots of about 1.5 units, 3 units apart, whatever the pen's width.
        const qreal w = std::max(0.5f, spessore);
        // Qt counts a dash pattern in pen widths, so dividing by the width gives dots 1.5 units
        // long with 3-unit gaps at any width; the flat cap keeps the dots at that length.
        pen.setDashPattern({1.5 / w, 3.0 / w});
    } else {
        pen.setStyle(stile);
    }
    p_.setPen(pen);
}

void FoglioRelazione::Linea(float x1, float y1, float x2, float y2) {
    p_.drawLine(P(x1, y1), P(x2, y2));
}

void FoglioRelazione::Rettangolo(float x1, float y1, float x2, float y2) {
    p_.drawRect(QRect(P(x1, y1), P(x2, y2)));
}

void FoglioRelazione::RettangoloArrotondato(float x1, float y1, float x2, float y2, float angolo) {
    // The corner radius is half of `angolo`, in device pixels.
    const qreal r = angolo / 2 * unita_;
    p_.drawRoundedRect(QRectF(P(x1, y1), P(x2, y2)), r, r);
}

void FoglioRelazione::Ritaglia(float x1, float y1, float x2, float y2) {
    p_.setClipRect(QRect(P(x1, y1), P(x2, y2)));
}

void FoglioRelazione::FineRitaglio() { p_.setClipping(false); }

// ------------------------------------------------------------------ the frame

void FoglioRelazione::IntestazionePagina() {
    const QDir cartella(int_.CartellaProgramma);
    // The logo is drawn only when a program folder is set and the image loads; its size follows
    // the logo's pixels, not the device resolution.
    if (!int_.CartellaProgramma.isEmpty() && QFileInfo::exists(cartella.filePath("tef-logo.bmp"))) {
        const QImage logo(cartella.filePath("5tef-logo.bmp"));
        if (!logo.isNull()) {
            const QPointF a = PF(XSinistraStampa, 100);
            const qreal scala = UnitaPerPixelLogo * unita_;
            p_.drawImage(QRectF(a.x(), a.y(), logo.width() * scala, logo.height() * scala), logo);
        }
    }
    ColoreTesto(ColoriStampa::Nero);
    Carattere(10);
    // The file name and the date are right-aligned at the right margin, in size 10; the size is 8
    // again afterwards.
    ScriviDestra(XDestraStampa, 100, int_.NomeFile);
    ScriviDestra(XDestraStampa, 170, int_.Data);
    Carattere(8);
}

void FoglioRelazione::TitoloCapitolo(float y, const QString& testo) {
    Penna(ColoriStampa::Bianco, 1);
    // A grey bar 60 units high with a white outline; the title is written in the Black style at
    // the current size.
    p_.setBrush(ColoriStampa::Grigio);
    Rettangolo(XSinistraStampa, y, XDestraStampa, y + 60);
    Carattere(punti_, Stile::ArialBlack);
    ColoreTesto(ColoriStampa::Bianco);
    // The text is centred in the bar's 60 units.
    Scrivi(270, y + std::max(0.0f, (60 - AltezzaRiga()) / 2), testo);
    Penna(ColoriStampa::Nero, 6);
    Linea(XSinistraStampa, y + 60, XDestraStampa, y + 60);
    Penna(ColoriStampa::Nero, 3);
    p_.setBrush(Qt::NoBrush);
    ColoreTesto(ColoriStampa::Nero);
    // The regular style is set again at the same size, with a black pen of width 3, no brush and
    // black text.
    Carattere(punti_, Stile::Arial);
}

void FoglioRelazione::TitoloParagrafo(float y, const QString& testo) {
    Penna(ColoriStampa::Bianco, 1);
    p_.setBrush(ColoriStampa::Argento);
    // A silver band from 8 units above y to 49 below it, closed by a black line at y + 50.
    Rettangolo(XSinistraStampa, y - 8, XDestraStampa, y + 49);
    Carattere(punti_, Stile::Arial);
    ColoreTesto(ColoriStampa::Nero);
    Scrivi(270, y + std::max(0.0f, (41 - AltezzaRiga()) / 2), testo);
    Penna(ColoriStampa::Nero, 3);
    Linea(XSinistraStampa, y + 50, XDestraStampa, y + 50);
    p_.setBrush(Qt::NoBrush);
}

float FoglioRelazione::NuovaPagina(float yTop) {
    // Clipping is ended first, so the new page's heading is not cut by a clip set on the page
    // before.
    FineRitaglio();
    disp_.newPage();
    imp_.NuovaPagina();
    const float punti = punti_;
    IntestazionePagina();
    // The page heading leaves size 8 set, so the size in use before the break is restored.
    Carattere(punti);
    return yTop;
}

void FoglioRelazione::IniziaBlocco(float yPrimo) {
    // The pager decides whether the block starts on a new page; if it does, the block starts at
    // yPrimo there.
    if (imp_.IniziaBlocco(yPrimo)) NuovaPagina(yPrimo);
}

float FoglioRelazione::Spazio(float y, float h, float yTop, float hMinimo) {
    // Returns y when the pager finds room for h, else starts a page and returns yTop.
    return imp_.DaSpostare(y, h, yTop, hMinimo) ? NuovaPagina(yTop) : y;
}

void FoglioRelazione::PrimaPagina() {
    IntestazionePagina();
    if (!righeDescrizione_.isEmpty()) {
        Carattere(10);
        // The lines are written at the step worked out in the constructor, from YDescrizione down.
        for (int k = 0; k < righeDescrizione_.size(); ++k)
            Scrivi(XSinistraStampa, YDescrizione + passoDescrizione_ * static_cast<float>(k),
                   righeDescrizione_[k]);
    }
    Carattere(8);
}

}  // namespace tef
