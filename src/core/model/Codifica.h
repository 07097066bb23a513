// Text encodings: names and labels are UTF-8 in memory and Windows-1252 in the files
// (the project files and the parameters file of the program's earlier versions).
#pragma once

#include <cstddef>
#include <string>

#include "model/Sezione.h"

namespace tef {

// Windows-1252 bytes → UTF-8. The five bytes the code page leaves undefined map to the
// control characters of the same value, so that every byte survives a round trip.
std::string Utf8DaWin1252(const std::string& testo);
// UTF-8 → Windows-1252; characters the code page lacks, and invalid UTF-8, become '?'.
std::string Win1252DaUtf8(const std::string& testo);
// Cuts UTF-8 text to at most maxByte bytes without splitting a character.
std::string TagliaUtf8(const std::string& testo, std::size_t maxByte);

// Copies a UTF-8 name into a fixed zero-terminated field, cut on a character boundary.
template <std::size_t N>
void CopiaNomeUtf8(char (&dst)[N], const std::string& src) {
    CopiaNome(dst, TagliaUtf8(src, N - 1));
}

}  // namespace tef
