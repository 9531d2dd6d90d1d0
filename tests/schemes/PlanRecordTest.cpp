// The plan record in the real scheme: it keeps the inputs of the plan the table shows,
// also once a box has changed without a recalculation, and knows how the plan ended.
#include "SchemeFixture.h"

#include "runtime/elements/THIPlanRecord.h"
#include "widgets/print/THIPlanPrint.h"

namespace fli::test {
namespace {

using Outcome = PlanFigures::Outcome;

class PlanRecordTest : public SchemeTest {
protected:
    const PlanFacts& facts() { return scheme->planRecord().facts(); }
    std::vector<std::string> printedInputs() {
        std::vector<std::string> out;
        for (const QString& line : scheme->planPrint().document().inputLines)
            out.push_back(line.toStdString());
        return out;
    }
};

TEST_F(PlanRecordTest, AnEmptiedSumBoxLeavesThePlanAndItsPrintedInputsAsTheyWere) {
    type(sumEdit(), "1000");
    clickCurrency(0);
    ASSERT_EQ(rows().size(), 12u);
    erase(sumEdit());
    erase(termEdit());
    // The boxes read 0 now, and the table still holds the plan of 1000 for 12 months.
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(facts().deposit, 1000);
    EXPECT_EQ(facts().term, 12);
    EXPECT_EQ(facts().months, 12);
    EXPECT_EQ(facts().finalAmount, 86381);
    EXPECT_EQ(printedInputs(),
              (std::vector<std::string>{
                  "Сумма: 1.000", "Процент: 45% в месяц (эффективная ставка 8.538,1 % годовых)",
                  "Срок (мес): 12", "Валюта: Руб."}));
}

TEST_F(PlanRecordTest, KnowsHowThePlanEnded) {
    struct Case {
        const char* sum;
        const char* term;
        Outcome outcome;
        int months;
        int stoppedAt;
    };
    const Case cases[] = {
        {"1000", "3", Outcome::Complete, 3, 0},
        // at 45 % a million passes the limit in its 21st month; the table's last row says so
        {"1000000", "24", Outcome::Stopped, 20, 21},
        {"2000000000", "24", Outcome::Stopped, 0, 1},
        {"1000", "0", Outcome::NoMonths, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sum) + " for " + c.term);
        retype(termEdit(), c.term);
        retype(sumEdit(), c.sum);
        const PlanFigures f = planFigures(facts());
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.months, c.months);
        EXPECT_EQ(f.stoppedAt, c.stoppedAt);
        if (c.stoppedAt > 0) {
            ASSERT_EQ(rows().size(), std::size_t(c.stoppedAt));
            EXPECT_EQ(rows().back(), std::to_string(c.stoppedAt) + ";> 2.147.483.647;");
        }
    }
}

} // namespace
} // namespace fli::test
