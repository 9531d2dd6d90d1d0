// How a digits-only box reads a number that arrives in one piece (a paste or a drop).
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace fli {

// The digits of `piece` when it is a whole number: plain digits, or digits with ".", a
// blank or the reader's own `groupMark` between groups of three, as the result table and
// the desktop's number formats write amounts ("1.443.758.762", "1 000", in English
// "1,000"); blanks around it do not count. Null for anything else (a decimal "1.5", a
// comma that is not the reader's group mark, a sign, letters, a group of two, mixed
// separators), which the box refuses whole.
std::optional<QString> pastedDigits(QStringView piece, QChar groupMark);

} // namespace fli
