#include "editor/Vista.h"

#include <algorithm>

namespace tef {

namespace {

// Ratio of the scale between two wheel steps, and the bounds of the scale (cm per pixel).
constexpr float PassoRotella = 1.25f;
constexpr float ScalaMinima = 1e-4f;
constexpr float ScalaMassima = 1e4f;

}  // namespace

void VistePrecedenti::SalvaVista(const Vista& v) {
    for (int i = 4; i > 0; --i) voci_[i] = voci_[i - 1];
    voci_[0] = v;
}

bool VistePrecedenti::Precedente(Vista& v) {
    if (!Disponibile()) return false;
    v = voci_[0];
    for (int i = 0; i < 4; ++i) voci_[i] = voci_[i + 1];
    voci_[4] = Vista{0, 0, 0};
    return true;
}

void VistePrecedenti::Svuota() { voci_.fill(Vista{0, 0, 0}); }

bool ZoomTutto(const Sezione& s, Vista& v, VistePrecedenti& prec, int larghezza, int altezza) {
    bool vertici = false;
    for (const Poligono& p : s.Poligoni)
        if (p.NumVertici > 0) vertici = true;
    if (!vertici) return false;
    prec.SalvaVista(v);
    float xmin = 10000, ymin = 10000, xmax = -10000, ymax = -10000;
    auto includi = [&](float x, float y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (const Poligono& p : s.Poligoni)
        for (int i = 0; i < p.NumVertici; ++i) includi(p.X[i], p.Y[i]);
    for (const Armatura& a : s.Armature) includi(a.X, a.Y);
    for (const Bullone& b : s.Bulloni) includi(b.X, b.Y);
    // A window too small for the margins still gets a positive scale.
    const float alto = static_cast<float>(std::max(1, altezza - 225));
    const float largo = static_cast<float>(std::max(1, larghezza - 245));
    float scala = std::max((ymax - ymin) / alto, (xmax - xmin) / largo);
    if (!(scala > 0)) scala = 1.0f;
    v.Scala = scala;
    v.OrigineX = 235 - xmin / scala;
    v.OrigineY = static_cast<float>(altezza) - 65 + ymin / scala;
    return true;
}

bool ZoomFinestra(Vista& v, VistePrecedenti& prec, float px1, float py1, float px2, float py2,
                  int larghezza, int altezza) {
    if (px1 == px2 && py1 == py2) return false;
    Punto2 a = v.Modello(px1, py1), b = v.Modello(px2, py2);
    const float x1 = std::min(a.X, b.X), x2 = std::max(a.X, b.X);
    const float y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y, b.Y);
    prec.SalvaVista(v);
    const float alto = static_cast<float>(std::max(1, altezza - 80));
    const float largo = static_cast<float>(std::max(1, larghezza - 245));
    float scala = std::max((y2 - y1) / alto, (x2 - x1) / largo);
    if (!(scala > 0)) scala = v.Scala;
    v.Scala = scala;
    v.OrigineX = 235 - x1 / scala;
    v.OrigineY = static_cast<float>(altezza) - 30 + y1 / scala;
    return true;
}

void ZoomRotella(Vista& v, bool giu, float px, float py) {
    // Each step changes the scale by the same ratio, so that a step out undoes a step in
    // at any zoom; the scale stays within [ScalaMinima, ScalaMassima] cm per pixel.
    const float vecchia = v.Scala;
    float nuova = giu ? vecchia * PassoRotella : vecchia / PassoRotella;
    if (!(nuova >= ScalaMinima)) nuova = std::max(vecchia, ScalaMinima);
    if (nuova > ScalaMassima) nuova = std::min(vecchia, ScalaMassima);
    if (!(nuova > 0)) return;
    v.OrigineX = px - (px - v.OrigineX) * vecchia / nuova;
    v.OrigineY = py + (v.OrigineY - py) * vecchia / nuova;
    v.Scala = nuova;
}

void Trascina(Vista& v, const Vista& allaPressione, float pressX, float pressY, float px,
              float py) {
    v.OrigineX = px + allaPressione.OrigineX - pressX;
    v.OrigineY = py + allaPressione.OrigineY - pressY;
}

Punto2 SeguiVista(const Vista& vecchia, const Vista& nuova, Punto2 finestra) {
    Punto2 m = vecchia.Modello(finestra.X, finestra.Y);
    return {nuova.FinestraX(m.X), nuova.FinestraY(m.Y)};
}

}  // namespace tef
