/*
 * Converts text between Windows-1252 bytes and UTF-8, and cuts UTF-8 text to a byte limit. Both
 * directions use the Cp1252Alto table: decoding looks a byte up in it and encoding searches it, so
 * a 0 entry must mean the same on both sides. Every code point produced on decoding is at most
 * 0xFFFF, so each character takes one to three UTF-8 bytes.
 */
#include "model/Codifica.h"

#include <cstdint>

namespace tef {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 defines no character.
static const uint16_t Cp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

static void AggiungiUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8DaWin1252(const std::string& testo) {
    std::string out;
    out.reserve(testo.size());
    for (char c : testo) {
        auto b = static_cast<unsigned char>(c);
        uint32_t cp = b;
        // Bytes below 0x80 and from 0xA0 up keep their value as the code point. A byte in
        // 0x80..0x9F takes the table's code point unless its entry is 0.
        if (b >= 0x80 && b < 0xA0 && Cp1252Alto[b - 0x80] != 0) cp = Cp1252Alto[b - 0x80];
        AggiungiUtf8(out, cp);
    }
    return out;
}

static char ByteWin1252(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        // A 0 entry stands for the byte's own value, so U+0080+i maps back to byte 0x80+i, as on
        // the decoding side.
        uint32_t atteso = Cp1252Alto[i] != 0 ? Cp1252Alto[i] : 0x80u + i;
        if (cp == atteso) return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string Win1252DaUtf8(const std::string& testo) {
    std::string out;
    out.reserve(testo.size());
    std::size_t i = 0;
    const std::size_t n = testo.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(testo[i]);
        int seguito = 0;
        uint32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            seguito = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            seguito = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            seguito = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool valido = true;
        // A truncated sequence, or a following byte that is not 10xxxxxx, turns only the lead byte
        // into '?'; decoding resumes at the next byte.
        for (int k = 1; valido && k <= seguito; ++k) {
            if (i + k >= n) {
                valido = false;
                break;
            }
            auto c = static_cast<unsigned char>(testo[i + k]);
            if ((c & 0xC0) != 0x80)
                valido = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (!valido) {
            out += '?';
            ++i;
            continue;
        }
        out += ByteWin1252(cp);
        i += 1 + seguito;
    }
    return out;
}

std::string TagliaUtf8(const std::string& testo, std::size_t maxByte) {
    if (testo.size() <= maxByte) return testo;
    // Backs up from byte maxByte over continuation bytes, so the cut falls before a lead byte. For
    // example, "città" is 6 bytes; with maxByte 5, byte 5 is the second byte of "à", so 4 bytes
    // ("citt") are kept.
    std::size_t fine = maxByte;
    while (fine > 0 && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80) --fine;
    return testo.substr(0, fine);
}

}  // namespace tef
