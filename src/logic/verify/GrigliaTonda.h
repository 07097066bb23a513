// Grid lines of a plot at round values of the user's unit: 1, 2, 2.5 or 5 × 10ⁿ, so that
// a grid reads 100, 200, 300 kNm and never 530, 1060, 1590.
#pragma once

#include <vector>

namespace tef {

// The smallest of 1, 2, 2.5, 5 × 10ⁿ that puts at most `maxLinee` lines within `semilato`
// (both in user units). A half side that is not a positive number gives 1.
double PassoTondo(double semilato, int maxLinee = 6);

// Decimals that write every multiple of a round step exactly (2.5 → 1, 0.25 → 2, 100 → 0).
int DecimaliPasso(double passo);

// The multiples k·passo (k = 1, 2, ...) that do not pass `semilato`.
std::vector<double> LineeGriglia(double semilato, double passo);

}  // namespace tef
