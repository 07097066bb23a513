/*
 * Turns a small TeX-like markup into formulas drawn with QPainter, and supplies the markup for
 * each concrete constitutive law. Lettore parses one line into a tree of Scatola boxes. Misura
 * computes each box's width and its heights above and below the baseline, and Disegna draws the
 * tree from those sizes. Misura must therefore run on a tree at the same pixel size before
 * Disegna. DisegnaFormula parses the lines, shrinks the size until all of them fit the area, and
 * draws them stacked and vertically centred.
 */
#include "editor/FormuleLegami.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tef {

namespace {

// A laid-out piece of formula: width, height above and below the baseline.
struct Scatola {
    // Riga lays out its children side by side. Frazione holds exactly two children (numerator,
    // then denominator), while Apice, Pedice and Radice hold exactly one. Testo has no children
    // and draws testo.
    enum Tipo { Testo, Riga, Frazione, Apice, Pedice, Radice } tipo = Riga;
    QString testo;
    bool corsivo = false;
    double scala = 1;  // size relative to the main text
    std::vector<std::unique_ptr<Scatola>> figli;
    // These sizes are in pixels and are written by Misura; Disegna reads them, so they must come
    // from the same pixel size.
    double largo = 0, sopra = 0, sotto = 0;
};

using Ptr = std::unique_ptr<Scatola>;

// ---- markup reader

class Lettore {
public:
    explicit Lettore(const QString& s) : s_(s) {}

    // Reads from i_ to the end of the string, or with fineGraffa to the matching '}', which it
    // consumes. Letters gather into italic runs and other characters into upright runs, and each
    // change of kind closes the current run. For example, "x = 2" gives italic "x" followed by
    // upright " = 2".
    Ptr Sequenza(double scala, bool fineGraffa) {
        auto riga = std::make_unique<Scatola>();
        riga->tipo = Scatola::Riga;
        riga->scala = scala;
        QString corrente;
        bool corsivoCorrente = false;
        auto chiudiTesto = [&] {
            if (corrente.isEmpty()) return;
            auto t = std::make_unique<Scatola>();
            t->tipo = Scatola::Testo;
            t->testo = corrente;
            t->corsivo = corsivoCorrente;
            t->scala = scala;
            riga->figli.push_back(std::move(t));
            corrente.clear();
        };
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            // Outside a group a '}' is not special: it falls through and is kept as upright text.
            if (c == '}' && fineGraffa) {
                ++i_;
                break;
            }
            if (c == '\\') {
                chiudiTesto();
                const QString comando = Comando();
                // An unknown command is dropped and adds nothing. Only letters form the name, and
                // whatever follows it is read as ordinary text.
                if (comando == "frac") {
                    auto f = std::make_unique<Scatola>();
                    f->tipo = Scatola::Frazione;
                    f->scala = scala;
                    // The numerator and then the denominator, each a braced group or a single
                    // character, both at the fraction's own scale.
                    f->figli.push_back(Gruppo(scala));
                    f->figli.push_back(Gruppo(scala));
                    riga->figli.push_back(std::move(f));
                } else if (comando == "sqrt") {
                    auto r = std::make_unique<Scatola>();
                    r->tipo = Scatola::Radice;
                    r->scala = scala;
                    r->figli.push_back(Gruppo(scala));
                    riga->figli.push_back(std::move(r));
                } else if (comando == "r") {
                    auto t = std::make_unique<Scatola>();
                    t->tipo = Scatola::Testo;
                    t->scala = scala;
                    t->testo = Letterale();
                    riga->figli.push_back(std::move(t));
                }
                continue;
            }
            if (c == '^' || c == '_') {
                chiudiTesto();
                ++i_;
                auto a = std::make_unique<Scatola>();
                a->tipo = c == '^' ? Scatola::Apice : Scatola::Pedice;
                a->scala = scala;
                // Scripts are read at 70% of the current scale, so nesting shrinks them again: in
                // x^{a^{b}}, b is drawn at 0.49.
                a->figli.push_back(Gruppo(scala * 0.7));
                riga->figli.push_back(std::move(a));
                continue;
            }
            // Only letters are italic; digits, spaces, Greek symbols that are not letters, and
            // operators stay upright.
            const bool corsivo = c.isLetter();
            if (corsivo != corsivoCorrente) {
                chiudiTesto();
                corsivoCorrente = corsivo;
            }
            corrente += c;
            ++i_;
        }
        chiudiTesto();
        return riga;
    }

private:
    QString Comando() {
        ++i_;  // backslash
        QString n;
        while (i_ < s_.size() && s_[i_].isLetter()) n += s_[i_++];
        return n;
    }
    // "{...}" as a sequence, or the single next character.
    Ptr Gruppo(double scala) {
        if (i_ < s_.size() && s_[i_] == '{') {
            ++i_;
            return Sequenza(scala, true);
        }
        const int inizio = i_;
        if (i_ < s_.size()) ++i_;
        Lettore l(s_.mid(inizio, i_ - inizio));
        return l.Sequenza(scala, false);
    }
    // With no '{' next, nothing is consumed and the result is empty. A missing '}' takes the rest
    // of the line.
    QString Letterale() {
        QString t;
        if (i_ < s_.size() && s_[i_] == '{') {
            ++i_;
            while (i_ < s_.size() && s_[i_] != '}') t += s_[i_++];
            if (i_ < s_.size()) ++i_;
        }
        return t;
    }

