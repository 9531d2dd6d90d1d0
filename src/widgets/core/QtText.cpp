/*
 * Converts between Windows-1251 bytes and Qt's Unicode strings one character at a time, so each
 * byte yields one QChar and each code point one byte.
 */
#include "QtText.h"

#include "runtime/Cp1251.h"

#include <QList>

namespace fli {

QString toQString(const Cp1251Text& text) {
    return bytesToQString(text.bytes());
}

QString bytesToQString(std::string_view cp1251) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1251.size()));
    for (unsigned char b : cp1251) {
        char32_t cp = cp1251ToUnicode(b);
        // A nonzero byte that cp1251ToUnicode maps to 0 has no character and becomes U+FFFD; only
        // a real NUL byte stays NUL.
        out.append(QChar(static_cast<char16_t>(cp == 0 && b != 0 ? 0xFFFD : cp)));
    }
    return out;
}

Cp1251Text fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t cp : text.toUcs4())
        out.push_back(unicodeToCp1251(cp));
    return Cp1251Text::fromBytes(std::move(out));
}

} // namespace fli
