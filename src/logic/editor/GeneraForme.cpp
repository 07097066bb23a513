#include "editor/GeneraForme.h"

#include <cmath>
#include <string>

namespace tef {

namespace {

const char* const MsgCavaSpessori =
    "Gli spessori devono essere minori della metà delle dimensioni esterne:\n"
    "2·s1 < B e 2·s2 < H";

}  // namespace

ListaVertici VerticiRettangolo(float x0, float y0, float B, float H) {
    return {{x0, y0}, {x0 + B, y0}, {x0 + B, y0 + H}, {x0, y0 + H}};
}

ListaVertici VerticiCavaEsterno(float x0, float y0, float B, float H) {
    return {{x0, y0}, {x0, y0 + H}, {x0 + B, y0 + H}, {x0 + B, y0}};
}

ListaVertici VerticiCavaInterno(float x0, float y0, float B, float H, float s1, float s2) {
    return {{x0 + s1, y0 + s2},
            {x0 + s1, y0 + H - s2},
            {x0 + B - s1, y0 + H - s2},
            {x0 + B - s1, y0 + s2}};
}

ListaVertici VerticiT(float x0, float y0, float B, float b0, float H, float s, float sm) {
    const float w1 = x0 + (B - b0) / 2, w2 = x0 + (B + b0) / 2;
    return {{w1, y0},         {w1, y0 + H - s - sm}, {x0, y0 + H - s},      {x0, y0 + H},
            {x0 + B, y0 + H}, {x0 + B, y0 + H - s},  {w2, y0 + H - s - sm}, {w2, y0}};
}

ListaVertici VerticiL(float x0, float y0, float B, float b0, float H, float s, float sm) {
    return {{x0, y0},         {x0, y0 + H}, {x0 + b0, y0 + H}, {x0 + b0, y0 + s + sm},
            {x0 + B, y0 + s}, {x0 + B, y0}};
}

ListaVertici VerticiDoppioT(float x0, float y0, float B, float b0, float B1, float H, float si,
                            float smi, float ss, float sms) {
    return {{x0 + (B1 - B) / 2, y0},
            {x0 + (B1 - B) / 2, y0 + si},
            {x0 + (B1 - b0) / 2, y0 + si + smi},
            {x0 + (B1 - b0) / 2, y0 + H - ss - sms},
            {x0, y0 + H - ss},
            {x0, y0 + H},
            {x0 + B1, y0 + H},
            {x0 + B1, y0 + H - ss},
            {x0 + (B1 + b0) / 2, y0 + H - ss - sms},
            {x0 + (B1 + b0) / 2, y0 + si + smi},
            {x0 + (B1 + B) / 2, y0 + si},
            {x0 + (B1 + B) / 2, y0}};
}

ListaVertici VerticiTegolo(float x0, float y0, float B, float H, float ss, float b0, float b1,
                           float r1, float r2, float sm, float interasse) {
    const float c1 = x0 + (B - interasse) / 2, c2 = x0 + (B + interasse) / 2;
    const float Hs = y0 + H - ss, Hr = y0 + H - ss - sm;
    return {{c1 - b0 / 2, y0},      {c1 - b1 / 2, Hr},
            {c1 - b1 / 2 - r2, Hs}, {x0, Hs},
            {x0, y0 + H},           {x0 + B, y0 + H},
            {x0 + B, Hs},           {c2 + b1 / 2 + r2, Hs},
            {c2 + b1 / 2, Hr},      {c2 + b0 / 2, y0},
            {c2 - b0 / 2, y0},      {c2 - b1 / 2, Hr},
            {c2 - b1 / 2 - r1, Hs}, {c1 + b1 / 2 + r1, Hs},
            {c1 + b1 / 2, Hr},      {c1 + b0 / 2, y0}};
}

ListaVertici VerticiY(float x0, float y0, float B, float b0, float b1, float b2, float H, float si,
                      float smi, float ha, float hb, float interasse) {
    const float a = (interasse + b2) / 2;
    const float h1 = si + smi, h2 = h1 + ha, h3 = h2 + hb;
    return {{x0 + a - B / 2, y0},
            {x0 + a - B / 2, y0 + si},
            {x0 + a - b0 / 2, y0 + h1},
            {x0 + a - b0 / 2, y0 + h2},
            {x0, y0 + H},
            {x0 + b2, y0 + H},
            {x0 + a - b1 / 2, y0 + h3},
            {x0 + a + b1 / 2, y0 + h3},
            {x0 + interasse, y0 + H},
            {x0 + interasse + b2, y0 + H},
            {x0 + a + b0 / 2, y0 + h2},
            {x0 + a + b0 / 2, y0 + h1},
            {x0 + a + B / 2, y0 + si},
            {x0 + a + B / 2, y0}};
}

ListaVertici VerticiCerchio(float x0, float y0, float R) {
    // t = 0, 0.3926990625, ... while t <= 5.890485938: sixteen points, the first at the top,
    // then clockwise.
    const double passo = 0.3926990625, ultimo = 5.890485938;
    ListaVertici c;
    for (int k = 0; k * passo <= ultimo; ++k) {
        const double t = k * passo;
        c.push_back(
            {static_cast<float>(x0 + R * std::sin(t)), static_cast<float>(y0 + R * std::cos(t))});
    }
    return c;
}

ListaVertici VerticiProfiloI(float x0, float y0, float h, float b, float tw, float tf, float r) {
    const float T = (std::sqrt(2.0f) - 1) * r / std::sqrt(2.0f);
    const float w1 = x0 + (b - tw) / 2, w2 = x0 + (b + tw) / 2;
    return {{x0, y0},
            {x0 + b, y0},
            {x0 + b, y0 + tf},
            {w2 + r, y0 + tf},
            {w2 + T, y0 + tf + T},
            {w2, y0 + tf + r},
            {w2, y0 + h - tf - r},
            {w2 + T, y0 + h - tf - T},
            {w2 + r, y0 + h - tf},
            {x0 + b, y0 + h - tf},
            {x0 + b, y0 + h},
            {x0, y0 + h},
            {x0, y0 + h - tf},
            {w1 - r, y0 + h - tf},
            {w1 - T, y0 + h - tf - T},
            {w1, y0 + h - tf - r},
            {w1, y0 + tf + r},
            {w1 - T, y0 + tf + T},
            {w1 - r, y0 + tf},
            {x0, y0 + tf}};
}

ListaVertici VerticiUPN(float x0, float y0, float h, float b, float tw, float tf) {
    const float p = 0.04f * b;
    return {{x0, y0},
            {x0, y0 + h},
            {x0 + b, y0 + h},
            {x0 + b, y0 + h - tf + p},
            {x0 + tw, y0 + h - tf - p},
            {x0 + tw, y0 + tf + p},
            {x0 + b, y0 + tf - p},
            {x0 + b, y0}};
}

const RaccordoUPN RaccordiUPN[4] = {{3, 0.5f}, {6, 1.0f}, {9, 1.0f}, {12, 0.5f}};

std::string EtichettaUnita(const char* etichetta, const char* unita) {
    std::string s = etichetta;
    const auto k = s.find("%s");
    if (k != std::string::npos) s.replace(k, 2, unita);
    return s;
}

const std::vector<Forma>& Forme() {
    using D = const std::vector<float>&;
    static const std::vector<Forma> forme = {
        {StatoMacchina::PuntoRettangolo,
         "SezRettDialog",
         "Sezioni Ricorrenti -> Rettangolare",
         {{"Largh", "Larghezza B (%s):", 25, false}, {"Altez", "Altezza H (%s):", 50, false}},
         [](float x0, float y0, D d) { return VerticiRettangolo(x0, y0, d[0], d[1]); },
         nullptr,
         nullptr},
        {StatoMacchina::PuntoRettangoloCavo,
         "SezCavaDialog",
         "Sezione ricorrenti -> Cava",
         {{"Largh", "Larghezza B (%s):", 25, false},
          {"Altez", "Altezza H (%s):", 50, false},
          {"SpessS1", "Spessore s1 (%s):", 5, false},
          {"SpessS2", "Spessore s2 (%s):", 5, false}},
         [](float x0, float y0, D d) { return VerticiCavaEsterno(x0, y0, d[0], d[1]); },
         [](float x0, float y0, D d) { return VerticiCavaInterno(x0, y0, d[0], d[1], d[2], d[3]); },
         // A void wider than the outline would take away area that is not there.
         [](D d) -> const char* {
             return 2 * d[2] < d[0] && 2 * d[3] < d[1] ? nullptr : MsgCavaSpessori;
         }},
        {StatoMacchina::PuntoSezioneT,
         "SezTDialog",
         "Sezioni ricorrenti -> T",
         {{"LarghSol", "Larghezza soletta B (%s):", 50, false},
          {"LarghAni", "Larghezza anima b0 (%s):", 20, false},
          {"AltTot", "Altezza totale H (%s):", 80, false},
          {"AltSol", "Altezza soletta s (%s):", 15, false},
          {"Smusso", "Smusso sm (%s):", 5, true}},
         [](float x0, float y0, D d) { return VerticiT(x0, y0, d[0], d[1], d[2], d[3], d[4]); },
         nullptr,
         nullptr},
        {StatoMacchina::PuntoSezioneL,
         "SezTLDialog",
         "Sezioni ricorrenti -> TL",
         {{"LarghBase", "Larghezza base (%s):", 50, false},
          {"LarghAni", "Larghezza anima b0 (%s):", 20, false},
          {"AltTot", "Altezza totale H (%s):", 80, false},
          {"AltAla", "Altezza aletta s (%s):", 15, false},
          {"Smusso", "Smusso sm (%s):", 5, true}},
         [](float x0, float y0, D d) { return VerticiL(x0, y0, d[0], d[1], d[2], d[3], d[4]); },
         nullptr,
         nullptr},
        {StatoMacchina::PuntoDoppioT,
         "SezDoppioTDialog",
         "Sezioni ricorrenti -> Doppio T",
         {{"LarghBinf", "Larghezza bulbo inferiore B (%s):", 45, false},
          {"LarghAni", "Larghezza anima b0 (%s):", 20, false},
          {"LarghBsup", "Larghezza bulbo superiore B1 (%s):", 50, false},
          {"AltTot", "Altezza totale H (%s):", 80, false},
          {"AltBinf", "Altezza bulbo inferiore si (%s):", 15, false},
          {"SmussoInf", "Smusso inferiore smi (%s):", 5, true},
          {"AltBsup", "Altezza bulbo superiore ss (%s):", 20, false},
          {"SmussoSup", "Smusso superiore sms (%s):", 10, true}},
         [](float x0, float y0, D d) {
             return VerticiDoppioT(x0, y0, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
         },
         nullptr,
         nullptr},
        {StatoMacchina::PuntoSezionePi,
         "SezTegoloDialog",
         "Sezioni ricorrenti -> Tegolo",
         {{"TegoloB", "Larghezza base B (%s):", 249, false},
          {"TegoloH", "Altezza tegolo H (%s):", 40, false},
          {"TegoloSs", "Spessore soletta superiore ss (%s):", 5, false},
          {"TegoloB0", "Spessore nervatura in basso b0 (%s):", 10, false},
          {"TegoloB1", "Spessore nervatura in alto b1 (%s):", 13, false},
          {"TegoloR1", "Larghezza raccordo nervatura r1 (%s):", 15, true},
          {"TegoloR2", "Larghezza raccordo nervatura r2 (%s):", 15, true},
          {"TegoloSm", "Altezza raccordo nervatura sm (%s):", 5, true},
          {"TegoloInt", "Interasse nervature int (%s):", 125, false}},
         [](float x0, float y0, D d) {
             return VerticiTegolo(x0, y0, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]);
         },
         nullptr,
         nullptr},
        {StatoMacchina::PuntoSezioneY,
         "SezYDialog",
         "Sezioni ricorrenti -> Y",
         {{"LarghBinf", "Larghezza bulbo inferiore B (%s):", 25, false},
          {"LarghAni", "Larghezza anima b0 (%s):", 8, false},
          {"LarghB1", "Larghezza interno bulbo b1 (%s):", 10, true},
          {"LarghB2", "Larghezza superiore aletta b2 (%s):", 10, false},
          {"AltTot", "Altezza totale H (%s):", 110, false},
          {"AltBinf", "Altezza bulbo inferiore si (%s):", 15, false},
          {"SmussoInf", "Smusso inferiore smi (%s):", 5, true},
          {"AltAni", "Altezza anima ha (%s):", 60, false},
          {"AltAtt", "Altezza attacco alette hb (%s):", 10, true},
          {"IntAl", "Interasse superiore alette int (%s):", 60, false}},
         [](float x0, float y0, D d) {
             return VerticiY(x0, y0, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9]);
         },
         nullptr,
         nullptr},
        {StatoMacchina::PuntoCerchio,
         "SezCircDialog",
         "Sezioni ricorrenti -> Circolare",
         {{"R", "Raggio (%s):", 25, false}},
         [](float x0, float y0, D d) { return VerticiCerchio(x0, y0, d[0]); },
         nullptr,
         nullptr},
    };
    return forme;
}

const Forma* FormaDiStato(StatoMacchina stato) {
    for (const Forma& f : Forme())
        if (f.Stato == stato) return &f;
    return nullptr;
}

}  // namespace tef
