// The ready-made outlines of the "Poligoni" tab: each shape's dialog (name, caption, fields
// with their defaults in cm) and the exact list of vertices it appends, from the insertion
// point (x0, y0) and the dimensions in cm. Rolled steel profiles: the I outline of twenty
// points and the channel of eight corners before its four fillets.
#pragma once

#include <functional>
#include <vector>

#include "editor/StatiComando.h"
#include "editor/Vista.h"

namespace tef {

using ListaVertici = std::vector<Punto2>;

struct CampoForma {
    const char* Nome;       // objectName of the field
    const char* Etichetta;  // label, "%s" = the length unit's label
    float Default;          // cm
    bool NonNegativo;       // 0 allowed (chamfers, haunches)
};

struct Forma {
    StatoMacchina Stato;  // the command state that waits for its insertion point
    const char* Dialogo;  // objectName of the dialog ("SezRettDialog")
    const char* Titolo;   // caption
    std::vector<CampoForma> Campi;
    // Vertices appended to the current polygon; the dimensions in the order of Campi.
    std::function<ListaVertici(float x0, float y0, const std::vector<float>& d)> Vertici;
    // The void polygon of the hollow rectangle (empty function for the other shapes).
    std::function<ListaVertici(float x0, float y0, const std::vector<float>& d)> Vuoto;
    // A refusal of a combination of dimensions (nullptr: accepted).
    std::function<const char*(const std::vector<float>& d)> Verifica;
};

// The shapes of the states PuntoRettangolo ... PuntoCerchio, in state order.
const std::vector<Forma>& Forme();
const Forma* FormaDiStato(StatoMacchina stato);

ListaVertici VerticiRettangolo(float x0, float y0, float B, float H);
ListaVertici VerticiCavaEsterno(float x0, float y0, float B, float H);
ListaVertici VerticiCavaInterno(float x0, float y0, float B, float H, float s1, float s2);
ListaVertici VerticiT(float x0, float y0, float B, float b0, float H, float s, float sm);
ListaVertici VerticiL(float x0, float y0, float B, float b0, float H, float s, float sm);
ListaVertici VerticiDoppioT(float x0, float y0, float B, float b0, float B1, float H, float si,
                            float smi, float ss, float sms);
ListaVertici VerticiTegolo(float x0, float y0, float B, float H, float ss, float b0, float b1,
                           float r1, float r2, float sm, float interasse);
ListaVertici VerticiY(float x0, float y0, float B, float b0, float b1, float b2, float H, float si,
                      float smi, float ha, float hb, float interasse);
ListaVertici VerticiCerchio(float x0, float y0, float R);

// Rolled I section (IPE, HEA, HEB, HEM): twenty vertices from the lower-left corner of the
// bottom flange, each root fillet as its two tangent points and its mid-point.
ListaVertici VerticiProfiloI(float x0, float y0, float h, float b, float tw, float tf, float r);
// Channel (UPN): web on the left, sloped inner flange faces; eight vertices. The caller then
// rounds the vertices at offsets 3, 6, 9, 12 (radii r/2, r, r, r/2) into three points each.
ListaVertici VerticiUPN(float x0, float y0, float h, float b, float tw, float tf);
struct RaccordoUPN {
    int Offset;      // from the first vertex of the channel, earlier fillets included
    float FattoreR;  // radius = FattoreR * r
};
extern const RaccordoUPN RaccordiUPN[4];
constexpr int VerticiMaxProfilo = 20;  // room the profile command asks for

// "(%s)" in a label replaced by the unit's label.
std::string EtichettaUnita(const char* etichetta, const char* unita);

}  // namespace tef
