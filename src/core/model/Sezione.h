// The section model: polygons, bars, bolts, load combinations and material settings.
// Internal units always: cm, cm², daN, daNcm, daN/cm²; bar and bolt diameters in mm.
// Signs: N > 0 compresses; Mx > 0 compresses +y; My > 0 compresses +x; concrete strains
// positive in compression; the steels' yield and ultimate strains are stored negative.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tef {

constexpr int MaxVertici = 500;
constexpr int MaxCombinazioni = 50;
constexpr int NumDiametriBulloni = 20;
constexpr int LunghClasse = 8;   // Poligono::Classe, zero-terminated
constexpr int LunghTipoAcciaio = 12;  // Acciaio::Tipo, zero-terminated

// Copies a name into a fixed zero-terminated field, cutting what does not fit.
template <std::size_t N>
void CopiaNome(char (&dst)[N], const std::string& src) {
    std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
    for (std::size_t i = 0; i < n; ++i) dst[i] = src[i];
    for (std::size_t i = n; i < N; ++i) dst[i] = '\0';
}

struct Poligono {
    float X[MaxVertici] = {};
    float Y[MaxVertici] = {};
    int32_t NumVertici = 0;
    float Omog = 1.0f;          // negative: a void
    int32_t Traz = 0;           // 1: also reacts in tension (SLE)
    char Classe[LunghClasse] = "C25/30";
    float Fd = 141.1f;          // design strength, daN/cm²
    int32_t AutomFd = 1;
    int32_t Legame = 0;         // 0..7 concrete laws, 8 elastic-plastic steel
    int32_t Riservato = 0;
    float Epsc0 = 0.002f;
    float Epscu = 0.0035f;
    int32_t AutomEps = 1;
    int32_t SelVert[MaxVertici] = {};
    int32_t LinkVert[MaxVertici];  // -1 = no rigid link
    float Incrudimento = 1.0f;

    Poligono() {
        for (int i = 0; i < MaxVertici; ++i) LinkVert[i] = -1;
    }
};

struct Armatura {
    float Area = 0;       // cm², always 0.007854 * Diametro²
    float Diametro = 0;   // mm
    float X = 0, Y = 0;   // cm
    int32_t Selezionata = 0;
    int32_t Congelata = 0;
};

struct Bullone {
    float Area = 0;       // cm², gross or net from AreeBulloni
    float Diametro = 0;   // mm
    float X = 0, Y = 0;
    int32_t AreaNetta = 0;
    int32_t Selezionato = 0;
    int32_t Congelato = 0;
    int32_t Attivo = 0;   // written by the SLE solver: 1 takes load
};

struct Combinazione {
    float N = 0;    // daN, compression positive
    float Mx = 0;   // daNcm
    float My = 0;   // daNcm
    int32_t Tipo = 0;  // 0 SLE, 1 SLU
};

struct Acciaio {
    char Tipo[LunghTipoAcciaio] = "";
    float Fyk = 0;
    float Gamma = 0;
    float Fyd = 0;
    float EpsYd = 0;   // -Fyd/E, derived
    float Epsud = 0;   // negative
    float E = 0;
    float Incr = 1;
    float Omog = 15;
    float FC = 1;
};

struct ParametriCls {
    float GammaCls = 1.5f;
    float RFck = 0.83f;
    float LunghDurata = 0.85f;
    float FC_cls = 1.0f;
};

struct AreaBullone {
    float Diametro;  // mm
    float Lorda;     // cm²
    float Netta;     // cm²
};
extern const std::array<AreaBullone, NumDiametriBulloni> AreeBulloni;
// Index of a bolt diameter in the bolt-diameter list, -1 when it is not in it.
int IndiceDiametroBullone(float diametro);

// The kinds of polygon a command can create, each with its own defaults.
enum class TipoPoligono { Calcestruzzo, Vuoto, Lamiera, Profilo };

Acciaio AccArmDefault();
Acciaio AccProfDefault();
Acciaio AccBullDefault();
float AreaBarra(float diametro);  // 0.007854 * d²

struct Sezione {
    std::vector<Poligono> Poligoni;
    std::vector<Armatura> Armature;
    std::vector<Bullone> Bulloni;
    std::array<Combinazione, MaxCombinazioni> Combinazioni{};
    int32_t NumCombinazioni = 0;
    Acciaio AccArm = AccArmDefault();
    Acciaio AccProf = AccProfDefault();
    Acciaio AccBull = AccBullDefault();
    ParametriCls ParCls;
    int32_t Modificato = 0;
    std::string NomeFile = "Nuovo.tef";

    int NumPoligoni() const { return static_cast<int>(Poligoni.size()); }
    int NumArmature() const { return static_cast<int>(Armature.size()); }
    int NumBulloni() const { return static_cast<int>(Bulloni.size()); }
};

// Messages of the out-of-memory and vertex-limit refusals.
extern const char* const MsgMemoriaPoligoni;
extern const char* const MsgMemoriaBarre;
extern const char* const MsgMemoriaBulloni;
extern const char* const MsgPoligonoPieno;      // appending to a chosen polygon
extern const char* const MsgPoligonoPienoLato;  // inserting a vertex into a side
extern const char* const MsgTroppiVertici;      // generators that add a known count
extern const char* const TitoloMessaggi;        // caption of every message box

// Resets to an empty section. AccProf, ParCls, NomeFile and Modificato are kept.
void AzzeraSezione(Sezione& s);

// Default record of a new polygon of the given kind (AccProf feeds the steel profile).
Poligono NuovoPoligono(TipoPoligono tipo, const Acciaio& accProf);

// Appends a polygon with the defaults of its kind; returns its index, or -1 when memory
// ran out (the model is then unchanged; show MsgMemoriaPoligoni).
int AggiungiPoligono(Sezione& s, TipoPoligono tipo = TipoPoligono::Calcestruzzo);
// Appends a vertex; false when the polygon already holds MaxVertici vertices.
bool AggiungiVertice(Sezione& s, int p, float x, float y);
// Appends a bar; returns its index or -1 when memory ran out (MsgMemoriaBarre).
int AggiungiArmatura(Sezione& s, float x, float y, float diametro);
// Appends a bolt of diameter index d (0..19) with the gross or net area; returns its
// index, or -1 when d is not a bolt-diameter index or memory ran out (MsgMemoriaBulloni).
int AggiungiBullone(Sezione& s, float x, float y, int d, bool netta);

// Hands back the load table's rows: Tipo clamped to 0/1, all-zero rows dropped, the rest
// packed to the front in order, freed rows zeroed. Sets Modificato.
void ImpostaCombinazioni(Sezione& s, const std::array<Combinazione, MaxCombinazioni>& righe);

// Design yield strain of a steel from its stored Fyd and E: EpsYd = -Fyd/E (0 when E is 0).
void DerivaEpsYd(Acciaio& a);

}  // namespace tef
