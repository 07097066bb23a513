// A table of texts as a spreadsheet takes it: TAB-separated for the clipboard, CSV for a
// file. Cells that are numbers get the decimal separator of the chosen format; a heading
// row comes first.
#pragma once

#include <string>
#include <vector>

namespace tef {

struct TabellaTesti {
    std::vector<std::string> Intestazioni;
    std::vector<std::vector<std::string>> Righe;
};

// "," between values and "." in numbers, or the Italian ";" and ",".
enum class FormatoCsv { Internazionale, Italiano };

// TAB between values, "\n" after each line; a TAB or line end inside a cell becomes a
// blank. Numbers with "," as decimal point in the Italian format.
std::string TestoTsv(const TabellaTesti& t, FormatoCsv f);
// RFC 4180: CR LF after each line, a value holding the separator, a quote or a line end
// within quotes (quotes doubled).
std::string TestoCsv(const TabellaTesti& t, FormatoCsv f);

// A cell as the format writes it: a number (as the program writes numbers, "." as decimal
// point) with the format's decimal separator, any other text unchanged.
std::string CellaFormato(const std::string& cella, FormatoCsv f);

// Rows and columns picked from a table (indices out of range are skipped), headings kept.
TabellaTesti Estratto(const TabellaTesti& t, const std::vector<int>& righe,
                      const std::vector<int>& colonne);

}  // namespace tef
