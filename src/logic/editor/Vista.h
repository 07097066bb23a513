// The view of the drawing: the mapping between model coordinates (cm, y up) and window
// pixels (y down), the stack of previous views and the zoom arithmetic.
// Window coordinates are those of the main window's client area.
#pragma once

#include <array>

#include "model/Sezione.h"

namespace tef {

struct Punto2 {
    float X = 0, Y = 0;
};

struct Vista {
    float OrigineX = 5;    // window x of the model origin
    float OrigineY = 525;  // window y of the model origin
    float Scala = 1.0f;    // cm per pixel

    // Model to window, as computed (not yet truncated).
    float FinestraX(float x) const { return OrigineX + x / Scala; }
    float FinestraY(float y) const { return OrigineY - y / Scala; }
    // Model to window pixel: the computed coordinate truncated toward zero.
    int PixelX(float x) const { return static_cast<int>(FinestraX(x)); }
    int PixelY(float y) const { return static_cast<int>(FinestraY(y)); }
    // Window to model.
    float ModelloX(float px) const { return (px - OrigineX) * Scala; }
    float ModelloY(float py) const { return (OrigineY - py) * Scala; }
    Punto2 Modello(float px, float py) const { return {ModelloX(px), ModelloY(py)}; }

    bool Vuota() const { return OrigineX == 0 && OrigineY == 0 && Scala == 0; }
};

// The five previous views, entry 0 the most recent; an all-zero entry is empty.
class VistePrecedenti {
public:
    VistePrecedenti() { Svuota(); }
    // Entries 3..0 move to 4..1 (entry 4 is lost); v becomes entry 0.
    void SalvaVista(const Vista& v);
    // "Zoom precedente": the view becomes entry 0 and entries 1..4 move up; false (view
    // unchanged) when entry 0 is empty.
    bool Precedente(Vista& v);
    bool Disponibile() const { return !voci_[0].Vuota(); }
    void Svuota();
    const Vista& operator[](int i) const { return voci_[i]; }

private:
    std::array<Vista, 5> voci_;
};

// Zoom to extents. False (nothing changes) when the section has no polygon vertex.
// Pushes the current view and fits the box of vertices, bars and bolts into the window.
bool ZoomTutto(const Sezione& s, Vista& v, VistePrecedenti& prec, int larghezza, int altezza);

// Zoom window from two corners in window pixels. False (view unchanged, only a repaint)
// when the corners coincide.
bool ZoomFinestra(Vista& v, VistePrecedenti& prec, float px1, float py1, float px2, float py2,
                  int larghezza, int altezza);

// Wheel zoom keeping the model point under the pointer (px, py) in place; down = zoom out.
// The wheel does not push the view.
void ZoomRotella(Vista& v, bool giu, float px, float py);

// Pan: the origin follows the pointer from the press point (stored with the view then).
void Trascina(Vista& v, const Vista& allaPressione, float pressX, float pressY, float px, float py);

// A window point of the old view moved to where the same model point lies in the new view.
Punto2 SeguiVista(const Vista& vecchia, const Vista& nuova, Punto2 finestra);

}  // namespace tef
