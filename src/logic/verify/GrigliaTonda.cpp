#include "verify/GrigliaTonda.h"

#include <cmath>

namespace tef {

double PassoTondo(double semilato, int maxLinee) {
    if (!(semilato > 0) || !std::isfinite(semilato) || maxLinee < 1) return 1;
    const double minimo = semilato / maxLinee;
    double decade = std::pow(10.0, std::floor(std::log10(minimo)));
    for (;;) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double passo = m * decade;
            // A step that the rounding of pow/log10 put a hair below the bound still fits.
            if (passo >= minimo * (1 - 1e-12)) return passo;
        }
        decade *= 10;
    }
}

int DecimaliPasso(double passo) {
    for (int d = 0; d < 6; ++d) {
        const double scalato = passo * std::pow(10.0, d);
        if (std::fabs(scalato - std::round(scalato)) < 1e-6 * std::fmax(1.0, scalato)) return d;
    }
    return 6;
}

std::vector<double> LineeGriglia(double semilato, double passo) {
    std::vector<double> v;
    if (!(passo > 0) || !(semilato > 0) || !std::isfinite(semilato)) return v;
    for (int k = 1; k * passo <= semilato * (1 + 1e-9) && k <= 1000; ++k) v.push_back(k * passo);
    return v;
}

}  // namespace tef
