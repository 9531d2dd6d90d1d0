// The currencies the calculator offers, one radio button each. A currency only labels the
// amounts: no number depends on it. Texts are the Russian originals, translated where the
// scheme sets them.
#pragma once

#include <QtGlobal>

#include <array>

namespace fli {

struct Currency {
    const char* caption;  // the button's caption
    const char* label;    // what the table's rows and the bonus sentence say after an amount
    const char* hint;     // the button's tool tip
    int left, top, width; // the button's place in the main window
};

inline constexpr std::array<Currency, 4> kCurrencies{{
    {QT_TRANSLATE_NOOP("Currency", "РУБ"), QT_TRANSLATE_NOOP("Currency", "Руб."),
     QT_TRANSLATE_NOOP("Currency", "Суммы в рублях: меняется только подпись, не числа"), 15, 285,
     55},
    {QT_TRANSLATE_NOOP("Currency", "DOLLAR"), QT_TRANSLATE_NOOP("Currency", "$"),
     QT_TRANSLATE_NOOP("Currency", "Суммы в долларах: меняется только подпись, не числа"), 70, 285,
     65},
    {QT_TRANSLATE_NOOP("Currency", "EURO"), QT_TRANSLATE_NOOP("Currency", "€"),
     QT_TRANSLATE_NOOP("Currency", "Суммы в евро: меняется только подпись, не числа"), 15, 305, 55},
    {QT_TRANSLATE_NOOP("Currency", "ГРИВНА"), QT_TRANSLATE_NOOP("Currency", "Грив."),
     QT_TRANSLATE_NOOP("Currency", "Суммы в гривнах: меняется только подпись, не числа"), 70, 305,
     65},
}};
inline constexpr int kCurrencyCount = int(kCurrencies.size());

} // namespace fli
