#include "PlanSummary.h"

#include "runtime/AmountText.h"
#include "runtime/Runtime.h"
#include "runtime/TextMask.h"

#include <limits>

namespace fli {

PlanFigures planFigures(const PlanFacts& facts) {
    using Outcome = PlanFigures::Outcome;
    PlanFigures f;
    if (!facts.calculated) return f;
    f.deposit = facts.deposit;
    f.months = facts.months;
    f.stoppedAt = facts.stoppedAt;
    f.finalAmount = facts.months > 0 ? facts.finalAmount : facts.deposit;
    f.gain = f.finalAmount - f.deposit;
    if (f.deposit != 0) f.factor = double(f.finalAmount) / double(f.deposit);
    if (facts.stoppedAt > 0)
        f.outcome = Outcome::Stopped;
    else if (facts.months == 0)
        f.outcome = Outcome::NoMonths;
    else
        f.outcome = Outcome::Complete;
    return f;
}

std::string planAmount(std::int64_t amount, const std::string& currency, NumberStyle style) {
    std::string text = groupedAmount(amount, style);
    if (!currency.empty()) text += ' ' + currency;
    return text;
}

std::string planLimit(NumberStyle style) {
    return groupedAmount(std::numeric_limits<std::int32_t>::max(), style);
}

std::string planTip(const PlanFacts& facts, const Runtime& runtime) {
    using Outcome = PlanFigures::Outcome;
    const PlanFigures f = planFigures(facts);
    const NumberStyle style = runtime.numberStyle();
    const std::string total = planAmount(f.finalAmount, facts.currency, style);
    const std::string gain = groupedAmount(f.gain, style);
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
            {total, gain});
    case Outcome::Stopped:
        break;
    }
    const std::string stoppedAt = std::to_string(f.stoppedAt);
    const std::string limit = planLimit(style);
    if (f.months == 0)
        return fillMask(runtime.localText("PlanTip", "План остановлен: за %1-й мес. сумма "
                                                     "превысила %2"),
                        {stoppedAt, limit});
    return fillMask(runtime.localText("PlanTip",
                                      "План остановлен: за %1-й мес. сумма превысила "
                                      "%2; итог за %n мес.: %3, доход %4",
                                      nullptr, f.months),
                    {stoppedAt, limit, total, gain});
}

} // namespace fli
