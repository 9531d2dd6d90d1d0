/*
 * Converts between Windows-1251 bytes and Unicode, and between those bytes and UTF-8. Bytes below
 * 0x80 are ASCII and stand for themselves, and a 128-entry table gives the code point of each byte
 * from 0x80 on. Writing UTF-8 maps each byte through that table; reading UTF-8 decodes each
 * sequence, turns a malformed one into '?', and maps the code point back through the Cyrillic run
 * or a search of the table.
 */
#include "Cp1251.h"

#include <algorithm>
#include <array>

namespace fli {
namespace {

// Indexed by byte minus 0x80; the single zero entry marks the unassigned byte, and the reverse
// search skips it.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

} // namespace

// Never runs: the compiler refuses a literal that calls it. Clang still asks the linker for
// it where a literal is checked.
void detail::literalIsNotAscii() {}

char32_t cp1251ToUnicode(unsigned char byte) {
    return byte < 0x80 ? char32_t(byte) : char32_t(kHigh[byte - 0x80]);
}

char unicodeToCp1251(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<char>(codePoint);
    // The run keeps its order, so 0x0430 gives 0xC0 + 0x20 = 0xE0 with no search of the table.
    if (codePoint >= 0x410 && codePoint <= 0x44F) // the Cyrillic alphabet, in one run
        return static_cast<char>(0xC0 + (codePoint - 0x410));
    // The other characters are found by a linear search, and a code point with no entry falls
    // through to '?'.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == codePoint) return static_cast<char>(0x80 + i);
    return '?';
}

std::string cp1251ToUtf8(const Cp1251Text& text) {
    return cp1251BytesToUtf8(text.bytes());
}

std::string cp1251BytesToUtf8(std::string_view text) {
    std::string out;
    // Every table entry is below 0x10000, so one byte needs at most three UTF-8 bytes; twice the
    // size is only a first reserve.
    out.reserve(text.size() * 2);
    for (unsigned char b : text) {
        char32_t cp = cp1251ToUnicode(b);
        // The unassigned byte becomes U+FFFD rather than a NUL, while a real 0 byte stays 0.
        if (cp == 0 && b != 0) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

Cp1251Text utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4, while a
        // stray continuation byte or 0xF8 and above gives 0.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // An unknown lead, or a sequence cut short by the end of the text, gives one '?' and
        // resumes at the next byte.
        if (len == 0 || i + static_cast<std::size_t>(len) > text.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            // Only the lead is skipped on a broken sequence, so the byte that broke it is read
            // again as a lead.
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // An over-long form (which could hide '/' or NUL), a surrogate half or a value
        // beyond Unicode is as malformed as a broken sequence.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kShortest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back('?');
            ++i;
            continue;
        }
        // A valid code point without a code-page byte, such as any four-byte character, still
        // becomes '?' here.
        out.push_back(unicodeToCp1251(cp));
        i += static_cast<std::size_t>(len);
    }
    return Cp1251Text::fromBytes(std::move(out));
}

// Bytes from 0x80 on, the Cyrillic letters among them, are left as they are.
std::string asciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return out;
}

} // namespace fli
