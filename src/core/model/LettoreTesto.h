// Reading of the program's text files: whitespace-separated words (numbers) mixed with
// whole lines (names), with the line number of everything read, for the error messages.
// Lines end in CR LF, in LF alone or in CR alone (old Macintosh files); a UTF-8 byte-order
// mark at the start of the text is skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tef {

class LettoreTesto {
public:
    explicit LettoreTesto(std::string_view testo) : testo_(testo) {
        if (testo_.substr(0, 3) == "\xEF\xBB\xBF") testo_.remove_prefix(3);
    }

    // Next word, across line ends; false at the end of the text.
    bool Parola(std::string_view& parola);
    // Next whole line without its line end. After a word, the rest of that word's line is
    // skipped first, so the line read is the one that follows. False at the end of the text.
    bool Riga(std::string& riga);
    // True when only blanks and line ends remain.
    bool Finito() const;
    // Words left from the current position (to bound a count by what the text can hold).
    std::size_t ParoleRimanenti() const;

    // 1-based line of the last word or line read; at the end of the text, the line that
    // would have followed.
    int UltimaRiga() const { return ultimaRiga_; }

private:
    static bool Spazio(char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    }
    int RigaDopoFine() const;
    // At pos_, a line end: its length (1 or 2), 0 when pos_ is not at one.
    std::size_t FineRiga(std::size_t pos) const {
        if (pos >= testo_.size()) return 0;
        if (testo_[pos] == '\n') return 1;
        if (testo_[pos] != '\r') return 0;
        return pos + 1 < testo_.size() && testo_[pos + 1] == '\n' ? 2 : 1;
    }

    std::string_view testo_;
    std::size_t pos_ = 0;
    int riga_ = 1;  // line of pos_
    int ultimaRiga_ = 1;
    bool dopoParola_ = false;
};

}  // namespace tef
