// Pieces of a line of text read from an imported file: the value without its blanks, and
// a bad value quoted in an error message.
#pragma once

#include <string>
#include <string_view>

namespace tef {

// The text without leading and trailing blanks (spaces, tabs, CR).
std::string_view Rifila(std::string_view s);
// The text trimmed, in double quotes, cut to 24 characters (control characters as '?'),
// so that a message quoting it stays one line.
std::string Citazione(std::string_view s);

}  // namespace tef
