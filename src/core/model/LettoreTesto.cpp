/*
 * Implements the cursor of LettoreTesto: pos_ only moves forward, riga_ counts the '\n' characters
 * passed, and ultimaRiga_ keeps the line of the last item for messages. Parola and Riga can be
 * mixed, and dopoParola_ makes a Riga that follows a Parola first drop the rest of that word's
 * line.
 */
#include "model/LettoreTesto.h"

namespace tef {

// Example: with "a\nb", riga_ is 2 at the end and the result is 3; with "a\nb\n", riga_ is already
// 3 and stays 3.
int LettoreTesto::RigaDopoFine() const {
    // A last line without its line end still counts as a line.
    if (!testo_.empty() && testo_.back() != '\n') return riga_ + 1;
    return riga_;
}

bool LettoreTesto::Parola(std::string_view& parola) {
    while (pos_ < testo_.size() && Spazio(testo_[pos_])) {
        if (testo_[pos_] == '\n') ++riga_;
        ++pos_;
    }
    if (pos_ >= testo_.size()) {
        ultimaRiga_ = RigaDopoFine();
        return false;
    }
    std::size_t inizio = pos_;
    while (pos_ < testo_.size() && !Spazio(testo_[pos_])) ++pos_;
    parola = testo_.substr(inizio, pos_ - inizio);
    ultimaRiga_ = riga_;
    dopoParola_ = true;
    return true;
}

bool LettoreTesto::Riga(std::string& riga) {
    if (dopoParola_) {
        while (pos_ < testo_.size() && testo_[pos_] != '\n') ++pos_;
        if (pos_ < testo_.size()) {
            ++pos_;
            ++riga_;
        }
        dopoParola_ = false;
    }
    if (pos_ >= testo_.size()) {
        ultimaRiga_ = RigaDopoFine();
        return false;
    }
    std::size_t inizio = pos_;
    while (pos_ < testo_.size() && testo_[pos_] != '\n') ++pos_;
    std::size_t fine = pos_;
    // Drops the CR of a CR LF end, so lines from Windows files carry no trailing '\r'.
    if (fine > inizio && testo_[fine - 1] == '\r') --fine;
    riga.assign(testo_.data() + inizio, fine - inizio);
    ultimaRiga_ = riga_;
    if (pos_ < testo_.size()) {
        ++pos_;
        ++riga_;
    }
    return true;
}

bool LettoreTesto::Finito() const {
    for (std::size_t i = pos_; i < testo_.size(); ++i)
        if (!Spazio(testo_[i])) return false;
    return true;
}

// Counts the runs of non-blank characters from pos_ on: "1 2\n 3" gives 3. Each call scans the
// rest of the text.
std::size_t LettoreTesto::ParoleRimanenti() const {
    std::size_t n = 0;
    bool dentro = false;
    for (std::size_t i = pos_; i < testo_.size(); ++i) {
        bool s = Spazio(testo_[i]);
        if (!s && !dentro) ++n;
        dentro = !s;
    }
    return n;
}

}  // namespace tef
