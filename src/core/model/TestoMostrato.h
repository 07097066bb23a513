// How every value is shown to the user: "%.*f" without the sign of a value that rounds to
// zero ("-0.00" is "0.00", "Msy=0" and never "Msy=-0").
#pragma once

#include <string>

namespace tef {

std::string TestoMostrato(double valore, int decimali);

}  // namespace tef
