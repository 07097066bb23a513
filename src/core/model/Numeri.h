// Numbers as text, independent of the process locale: "." is always the decimal point,
// whatever the desktop's language, so files and typed values read the same everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tef {

// "%.*f" (C locale) of a value; six decimals as "%f".
std::string TestoReale(double valore, int decimali = 6);
// "%g" (C locale): six significant digits.
std::string TestoG(double valore);
// "%d".
std::string TestoIntero(int64_t valore);

// A whole word that is a finite number ("-12.5", "1e-3", "+4"); false for anything else,
// for "nan"/"inf" and for values beyond the float range.
bool LeggiRealeEsatto(std::string_view parola, float& valore);
// A whole word written as a decimal number, whatever its magnitude ("1e999" included):
// to tell a value out of range from text that is no number.
bool ParolaNumerica(std::string_view parola);
// A whole word that is a decimal integer within int32; false otherwise.
bool LeggiInteroEsatto(std::string_view parola, int32_t& valore);
// A value typed in a field that holds one number, with the Italian decimal comma turned
// into the point: "30,5" -> "30.5". Only a text with one comma between digits and no point
// changes; anything else comes back as it was.
std::string PuntoDecimale(std::string_view testo);

// A text of numbers as shown to the user, with every "-0", "-0.0", "-0.00"... (a small
// negative value rounded to zero) written without its sign.
std::string SenzaMenoZero(std::string testo);

// The number at the start of a text, as C's atof reads it with "." as decimal point:
// leading blanks skipped, what follows the number ignored; 0 when no finite number starts it.
float LeggiPrefissoReale(std::string_view testo);

}  // namespace tef
