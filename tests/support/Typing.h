// Typing as a person does, one key at a time, for every widget test.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace fli::test {

// Types `keys` into `widget` at its caret, each key pressed and released: an ASCII
// character with its key code, as a plain keyboard sends it; any other character (a
// Cyrillic letter) as a keyboard layout sends it, with its text and no key code.
inline void typeKeys(QWidget* widget, const QString& keys) {
    for (QChar c : keys) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), {});
        }
    }
}

} // namespace fli::test