    QString s_;
    int i_ = 0;
};

// ---- layout and drawing

QFont Carattere(double pixel, bool corsivo) {
    QFont f("DejaVu Serif");
    f.setStyleHint(QFont::Serif);
    // The size is rounded to the nearest pixel and never drops below 6.
    f.setPixelSize(std::max(6, static_cast<int>(pixel + 0.5)));
    f.setItalic(corsivo);
    return f;
}

// Each box scales the base pixel by its own scala. Children are measured with the same base pixel
// and apply their own scala, so scales do not compound here; they are already products from
// parsing.
void Misura(Scatola& b, double pixel) {
    const double px = pixel * b.scala;
    switch (b.tipo) {
    case Scatola::Testo: {
        QFontMetricsF fm(Carattere(px, b.corsivo));
        // Italic runs are widened by 6% of the size. Only 85% of the ascent counts as height above
        // the baseline.
        b.largo = fm.horizontalAdvance(b.testo) + (b.corsivo ? px * 0.06 : 0);
        b.sopra = fm.ascent() * 0.85;
        b.sotto = fm.descent();
        break;
    }
    case Scatola::Riga: {
        b.largo = b.sopra = b.sotto = 0;
        for (auto& f : b.figli) {
            Misura(*f, pixel);
            b.largo += f->largo;
            b.sopra = std::max(b.sopra, f->sopra);
            b.sotto = std::max(b.sotto, f->sotto);
        }
        // An empty row still claims 0.7 of the size above the baseline, so an empty group keeps
        // some height.
        if (b.figli.empty()) b.sopra = px * 0.7;
        break;
    }
    case Scatola::Frazione: {
        Scatola& n = *b.figli[0];
        Scatola& d = *b.figli[1];
        Misura(n, pixel);
        Misura(d, pixel);
        // The bar sits 0.3 of the size above the baseline, with a gap of 0.12 on each side. At px
        // 20, with numerator sopra 14 and sotto 4, b.sopra = 6 + 2.4 + 4 + 14 = 26.4.
        const double asse = px * 0.3;  // the bar's height over the baseline
        b.largo = std::max(n.largo, d.largo) + px * 0.5;
        b.sopra = asse + px * 0.12 + n.sotto + n.sopra;
        // The part of the fraction above the baseline is subtracted, because the denominator hangs
        // from the bar, not from the baseline.
        b.sotto = -asse + px * 0.12 + d.sopra + d.sotto;
        break;
    }
    case Scatola::Apice: {
        Scatola& e = *b.figli[0];
        Misura(e, pixel);
        b.largo = e.largo + px * 0.05;
        // The 0.42 raise must match the shift Disegna uses. A superscript adds nothing below the
        // line.
        b.sopra = px * 0.42 + e.sopra;
        b.sotto = 0;
        break;
    }
    case Scatola::Pedice: {
        Scatola& e = *b.figli[0];
        Misura(e, pixel);
        b.largo = e.largo + px * 0.05;
        b.sopra = 0;
        // The 0.22 drop must match the shift Disegna uses. A subscript adds nothing above the
        // line.
        b.sotto = px * 0.22 + e.sotto;
        break;
    }
    case Scatola::Radice: {
        Scatola& e = *b.figli[0];
        Misura(e, pixel);
        // The box reserves 0.75 of the size at the left for the radical sign, and Disegna starts
        // the content at 0.7.
        b.largo = e.largo + px * 0.75;
        b.sopra = e.sopra + px * 0.2;
        b.sotto = e.sotto;
        break;
    }
    }
}

