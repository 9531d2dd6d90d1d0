/*
 * Turns one recalculation's facts into figures and then into the tip line and the summary lines,
 * so both texts come from the same PlanFigures and the same amount texts. planFigures picks the
 * outcome and derives the gain and the factor, planWords writes every amount once, and planTip and
 * planSummaryLines choose their texts by outcome.
 */
#include "PlanSummary.h"

#include "runtime/AmountText.h"
#include "runtime/Runtime.h"
#include "runtime/TextMask.h"

#include <limits>

namespace fli {

namespace {

// The plan's figures as both descriptions write them.
struct PlanWords {
    PlanFigures figures;
    Cp1251Text deposit;    // with the currency
    Cp1251Text total;      // the final amount, with the currency
    Cp1251Text gain;       // grouped, without the currency: the tip's short form
    Cp1251Text gainAmount; // with the currency, as the page writes every amount
    Cp1251Text limit;      // "2.147.483.647"
    Cp1251Text stoppedAt;  // the month that passed the limit, "13"
};

// Formats every amount up front, even those the chosen outcome never uses; with no plan all
// figures stay 0.
PlanWords planWords(const PlanFacts& facts, NumberStyle style) {
    PlanWords w;
    w.figures = planFigures(facts);
    const PlanFigures& f = w.figures;
    w.deposit = planAmount(f.deposit, facts.currency, style);
    w.total = planAmount(f.finalAmount, facts.currency, style);
    w.gain = groupedAmount(f.gain, style);
    w.gainAmount = planAmount(f.gain, facts.currency, style);
    w.limit = planLimit(style);
    w.stoppedAt = Cp1251Text::number(f.stoppedAt);
    return w;
}

} // namespace

PlanFigures planFigures(const PlanFacts& facts) {
    using Outcome = PlanFigures::Outcome;
    PlanFigures f;
    // Without a calculation the default figures come back: NotCalculated, zeros and no factor.
    if (!facts.calculated) return f;
    f.deposit = facts.deposit;
    f.months = facts.months;
    f.stoppedAt = facts.stoppedAt;
    // A term of 0 sets finalAmount to the deposit, so the gain is 0; for example, a deposit of
    // 1000 whose 12 months end at 86381 gives a gain of 85381.
    f.finalAmount = facts.months > 0 ? facts.finalAmount : facts.deposit;
    f.gain = f.finalAmount - f.deposit;
    // The factor stays empty for a zero deposit, which avoids dividing by zero; 86381 / 1000 gives
    // 86.381.
    if (f.deposit != 0) f.factor = double(f.finalAmount) / double(f.deposit);
    // A stop wins over a term of 0 because stoppedAt is checked first.
    if (facts.stoppedAt > 0)
        f.outcome = Outcome::Stopped;
    else if (facts.months == 0)
        f.outcome = Outcome::NoMonths;
    else
        f.outcome = Outcome::Complete;
    return f;
}

Cp1251Text planAmount(std::int64_t amount, const Cp1251Text& currency, NumberStyle style) {
    Cp1251Text text = groupedAmount(amount, style);
    // With no currency picked, the grouped number stands alone.
    if (!currency.empty()) text += Cp1251Text(" ") + currency;
    return text;
}

Cp1251Text planLimit(NumberStyle style) {
    // The limit is the largest 32-bit signed value, the same bound that THIConvertor's range check
    // uses.
    return groupedAmount(std::numeric_limits<std::int32_t>::max(), style);
}

Cp1251Text planTip(const PlanFacts& facts, const Runtime& runtime) {
    using Outcome = PlanFigures::Outcome;
    const PlanWords w = planWords(facts, runtime.numberStyle());
    const PlanFigures& f = w.figures;
    switch (f.outcome) {
    case Outcome::NotCalculated:
        return runtime.localText("PlanTip", "Расчёта ещё нет: введите сумму вклада");
    case Outcome::NoMonths:
        // The read-out keeps the previous plan's amount: this says why.
        return runtime.localText("PlanTip",
                                 "Срок 0 мес.: в плане нет месяцев, табло хранит прежнюю сумму");
    case Outcome::Complete:
        return fillMask(
            runtime.localText("PlanTip", "Итог за %n мес.: %1, доход %2", nullptr, f.months),
            {w.total, w.gain});
    case Outcome::Stopped:
        break;
    }
    // Stopped with no fitting month means the first month already passed the limit, so there is no
    // total or gain to report.
    if (f.months == 0)
        return fillMask(runtime.localText("PlanTip", "План остановлен: за %1-й мес. сумма "
                                                     "превысила %2"),
                        {w.stoppedAt, w.limit});
    return fillMask(runtime.localText("PlanTip",
                                      "План остановлен: за %1-й мес. сумма превысила "
                                      "%2; итог за %n мес.: %3, доход %4",
                                      nullptr, f.months),
                    {w.stoppedAt, w.limit, w.total, w.gain});
}

std::vector<Cp1251Text> planSummaryLines(const PlanFacts& facts, const Runtime& rt) {
    using Outcome = PlanFigures::Outcome;
    const PlanWords w = planWords(facts, rt.numberStyle());
    const PlanFigures& f = w.figures;
    // The deposit line is written only once months have been calculated or the plan has stopped.
    if (f.outcome == Outcome::NotCalculated || f.outcome == Outcome::NoMonths) return {};
    std::vector<Cp1251Text> lines;
    lines.push_back(fillMask(rt.localText("PlanSummary", "Вклад: %1"), {w.deposit}));
    Cp1251Text gainLine;
    if (f.outcome == Outcome::Stopped) {
        lines.push_back(fillMask(rt.localText("PlanSummary", "На %1-м мес. сумма превысила "
                                                             "%2: план остановлен"),
                                 {w.stoppedAt, w.limit}));
        // When the plan stopped at the first month, only the deposit line and the stop line
        // remain, with no gain line.
        if (f.months == 0) return lines;
        gainLine = fillMask(rt.localText("PlanSummary", "Доход за %n мес.: %1", nullptr, f.months),
                            {w.gainAmount});
    } else {
        lines.push_back(fillMask(
            rt.localText("PlanSummary", "Итог через %n мес.: %1", nullptr, f.months), {w.total}));
        gainLine = fillMask(rt.localText("PlanSummary", "Доход: %1"), {w.gainAmount});
    }
    // Skipped for a deposit of 0, which has no factor; otherwise the income line becomes %1 of
    // this wider mask.
    if (f.factor)
        //: %1 is the income line, %2 how many times the deposit grew: "86,4".
        gainLine = fillMask(rt.localText("PlanSummary", "%1, рост в %2 раза"),
                            {gainLine, groupedDecimal(*f.factor, 1, rt.numberStyle())});
    // The gain line always comes last, after the deposit line and the total or stop line.
    lines.push_back(gainLine);
    return lines;
}

} // namespace fli
