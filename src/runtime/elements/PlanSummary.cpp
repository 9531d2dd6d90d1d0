#include "PlanSummary.h"

#include "runtime/AmountText.h"
#include "runtime/Cp1251.h"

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

std::string planAmount(std::int64_t amount, const std::string& currency) {
    std::string text = utf8ToCp1251(groupedAmount(amount));
    if (!currency.empty()) text += ' ' + currency;
    return text;
}

namespace {

std::string monthsTotal(const PlanFigures& f, const std::string& currency, const char* total) {
    return utf8ToCp1251(total + (" за " + std::to_string(f.months) + " мес.: ")) +
           planAmount(f.finalAmount, currency) + utf8ToCp1251(", доход " + groupedAmount(f.gain));
}

} // namespace

std::string planTip(const PlanFacts& facts) {
    using Outcome = PlanFigures::Outcome;
    const PlanFigures f = planFigures(facts);
    switch (f.outcome) {
    case Outcome::NotCalculated:
        return utf8ToCp1251("Расчёта ещё нет: введите сумму вклада");
    case Outcome::NoMonths:
        // The read-out keeps the previous plan's amount: this says why.
        return utf8ToCp1251("Срок 0 мес.: в плане нет месяцев, табло хранит прежнюю сумму");
    case Outcome::Complete:
        return monthsTotal(f, facts.currency, "Итог");
    case Outcome::Stopped:
        break;
    }
    const std::string stop = "План остановлен: за " + std::to_string(f.stoppedAt) +
                             "-й мес. сумма превысила 2.147.483.647";
    if (f.months == 0) return utf8ToCp1251(stop);
    return utf8ToCp1251(stop + "; ") + monthsTotal(f, facts.currency, "итог");
}

} // namespace fli