// Uses the largo, sopra and sotto that Misura set at the same pixel. x is the left edge and base
// the baseline, with y growing downward.
void Disegna(QPainter& p, const Scatola& b, double pixel, double x, double base) {
    const double px = pixel * b.scala;
    switch (b.tipo) {
    case Scatola::Testo:
        p.setFont(Carattere(px, b.corsivo));
        p.drawText(QPointF(x, base), b.testo);
        break;
    case Scatola::Riga:
        for (const auto& f : b.figli) {
            Disegna(p, *f, pixel, x, base);
            x += f->largo;
        }
        break;
    case Scatola::Frazione: {
        const Scatola& n = *b.figli[0];
        const Scatola& d = *b.figli[1];
        const double asse = base - px * 0.3;
        // Both parts are centred in the fraction's width. The numerator's descent ends 0.12 above
        // the bar, and the denominator's ascent starts 0.12 below it.
        Disegna(p, n, pixel, x + (b.largo - n.largo) / 2, asse - px * 0.12 - n.sotto);
        Disegna(p, d, pixel, x + (b.largo - d.largo) / 2, asse + px * 0.12 + d.sopra);
        p.save();
        // The line width scales with the size, is at least one pixel, and takes the current pen's
        // colour. save and restore keep the caller's pen.
        p.setPen(QPen(p.pen().color(), std::max(1.0, px / 16)));
        p.drawLine(QPointF(x + px * 0.1, asse), QPointF(x + b.largo - px * 0.1, asse));
        p.restore();
        break;
    }
    case Scatola::Apice: Disegna(p, *b.figli[0], pixel, x + px * 0.03, base - px * 0.42); break;
    case Scatola::Pedice: Disegna(p, *b.figli[0], pixel, x + px * 0.03, base + px * 0.22); break;
    case Scatola::Radice: {
        const Scatola& e = *b.figli[0];
        const double alto = base - e.sopra - px * 0.1;
        const double basso = base + e.sotto;
        QPainterPath segno;
        // The sign is drawn as a short rising tick, a stroke down to the bottom of the content, a
        // stroke up to above it, and then the overbar across the full width.
        segno.moveTo(x + px * 0.05, base - px * 0.3);
        segno.lineTo(x + px * 0.2, base - px * 0.38);
        segno.lineTo(x + px * 0.4, basso);
        segno.lineTo(x + px * 0.62, alto);
        segno.lineTo(x + b.largo, alto);
        p.save();
        p.setPen(QPen(p.pen().color(), std::max(1.0, px / 16)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(segno);
        p.restore();
        Disegna(p, e, pixel, x + px * 0.7, base);
        break;
    }
    }
}

}  // namespace

// Returns the lines of the formula for law index legame, 0 to 7; any other index gives an empty
// list, which DisegnaFormula draws as nothing. The last line of each law defines x, and laws 3 to
// 7 add the MPa note.
QStringList FormulaLegame(int legame) {
    const QString x = "x = \\frac{ε_{c}}{ε_{c0}}";
    // \r keeps the parentheses and the words upright, where the reader would otherwise set the
    // words in italic.
    const QString mpa = "\\r{(}f_{d}\\r{ in MPa)}";
    switch (legame) {
    case 0:
        return {"σ_{c} = f_{d} (2x − x^{2})      \\r{per}  0 ≤ ε_{c} < ε_{c0}",
                "σ_{c} = f_{d}      \\r{per}  ε_{c0} ≤ ε_{c} ≤ ε_{cu}", x};
    case 1: return {"σ_{c} = f_{d} \\frac{2x}{1 + x^{2}}", x};
    case 2: return {"σ_{c} = f_{d} \\frac{3x}{2 + x^{3}}", x};
    case 3:
        return {"σ_{c} = f_{d} \\frac{A x + (D − 1) x^{2}}{1 + (A − 2) x + D x^{2}}",
                "A = \\frac{E_{c} ε_{c0}}{f_{d}}     E_{c} = \\frac{2 f_{d}}{ε_{c0}}     D = 0.8 − "
                "0.0007 f_{d}",
                x + "      " + mpa};
    case 4:
        return {
            "σ_{c} = f_{d} \\frac{n x}{x^{n} + n − 1}      n = \\frac{E_{c}}{E_{c} − E_{\\r{sec}}}",
            "E_{c} = 22000 (\\frac{f_{\\r{cm}}}{10})^{0.3}     f_{\\r{cm}} = \\frac{1.5 "
            "f_{d}}{0.85} + 8     "
            "E_{\\r{sec}} = \\frac{f_{d}}{ε_{c0}}",
            x + "      " + mpa};
    case 5:
        return {"σ_{c} = f_{d} \\frac{β x}{x^{β} + β − 1}", "β = (\\frac{f_{d}}{32.4})^{3} + 1.55",
                x + "      " + mpa};
    case 6:
        return {"σ_{c} = f_{d} \\frac{n x}{n − 1 + x^{n k}}      n = 0.8 + \\frac{f_{d}}{17}",
                "k = 1  \\r{per}  ε_{c} ≤ ε_{c0}      k = 0.67 + \\frac{f_{d}}{64}  \\r{per}  "
                "ε_{c} > ε_{c0}",
                x + "      " + mpa};
    case 7:
        return {"σ_{c} = f_{d} (2x − x^{2})      \\r{per}  ε_{c} ≤ ε_{c0}",
                "σ_{c} = f_{d} \\frac{r x}{x^{r} + r − 1}      \\r{per}  ε_{c} > ε_{c0}",
                "r = \\frac{E_{c}}{E_{c} − E_{\\r{sec}}}     E_{c} = 5000 \\sqrt{f_{d}}     "
                "E_{\\r{sec}} = \\frac{f_{d}}{ε_{c0}}",
                x + "      " + mpa};
    default: return {};
    }
}

void DisegnaFormula(QPainter& p, const QRectF& area, const QStringList& righe, int pixel) {
    if (righe.isEmpty()) return;
    std::vector<Ptr> scatole;
    for (const QString& r : righe) {
        Lettore l(r);
        scatole.push_back(l.Sequenza(1.0, false));
    }
    // The largest size (at most `pixel`) at which every line fits the area.
    double dim = pixel;
    double largo = 0, alto = 0;
    const double interlinea = 0.45;
    for (int prova = 0; prova < 12; ++prova) {
        largo = alto = 0;
        for (auto& s : scatole) {
            Misura(*s, dim);
            largo = std::max(largo, s->largo);
            alto += s->sopra + s->sotto;
        }
        // Lines are separated by gaps of 0.45 of the size, with none after the last line.
        alto += interlinea * dim * (static_cast<double>(scatole.size()) - 1);
        if (largo <= area.width() && alto <= area.height()) break;
        dim *= std::min(area.width() / largo, area.height() / alto) * 0.98;
        if (dim < 7) {
            dim = 7;
            for (auto& s : scatole) Misura(*s, dim);
            break;
        }
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The block is centred vertically when it fits and top-aligned otherwise. Every line starts at
    // area.left().
    double y = area.top() + std::max(0.0, (area.height() - alto) / 2);
    for (const auto& s : scatole) {
        // Each line's baseline sits its own sopra below the running y, and the next line starts
        // after its sotto plus the gap.
        y += s->sopra;
        Disegna(p, *s, dim, area.left(), y);
        y += s->sotto + interlinea * dim;
    }
    p.restore();
}

}  // namespace tef
