// Speed of the section engine on the bundled example, a fine circular section and a large
// section of many fine outlines and bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/CoefficienteSicurezza.h"
#include "analysis/Dominio.h"
#include "analysis/MarginGlobe.h"
#include "analysis/MomentoCurvatura.h"
#include "analysis/Riepilogo.h"
#include "analysis/TensioniSLE.h"
#include "model/Progetto.h"

namespace {

using namespace tef;

struct Caso {
    Sezione S;
    Polo P;
};

Caso Esempio() {
    Caso c;
    const std::string file = std::string(TEF_DATA_DIR) + "/esempi/pilastro.tef";
    EsitoFile e = LeggiProgetto(file, c.S);
    if (!e.Ok) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), e.Messaggio.c_str());
        std::exit(1);
    }
    c.P = PoloDi(CalcolaProprietaGeometriche(c.S));
    return c;
}

// Circle of radius 30 in 480 vertices with 24 bars Ø20 on radius 25.
Caso Cerchio480() {
    Caso c;
    int p = AggiungiPoligono(c.S);
    const double pi = 3.14159265358979;
    for (int i = 0; i < 480; ++i)
        AggiungiVertice(c.S, p, static_cast<float>(30 * std::cos(2 * pi * i / 480)),
                        static_cast<float>(30 * std::sin(2 * pi * i / 480)));
    for (int i = 0; i < 24; ++i)
        AggiungiArmatura(c.S, static_cast<float>(25 * std::cos(2 * pi * i / 24)),
                         static_cast<float>(25 * std::sin(2 * pi * i / 24)), 20);
    c.P = PoloDi(CalcolaProprietaGeometriche(c.S));
    return c;
}

// 20 wavy outlines of 500 vertices (radius 20 ± 1.5, 12 waves) on a 5 × 4 grid 45 cm apart,
// each with 50 bars Ø16 on a circle of radius 16: 10 000 vertices, 1000 bars; and 50
// ultimate combinations spread over the axial range with moments in every direction.
Caso Grande() {
    Caso c;
    const double pi = 3.14159265358979;
    for (int r = 0; r < 4; ++r)
        for (int q = 0; q < 5; ++q) {
            const double cx = 45.0 * q, cy = 45.0 * r;
            int p = AggiungiPoligono(c.S);
            for (int i = 0; i < 500; ++i) {
                double a = -2 * pi * i / 500, rr = 20 + 1.5 * std::cos(12 * a);
                AggiungiVertice(c.S, p, static_cast<float>(cx + rr * std::cos(a)),
                                static_cast<float>(cy + rr * std::sin(a)));
            }
            for (int i = 0; i < 50; ++i) {
                double a = 2 * pi * i / 50;
                AggiungiArmatura(c.S, static_cast<float>(cx + 16 * std::cos(a)),
                                 static_cast<float>(cy + 16 * std::sin(a)), 16);
            }
        }
    c.P = PoloDi(CalcolaProprietaGeometriche(c.S));
    const LimitiAssiali l = CalcolaLimitiAssiali(c.S, c.P);
    c.S.NumCombinazioni = MaxCombinazioni;
    for (int i = 0; i < MaxCombinazioni; ++i) {
        Combinazione& k = c.S.Combinazioni[static_cast<std::size_t>(i)];
        const double f = 0.02 + 0.96 * i / (MaxCombinazioni - 1), a = 0.7 * i;
        k.N = static_cast<float>(l.NmaxTraz + f * (l.NmaxCompr - l.NmaxTraz));
        k.Mx = static_cast<float>(1e8 * std::cos(a));
        k.My = static_cast<float>(1e8 * std::sin(a));
        k.Tipo = 1;
    }
    return c;
}

void BM_Dominio(benchmark::State& st, Caso (*crea)(), float n, int direzioni = NumDirezioni) {
    Caso c = crea();
    for (auto _ : st) benchmark::DoNotOptimize(CalcolaDominio(c.S, c.P, n, Rottura, 1, direzioni));
}
BENCHMARK_CAPTURE(BM_Dominio, esempio, Esempio, 150000.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Dominio, esempio144, Esempio, 150000.0f, 144)->Unit(benchmark::kMicrosecond);

// The capacity along the ray of the example's oblique combination (N 110 000, Mx −800 000,
// My 1 200 000), from its 24-direction domain computed once.
void BM_CoefficienteEsatto(benchmark::State& st) {
    Caso c = Esempio();
    const Dominio d = CalcolaDominio(c.S, c.P, 110000, Rottura);
    for (auto _ : st) benchmark::DoNotOptimize(CoefficienteEsatto(c.S, c.P, d, -800000, 1200000));
}
BENCHMARK(BM_CoefficienteEsatto)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Dominio, cerchio480, Cerchio480, 100000.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dominio, grande, Grande, 3000000.0f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Riepilogo(benchmark::State& st, Caso (*crea)()) {
    Caso c = crea();
    for (auto _ : st) benchmark::DoNotOptimize(CalcolaRiepilogo(c.S, c.P));
}
BENCHMARK_CAPTURE(BM_Riepilogo, grande50, Grande)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MomentoCurvatura(benchmark::State& st) {
    Caso c = Esempio();
    for (auto _ : st) {
        MomentoCurvatura mc = CalcolaMomentoCurvatura(c.S, c.P, 150000);
        benchmark::DoNotOptimize(DiagrammaMomentoCurvatura(mc, 900000, 0));
    }
}
BENCHMARK(BM_MomentoCurvatura)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MarginGlobe(benchmark::State& st) {
    Caso c = Esempio();
    const int direzioni = static_cast<int>(st.range(0));
    for (auto _ : st)
        benchmark::DoNotOptimize(CalcolaMarginGlobe(c.S, c.P, FiliDisponibili(), direzioni));
}
BENCHMARK(BM_MarginGlobe)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RisolviSLE(benchmark::State& st) {
    Caso c = Esempio();
    for (auto _ : st) benchmark::DoNotOptimize(RisolviSLE(c.S, c.P, 55000, 300000, 900000));
}
BENCHMARK(BM_RisolviSLE)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
