#include "PastedNumber.h"

namespace fli {
namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A group separator: "." or a blank, the no-break and narrow no-break spaces of the
// desktop's Russian number format included, or the reader's own group mark.
bool isSeparator(QChar c, QChar groupMark) {
    return c == QLatin1Char('.') || c == groupMark || c.category() == QChar::Separator_Space;
}

} // namespace

std::optional<QString> pastedDigits(QStringView piece, QChar groupMark) {
    piece = piece.trimmed();
    if (piece.isEmpty()) return std::nullopt;
    QString digits;
    digits.reserve(piece.size());
    // The digits since the last separator; the first group may hold one to three.
    qsizetype group = 0;
    std::optional<QChar> separator;
    for (QChar c : piece) {
        if (isDigit(c)) {
            digits.append(c);
            ++group;
            if (separator && group > 3) return std::nullopt;
            continue;
        }
        // One kind of separator, after a group of one to three digits (exactly three
        // after the first separator).
        if (!isSeparator(c, groupMark) || group == 0 || group > 3 || (separator && group != 3))
            return std::nullopt;
        if (separator && c != *separator) return std::nullopt;
        separator = c;
        group = 0;
    }
    if (separator && group != 3) return std::nullopt;
    return digits;
}

} // namespace fli
