// The plan record and the summary both the read-out's tip and the printed plan give.
#include "runtime/Cp1251.h"
#include "runtime/ObjectData.h"
#include "runtime/elements/PlanSummary.h"
#include "runtime/elements/THIPlanRecord.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

namespace {

// Builds a calculated plan with percent "45". The currency is stored as Cp1251 bytes, and an empty
// currency drops it from the tip.
PlanFacts facts(std::int64_t deposit, int term, int months, std::int64_t last, int stoppedAt,
                const char* currency = "Руб.") {
    PlanFacts f;
    f.calculated = true;
    f.deposit = deposit;
    f.percent = "45";
    f.term = term;
    f.currency = utf8ToCp1251(currency);
    f.months = months;
    f.finalAmount = last;
    f.stoppedAt = stoppedAt;
    return f;
}

} // namespace

TEST(PlanSummary, FiguresAndTipFollowThePlan) {
    using Outcome = PlanFigures::Outcome;
    struct Case {
        const char* name;
        PlanFacts facts;
        Outcome outcome;
        std::int64_t gain;
        const char* tip;
    };
    // Gain is the final amount less the deposit, 86381 - 1000 = 85381, except that a plan with no
    // months has gain 0 even with a deposit. A stop names the month that passed the limit and the
    // months before it. Amounts in the tip are grouped with dots.
    const Case cases[] = {
        {"the worked example", facts(1000, 12, 12, 86381, 0), Outcome::Complete, 85381,
         "Итог за 12 мес.: 86.381 Руб., доход 85.381"},
        {"no currency picked", facts(1000, 3, 3, 3049, 0, ""), Outcome::Complete, 2049,
         "Итог за 3 мес.: 3.049, доход 2.049"},
        // the twentieth month passes the limit: the nineteenth is the last that fits
        {"stopped", facts(1000000, 24, 19, 1147000000, 20), Outcome::Stopped, 1146000000,
         "План остановлен: за 20-й мес. сумма превысила 2.147.483.647; "
         "итог за 19 мес.: 1.147.000.000 Руб., доход 1.146.000.000"},
        {"stopped at once", facts(2000000000, 24, 0, 0, 1), Outcome::Stopped, 0,
         "План остановлен: за 1-й мес. сумма превысила 2.147.483.647"},
        {"term 0", facts(1000, 0, 0, 0, 0), Outcome::NoMonths, 0,
         "Срок 0 мес.: в плане нет месяцев, табло хранит прежнюю сумму"},
        {"nothing calculated yet", PlanFacts{}, Outcome::NotCalculated, 0,
         "Расчёта ещё нет: введите сумму вклада"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanFigures f = planFigures(c.facts);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.gain, c.gain);
        // The tip comes out as Cp1251 and is turned into UTF-8 to compare with the literals.
        EXPECT_EQ(cp1251ToUtf8(planTip(c.facts, Runtime{})), c.tip);
    }
}

TEST(PlanSummary, GrowthFactorNeedsADeposit) {
    const PlanFigures worked = planFigures(facts(1000, 12, 12, 86381, 0));
    ASSERT_TRUE(worked.factor.has_value());
    // The factor is final over deposit: 86381 / 1000 = 86.381.
    EXPECT_NEAR(*worked.factor, 86.381, 1e-9);
    // 0 grows to 0: there is no factor to speak of
    EXPECT_FALSE(planFigures(facts(0, 12, 12, 0, 0)).factor.has_value());
}

// The record takes deposit, percent, term and currency from its linked inputs when a recalculation
// starts, and keeps them until the next doStart.
TEST(THIPlanRecord, KeepsWhatTheLatestRecalculationUsedAndMade) {
    LiveRuntime live;
    THIPlanRecord record(live.runtime);
    Source sum(live.runtime, TData::integer(1000));
    Source percent(live.runtime, TData::string("45"));
    Source term(live.runtime, TData::integer(3));
    Source currency(live.runtime, TData::string(utf8ToCp1251("Руб.")));
    record.dataSum.connect(sum, 0);
    record.dataPercent.connect(percent, 0);
    record.dataTerm.connect(term, 0);
    record.dataCurrency.connect(currency, 0);

    // One recalculation is doStart, then one doAmount per month, then doOverflow if the plan
    // stopped.
    auto recalculate = [&](std::initializer_list<int> amounts, bool overflow) {
        TData none;
        sendTo(record, THIPlanRecord::EventInput::doStart, none);
        for (int a : amounts) {
            TData amount = TData::integer(a);
            sendTo(record, THIPlanRecord::EventInput::doAmount, amount);
        }
        if (overflow) sendTo(record, THIPlanRecord::EventInput::doOverflow, none);
    };
    auto read = [&](THIPlanRecord::DataOutput output) { return toText(readOf(record, output)); };

    recalculate({1450, 2102, 3049}, false);
    // The boxes change afterwards without a recalculation (an emptied sum box).
    sum.value = TData::integer(0);
    term.value = TData::integer(99);
    EXPECT_EQ(read(THIPlanRecord::DataOutput::deposit), "1000");
    EXPECT_EQ(read(THIPlanRecord::DataOutput::percent), "45");
    EXPECT_EQ(read(THIPlanRecord::DataOutput::term), "3");
    // months counts the doAmount calls, and finalAmount is the last amount.
    EXPECT_EQ(read(THIPlanRecord::DataOutput::months), "3");
    EXPECT_EQ(read(THIPlanRecord::DataOutput::finalAmount), "3049");
    EXPECT_EQ(read(THIPlanRecord::DataOutput::stoppedAt), "0");
    EXPECT_EQ(cp1251BytesToUtf8(read(THIPlanRecord::DataOutput::tip)),
              "Итог за 3 мес.: 3.049 Руб., доход 2.049");

    // A new plan forgets the old one entirely, and a stop notes the month after the last.
    sum.value = TData::integer(1000000);
    // One amount then a stop gives months 1 and stoppedAt months + 1 = 2. The sum was changed
    // before doStart, so the deposit is the new 1000000.
    recalculate({1750000}, true);
    EXPECT_EQ(read(THIPlanRecord::DataOutput::deposit), "1000000");
    EXPECT_EQ(read(THIPlanRecord::DataOutput::months), "1");
    EXPECT_EQ(read(THIPlanRecord::DataOutput::stoppedAt), "2");

    // The whole record along one link, as the printer reads it: a value of its own, which
    // the next plan leaves as it was.
    const std::shared_ptr<const PlanFacts> plan =
        objectIn<PlanFacts>(readOf(record, THIPlanRecord::DataOutput::plan));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->deposit, 1000000);
    EXPECT_EQ(plan->months, 1);
    EXPECT_EQ(plan->stoppedAt, 2);
    EXPECT_EQ(cp1251ToUtf8(plan->currency), cp1251ToUtf8(record.facts().currency));
    sum.value = TData::integer(5);
    // Two amounts make a new plan. The held object keeps months 1, while a fresh read shows 2.
    recalculate({7, 9}, false);
    EXPECT_EQ(plan->deposit, 1000000);
    EXPECT_EQ(plan->months, 1);
    EXPECT_EQ(objectIn<PlanFacts>(readOf(record, THIPlanRecord::DataOutput::plan))->months, 2);
}
