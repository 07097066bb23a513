/*
 * Trims blanks from a value read off a line and quotes a value, shortened, for a one-line error
 * message.
 */
#include "model/RigaTesto.h"

namespace tef {

std::string_view Rifila(std::string_view s) {
    auto spazio = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
    while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
    return s;
}

std::string Citazione(std::string_view s) {
    constexpr std::size_t Max = 24;
    s = Rifila(s);
    std::size_t taglio = s.size();
    if (taglio > Max) {
        // cut on a UTF-8 character boundary
        taglio = Max;
        while (taglio > 0 && (static_cast<unsigned char>(s[taglio]) & 0xC0) == 0x80) --taglio;
    }
    std::string q = "\"";
    for (char c : s.substr(0, taglio)) q += (static_cast<unsigned char>(c) < 32) ? '?' : c;
    if (taglio < s.size()) q += "...";
    return q + "\"";
}

}  // namespace tef
