// Where a text beside a point goes so that it stays inside the view and off what is already
// drawn (other texts, markers, lines): the first free place among a few around the point,
// else the place that covers least, pushed inside the view.
#pragma once

#include <vector>

namespace tef {

struct Riquadro {
    double X = 0, Y = 0, L = 0, A = 0;  // left, top, width, height (y downwards)
    double Destra() const { return X + L; }
    double Basso() const { return Y + A; }
    bool Interseca(const Riquadro& o) const {
        return X < o.Destra() && o.X < Destra() && Y < o.Basso() && o.Y < Basso();
    }
    double AreaComune(const Riquadro& o) const;
    bool Dentro(const Riquadro& vista) const {
        return X >= vista.X && Y >= vista.Y && Destra() <= vista.Destra() &&
               Basso() <= vista.Basso();
    }
};

// A segment already drawn, that texts keep off; a light line (a grid, a pale reference)
// weighs less, so that where every place crosses a line the text crosses the lightest.
struct Segmento {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Peso = 1;
};
bool Interseca(const Riquadro& r, const Segmento& s);

class CollocaEtichette {
public:
    explicit CollocaEtichette(const Riquadro& vista) : vista_(vista) {}

    // Something drawn that no text may cover.
    void Occupa(const Riquadro& r) { occupati_.push_back(r); }
    void Occupa(const Segmento& s) { segmenti_.push_back(s); }
    // A marker of half size `r` at (x, y).
    void OccupaPunto(double x, double y, double r) { Occupa(Riquadro{x - r, y - r, 2 * r, 2 * r}); }

    // The box of a text of size (l, a) for the point (x, y), `distacco` away from it: to the
    // right and below first (where the drawings have always put it), then right-above,
    // left-below, left-above, above, below, right, left, and the same a text's height and
    // two farther out; the box is taken, so later texts keep off it.
    Riquadro Colloca(double x, double y, double l, double a, double distacco);

    const std::vector<Riquadro>& Occupati() const { return occupati_; }

private:
    double Copertura(const Riquadro& r) const;

    Riquadro vista_;
    std::vector<Riquadro> occupati_;
    std::vector<Segmento> segmenti_;
};

}  // namespace tef
