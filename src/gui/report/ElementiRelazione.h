// Pieces that several chapters of the report draw: the section in a frame, the sign
// conventions of the actions, the tables of numbered entries in groups, the sketch of a
// material law and the small picture of one polygon.
#pragma once

#include <array>

#include <QColor>
#include <QString>
#include <vector>

#include "model/Sezione.h"
#include "report/FoglioRelazione.h"
#include "report/LogicaStampa.h"

namespace tef {

// The section through the editor's drawing (polygons filled by kind, voids white, bars,
// bolts, axes), at the scale d of the report. Frozen bars and bolts are left out; selections
// and rigid links are not drawn. `poligoni` and `acciai` choose what is drawn, so that a
// chapter can lay its own shapes between the polygons and the steels.
void DisegnaSezioneStampa(FoglioRelazione& f, const Sezione& s, const ScalaDisegno& d,
                          bool poligoni = true, bool acciai = true);

// Radius in report units of the disc of a bar as the section drawing shows it: the bar's own
// size, at least 8 units.
float RaggioBarra(const ScalaDisegno& d, float diametro);

// Labels placed on a drawing without covering each other: a label whose box would overlap
// one already placed is left out.
class EtichetteSenzaSovrapposizioni {
public:
    // True (and the box is taken) when the box (report units) is free.
    bool Prendi(float x, float y, float larghezza, float altezza);
    // The y nearest to y (moving by whole heights, down first) where the box is free; the
    // box is taken there. After a few tries y itself is taken.
    float Sposta(float x, float y, float larghezza, float altezza);

private:
    std::vector<std::array<float, 4>> prese_;
};

// The dotted grid of the input drawing: lines on the multiples of `passo` cm inside the
// rectangle (x1, y1)-(x2, y2); the step grows tenfold while lines would fall closer than
// 15 units.
void GrigliaStampa(FoglioRelazione& f, const ScalaDisegno& d, float passo, float x1, float y1,
                   float x2, float y2);

// The twelve lines of the sign conventions at x, font size 6, from y = 690 to 1170.
void ScriviConvenzioni(FoglioRelazione& f, float x);

// The box column of the actions of a combination, x 1950 … 2500: the silver heading
// `titolo` (400 … 450), N, Mx and My in font size `punti` (450 … 675) and the sign
// conventions below them, the white box closed at yFine.
void BoxSollecitazioni(FoglioRelazione& f, const QString& titolo, const Parametri& par,
                       const Combinazione& c, float yFine, float punti);
// A silver heading band of the box column from y to y + 50 with its text at (1970, y + 4).
void IntestazioneBox(FoglioRelazione& f, float y, const QString& titolo);
// The results' box of a combination's page under BoxSollecitazioni closed at 1220: its
// heading `titolo` at 1220 and the white box 1270 … yFine, in font size 8.
void BoxRisultati(FoglioRelazione& f, const QString& titolo, float yFine);

// The geometric properties of a section (the homogenised one, or the part that reacts) in
// the lines y + 120 … y + 320 under its title: centroid and area, moments of inertia, the
// principal axes' angle and moments, the radii of gyration and the load pole.
struct ValoriGeometrici {
    float Xg = 0, Yg = 0, Area = 0;
    float Jx = 0, Jy = 0, Jxy = 0;
    float Alfa = 0, Ja = 0, Jb = 0;
    float Ra = 0, Rb = 0;
    float Xs = 0, Ys = 0;  // the load pole
};
void ScriviValoriGeometrici(FoglioRelazione& f, const Parametri& par, const ValoriGeometrici& g,
                            float y);

// A table of numbered entries, several entries to a row, under a silver heading band; it
// continues on new pages (with its band) when it would pass the bottom of the page.
struct SchemaTabella {
    std::vector<float> Spesse;   // thick vertical lines (pen 2), x
    std::vector<float> Sottili;  // thin vertical lines (pen 1), x
    int Gruppi = 5;              // entries to a row
    // Right edge of value c (0 = the number) of group g.
    std::vector<std::vector<float>> Destra;
    std::vector<std::pair<float, QString>> Intestazioni;  // heading texts at (x, band + 10)
    float HBanda = 50, HRiga = 35;
    // When set, the number is written in black from this x (left-aligned) instead of green
    // right-aligned at Destra[g][0].
    float NumeroDa = 0;
};
struct VoceTabella {
    std::vector<QString> Valori;  // [0] the number (green), then the values (black)
};
// Draws the table from y; new pages continue at yTop. Returns the top of its last row.
float DisegnaTabella(FoglioRelazione& f, const SchemaTabella& t, const std::vector<VoceTabella>& v,
                     float y, float yTop);

// The legend of a chapter's symbols at x = 250 from y, one line every `passo` units, in the
// current colour and font size 6; it moves to a new page (continuing at yTop) when it would
// pass the bottom of the page. Returns the y below it.
float LegendaSimboli(FoglioRelazione& f, const std::vector<QString>& righe, float y, float yTop,
                     float passo = 40);

// Sketch of a stress–strain law in a rounded frame: laws 0 … 7 by their own curve up to
// epsu, law 8 elastic-perfectly plastic with its hardening; labels "fyd", "ec0", "ecu".
void SchizzoLegame(FoglioRelazione& f, float x1, float y1, float x2, float y2, int legame,
                   float eps0, float epsu, float fd, float k);

// One polygon fitted into larghezza × altezza, centred on xCentro with its lowest point at
// yBasso, filled as in the section drawing.
void MiniaturaPoligono(FoglioRelazione& f, const Poligono& q, float larghezza, float altezza,
                       float xCentro, float yBasso);

// Fill of a polygon by kind: white for a void, light pink when it reacts in tension, else
// light green.
QColor ColorePoligono(const Poligono& q);

}  // namespace tef
