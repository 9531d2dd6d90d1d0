// What one calculated plan comes to, in figures and in words: the read-out's tool tip and
// the printed plan's summary say the same thing because both are written here, of the same
// figures and the same texts of its amounts.
#pragma once

#include "runtime/AmountText.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fli {

class Runtime;

// What one recalculation used and produced.
struct PlanFacts {
    bool calculated = false;      // false until the first recalculation
    std::int64_t deposit = 0;     // the sum the plan started from
    Cp1251Text percent;           // the monthly percentage as the list gives it, "45"
    int term = 0;                 // the months asked for
    Cp1251Text currency;          // the currency label, empty while none is picked
    int months = 0;               // the months whose amount fits, one row each
    std::int64_t finalAmount = 0; // the last of those amounts, rounded as shown
    int stoppedAt = 0;            // the month whose amount passed the limit; 0 when none did
};

struct PlanFigures {
    enum class Outcome {
        NotCalculated, // no plan yet
        NoMonths,      // a term of 0: the table is empty
        Complete,      // every month of the term fits
        Stopped,       // a month passed 2.147.483.647 and the plan ends there
    };
    Outcome outcome = Outcome::NotCalculated;
    int months = 0;               // the months with an amount
    std::int64_t deposit = 0;     //
    std::int64_t finalAmount = 0; // the last amount that fits; the deposit when none does
    std::int64_t gain = 0;        // finalAmount - deposit
    std::optional<double> factor; // finalAmount / deposit; none for a deposit of 0
    int stoppedAt = 0;            // Stopped: the month that passed the limit
};

PlanFigures planFigures(const PlanFacts& facts);

// An amount as the plan's descriptions write it: grouped as in the table, with the currency
// label after it when one is picked ("86.381 Руб.").
Cp1251Text planAmount(std::int64_t amount, const Cp1251Text& currency, NumberStyle style);

// The largest amount a month may reach, as the plan's descriptions write it:
// "2.147.483.647".
Cp1251Text planLimit(NumberStyle style);

// The plan in one line for the read-out's tool tip, in the person's language:
// "Итог за 12 мес.: 86.381 Руб., доход 85.381", or why there is no such line.
Cp1251Text planTip(const PlanFacts& facts, const Runtime& runtime);

// What the plan comes to, a line each, for the printed page: the deposit, the final amount
// after so many months (or the month at which the plan stopped at the limit), and the gain
// with the growth as a factor, in the person's language. Amounts are grouped as in the
// table, with the currency label. None before the first plan or for a term of 0.
std::vector<Cp1251Text> planSummaryLines(const PlanFacts& facts, const Runtime& runtime);

} // namespace fli
