/*
 * Tests the formula element `THIMathParse` inside a runtime. A fixture builds one element from
 * argument count, formula, result type and default, sends its result event to a recorder, and
 * captures any message boxes. A calculation is started with the `doCalc` event. Arguments come
 * from `Source` probes linked to the element's argument inputs; unlinked arguments take values
 * carried in the event's data. The checks cover delivered values and types, half-to-even rounding
 * and 32-bit wrapping, the running `%0` and its reset after failures, error kind and position
 * reported by event or box, the result output, the array, matrix and call forms, and calls that
 * re-enter the element during a read.
 */
#include "runtime/mathparse/THIMathParse.h"
#include "runtime/Cp1251.h"
#include "support/Doubles.h"
#include "support/MessageBoxCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fli {
namespace {

using test::CapturedBox;
using test::captureMessageBoxes;
using test::Recorder;
using test::Source;

constexpr auto kInteger = THIMathParse::ResultType::Integer;
constexpr auto kReal = THIMathParse::ResultType::Real;

// A fresh runtime with live dispatch, a captured message box and one formula element
// whose result goes to `results`.
class MathParseTest : public testing::Test {
protected:
    MathParseTest() {
        runtime.setDispatchLive(true);
        // The main window is registered so tests can check that message boxes are owned by it.
        runtime.setMainWindow(&mainWindow);
        captureMessageBoxes(runtime, boxes);
    }

    // Settings in the schemes' order.
    std::unique_ptr<THIMathParse> make(std::string_view formula, int args,
                                       THIMathParse::ResultType resultType,
                                       double defaultValue = 0) {
        auto e = std::make_unique<THIMathParse>(runtime);
        e->setArgCount(args);
        e->setFormula(formula);
        e->resultType = resultType;
        e->setDefault(defaultValue);
        // The result event goes to input 0 of `results`, so each delivered value becomes one entry
        // in `results.calls`.
        e->onResult.connect(results, 0);
        return e;
    }

    Source& source(TData value) {
        // Each source sits behind a `unique_ptr`, so growing the vector never moves a `Source`
        // that an element is linked to or that a test holds a reference to.
        sources.push_back(std::make_unique<Source>(runtime));
        sources.back()->value = std::move(value);
        return *sources.back();
    }

    // `with` travels as the event's data; unlinked arguments take their values from it.
    void calc(THIMathParse& e, TData with = {}) {
        sendTo(e, THIMathParse::EventInput::doCalc, with);
    }

    Runtime runtime;
    Element mainWindow{runtime};
    Recorder results{runtime};
    std::vector<CapturedBox> boxes;
    std::vector<std::unique_ptr<Source>> sources;
};

TData str(const char* s) {
    return TData::string(s);
}

struct SchemeCase {
    const char* name;
    const char* formula;
    THIMathParse::ResultType resultType;
    TData arg1, arg2;
    TData expected;
};

class SchemeFormulas : public MathParseTest, public testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeFormulas, Deliver) {
    const SchemeCase& c = GetParam();
    auto e = make(c.formula, 2, c.resultType);
    e->arg(1).connect(source(c.arg1), 0);
    e->arg(2).connect(source(c.arg2), 0);
    calc(*e);
    // When nothing arrives, the first captured box text explains why.
    ASSERT_EQ(results.calls.size(), 1u) << (boxes.empty() ? "" : boxes[0].text);
    const TData& r = results.calls[0].data;
    EXPECT_EQ(r.type, c.expected.type);
    EXPECT_EQ(r.idata, c.expected.idata);
    EXPECT_EQ(r.rdata, c.expected.rdata);
    EXPECT_TRUE(boxes.empty());
}

// Worked rows: 45/100*1000 + 1000 = 1450, then 45/100*1450 + 1450 = 2102.5, and an empty sum
// counts as 0. For the bonus, 1002*25/100 = 250.5 goes to 250, 1006*25/100 = 251.5 to 252,
// 10*25/100 = 2.5 to 2 and 30*25/100 = 7.5 to 8. "1 000,5" reads as 10005 and "abc" as 0.
// 3000000000 keeps its low 32 bits, giving -1294967296, while -2^31 survives unchanged.
const SchemeCase kSchemeFormulasCases[] = {
    // growth: percentage "45" from its text, running amount as stored
    SchemeCase{"growth_first_month", "(%1/100*%2)+%2", kReal, str("45"), TData::integer(1000),
               TData::real(1450)},
    SchemeCase{"growth_keeps_fraction", "(%1/100*%2)+%2", kReal, str("45"), TData::real(1450),
               TData::real(2102.5)},
    SchemeCase{"growth_empty_sum_is_zero", "(%1/100*%2)+%2", kReal, str("45"), TData(),
               TData::real(0)},
    // bonus: both from the edit boxes' texts, delivered rounded half to even
    SchemeCase{"bonus_whole", "%1* %2/100", kInteger, str("1000"), str("25"), TData::integer(250)},
    SchemeCase{"bonus_half_down_to_even", "%1* %2/100", kInteger, str("1002"), str("25"),
               TData::integer(250)},
    SchemeCase{"bonus_half_up_to_even", "%1* %2/100", kInteger, str("1006"), str("25"),
               TData::integer(252)},
    SchemeCase{"bonus_small_half", "%1* %2/100", kInteger, str("10"), str("25"), TData::integer(2)},
    SchemeCase{"bonus_odd_half", "%1* %2/100", kInteger, str("30"), str("25"), TData::integer(8)},
    SchemeCase{"lenient_argument_text", "%1+%2", kReal, str("1 000,5"), str("abc"),
               TData::real(10005)},
    SchemeCase{"integer_low_32_bits", "%1*%2", kInteger, str("3000000000"), TData::integer(1),
               TData::integer(-1294967296)},
    SchemeCase{"integer_most_negative", "%1*%2", kInteger, TData::real(-2147483648.0),
               TData::integer(1), TData::integer(-2147483647 - 1)},
};

INSTANTIATE_TEST_SUITE_P(MathParse, SchemeFormulas, testing::ValuesIn(kSchemeFormulasCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MathParseTest, IntegerBeyond2To63FailsAtTheEndAndStillReplacesLastResult) {
    // 1e19 exceeds the int64 range (about 9.22e18), so the integer conversion fails as a
    // calculation error at 4, the end of the four-character formula. Nothing is delivered, yet
    // `lastResult` still holds 1e19.
    auto e = make("1e19", 0, kInteger, 5);
    calc(*e);
    EXPECT_TRUE(results.calls.empty());
    EXPECT_EQ(e->errorKind(), 1);
    EXPECT_EQ(e->errorPosition(), 4);
    EXPECT_EQ(e->lastResult(), 1e19);
}

TEST_F(MathParseTest, AfterAFailedIntegerConversionPercentZeroStartsFromTheDefault) {
    auto e = make("%0+%1", 1, kInteger, 5);
    calc(*e, TData::real(1e19)); // 1e19 + 5 cannot be rounded to an integer
    EXPECT_EQ(e->errorKind(), 1);
    EXPECT_EQ(e->lastResult(), 1e19 + 5);
    calc(*e, TData::integer(2));
    ASSERT_EQ(results.calls.size(), 1u);
    // `%0` restarted from the default 5 after the failure, so 5 + 2 = 7.
    EXPECT_EQ(results.calls[0].data.idata, 7); // 5 + 2, not 1e19 + 2
}

// With `rejectInt32Overflow` set, any value outside int32 is a calculation error at the formula's
// end. Without it, values wrap, as in the integer_low_32_bits row.
TEST_F(MathParseTest, RejectingInt32OverflowIsOptional) {
    auto e = make("%1 ", 1, kInteger);
    e->rejectInt32Overflow = true;
    Source& s = source(str("2147483647"));
    e->arg(1).connect(s, 0);
    calc(*e);
    ASSERT_EQ(results.calls.size(), 1u);
    EXPECT_EQ(results.calls[0].data.idata, 2147483647);
    for (const char* beyond : {"2147483648", "-2147483649", "3000000000"}) {
        s.value = str(beyond);
        calc(*e);
        EXPECT_EQ(e->errorKind(), 1) << beyond;
        EXPECT_EQ(e->errorPosition(), 3) << beyond; // the end, after the blank
    }
    EXPECT_EQ(results.calls.size(), 1u);
}

TEST_F(MathParseTest, LastResultCarriesOnAndRestartsFromDefaultAfterAFailure) {
    auto e = make("%0+%1", 1, kReal, 10);
    std::vector<double> seen;
    for (const TData& with : {TData::integer(1), TData::integer(2), str("1e999"), TData::integer(5),
                              TData::integer(1)}) {
        calc(*e, with);
        // `errorKind()` below 0 means the calculation succeeded; -1 in `seen` marks a failure.
        // "1e999" fails because it is beyond the double range.
        seen.push_back(e->errorKind() < 0 ? e->lastResult() : -1);
    }
    // 10+1, 11+2, failure, then again from the default: 10+5, 15+1
    EXPECT_EQ(seen, (std::vector<double>{11, 13, -1, 15, 16}));
}

TEST_F(MathParseTest, PlusOneThreeTimes) {
    // `%0` starts at the default 0 and then takes each previous result, giving 1, 2 and 3.
    auto e = make("%0+1", 0, kInteger);
    for (int i = 0; i < 3; ++i)
        calc(*e);
    ASSERT_EQ(results.calls.size(), 3u);
    EXPECT_EQ(results.calls[2].data.idata, 3);
}

TEST_F(MathParseTest, EachArgumentIsReadOncePerCalculation) {
    // `%1` occurs three times but is read once per calculation: two calculations give 2 reads, and
    // 3*3 + 3 = 12.
    auto e = make("%1*%1+%1", 1, kReal);
    Source& s = source(TData::integer(3));
    e->arg(1).connect(s, 0);
    calc(*e);
    calc(*e);
    EXPECT_EQ(s.reads, 2);
    EXPECT_EQ(results.calls.at(1).data.rdata, 12);
}

// Every read starts from an empty value: a source that answers nothing, or only adds to
// what it is handed, must not see the previous argument's answer.
TEST_F(MathParseTest, EachReadStartsFromAnEmptyValue) {
    auto e = make("%1+%2+%3", 3, kReal);
    e->arg(1).connect(source(str("45")), 0);
    Source& silent = source({});
    silent.answer = [](TData&) {};
    e->arg(2).connect(silent, 0);
    Source& appending = source({});
    appending.answer = [](TData& out) {
        out.sdata += "7";
        out.type = DataType::String;
    };
    e->arg(3).connect(appending, 0);
    // Both calculations give 45 + 0 + 7 = 52. The silent source leaves an empty value, which
    // counts as 0, and the appending one turns an empty string into "7".
    calc(*e);
    calc(*e);
    ASSERT_EQ(results.calls.size(), 2u);
    EXPECT_EQ(results.calls[0].data.rdata, 45 + 0 + 7);
    EXPECT_EQ(results.calls[1].data.rdata, 45 + 0 + 7);
}

TEST_F(MathParseTest, UnlinkedArgumentsTakePendingValuesInScanOrder) {
    auto e = make("%2-%1*%3", 3, kReal);
    // %3 is linked but answers Break, so it falls back to the pending values too.
    Source& breaking = source(TData::breakValue());
    e->arg(3).connect(breaking, 0);
    // `append` turns the event data into a list of three pending values: 10, 3 and "2".
    TData with = TData::integer(10);
    with.append(TData::integer(3));
    with.append(str("2"));
    calc(*e, with);
    ASSERT_EQ(results.calls.size(), 1u);
    EXPECT_EQ(results.calls[0].data.rdata, 10 - 3 * 2); // %2 took 10, %1 3, %3 "2"
    // no pending values left: NULL counts as 0
    calc(*e);
    EXPECT_EQ(results.calls.at(1).data.rdata, 0);
}

TEST_F(MathParseTest, ResultOutputFollowsTheState) {
    auto e = make("%1/2", 1, kInteger, 7.5);
    Source& s = source(TData::integer(5));
    e->arg(1).connect(s, 0);
    TData out;
    readFrom(*e, THIMathParse::DataOutput::result, out);
    EXPECT_EQ(out.type, DataType::Integer);
    // Before any calculation, the output shows the default 7.5.
    EXPECT_EQ(out.idata, 8); // the default, rounded half to even

    calc(*e);
    readFrom(*e, THIMathParse::DataOutput::result, out);
    // 5/2 = 2.5, which goes to the even 2.
    EXPECT_EQ(out.idata, 2); // 2.5 to even

    e->resultType = kReal;
    // Switching to real re-reads the same state without recalculating.
    readFrom(*e, THIMathParse::DataOutput::result, out);
    EXPECT_EQ(out.type, DataType::Real);
    EXPECT_EQ(out.rdata, 2.5);

    s.value = TData::integer(0);
    e->setFormula("1/%1");
    calc(*e);
    readFrom(*e, THIMathParse::DataOutput::result, out);
    // Division by zero leaves a Null result carrying 1 in `idata` and this text. Setting a new
    // default replaces that state.
    EXPECT_EQ(out.type, DataType::Null);
    EXPECT_EQ(out.idata, 1);
    EXPECT_EQ(out.sdata, "MathParse Exception");

    e->setDefault(3);
    readFrom(*e, THIMathParse::DataOutput::result, out);
    EXPECT_EQ(out.type, DataType::Real);
    EXPECT_EQ(out.rdata, 3);
}

TEST_F(MathParseTest, FailureCarriesOnThroughASecondElement) {
    for (const auto& [formula, kind] : {std::pair{"1/0", 1}, std::pair{"2*-3", 0}}) {
        auto first = make(formula, 0, kReal);
        auto second = make("1 + %1", 1, kReal);
        // The second element reads the first one's result output as `%1`.
        second->arg(1).connect(*first, THIMathParse::DataOutput::result);
        calc(*first);
        calc(*second);
        // The second element reports the first one's kind, syntax (0) or calculation (1), at its
        // own position 6, the end of "1 + %1". Nothing is delivered.
        EXPECT_EQ(second->errorKind(), kind) << formula;
        EXPECT_EQ(second->errorPosition(), 6) << formula;
    }
    EXPECT_TRUE(results.calls.empty());
}

TEST_F(MathParseTest, MessageBoxWhenTheErrorEventIsUnlinked) {
    auto e = make("2*-3", 0, kReal);
    calc(*e);
    e->setFormula("sqrt(-1)");
    calc(*e);
    // With no error event linked, each failure shows a box owned by the main window. Its text uses
    // CRLF between lines, whereas the tool prints LF.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, &mainWindow);
    EXPECT_EQ(boxes[0].caption, "String-Debug");
    EXPECT_EQ(boxes[0].text, "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 2");
    EXPECT_EQ(boxes[1].text, "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 8");
    EXPECT_TRUE(results.calls.empty());
}

TEST_F(MathParseTest, ErrorEventInsteadOfTheBox) {
    auto e = make("", 0, kReal);
    Recorder errors(runtime);
    e->onError.connect(errors, 0);
    // With `onError` linked, no box appears. The event carries the integer kind: 0 for the empty
    // formula, a syntax error, and 1 for ln(0), a calculation error.
    calc(*e);
    e->setFormula("ln(0)");
    calc(*e);
    ASSERT_EQ(errors.calls.size(), 2u);
    EXPECT_EQ(errors.calls[0].data.type, DataType::Integer);
    EXPECT_EQ(errors.calls[0].data.idata, 0);
    EXPECT_EQ(errors.calls[1].data.idata, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MathParseTest, OverlongFormulaIsASyntaxErrorAtZero) {
    auto e = make(std::string(32766, '1'), 0, kReal);
    calc(*e);
    EXPECT_EQ(e->errorKind(), 1); // fits, but 10^32766 is beyond the double range
    e->setFormula(std::string(32767, '1'));
    calc(*e);
    // 32767 characters is rejected as a syntax error at 0, before any scanning; 32766 characters
    // is still read.
    EXPECT_EQ(e->errorKind(), 0);
    EXPECT_EQ(e->errorPosition(), 0);
}

TEST_F(MathParseTest, ArgumentsThatCannotBeCalculatedWith) {
    auto e = make("%1", 1, kReal);
    Source& s = source(str("1e400"));
    e->arg(1).connect(s, 0);
    calc(*e);
    EXPECT_EQ(e->errorKind(), 1);
    // Text beyond the double range fails as a calculation error at 2, the end of "%1". Infinity
    // fails the same way.
    EXPECT_EQ(e->errorPosition(), 2);
    s.value = TData::real(std::numeric_limits<double>::infinity());
    calc(*e);
    EXPECT_EQ(e->errorKind(), 1);
    s.value = TData::integer(4); // any other kind but numbers and text counts as 0
    s.value.type = DataType::Color;
    calc(*e);
    EXPECT_EQ(results.calls.at(0).data.rdata, 0);
}

// An array of squares and a matrix of x*10+y; index 99 fails.
class Squares : public DataArray {
public:
    bool read(const TData& index, TData& out) override {
        // Array indices arrive as reals: `%1[3]` asks for 3.0 and gets 9. Returning false marks
        // index 99 as failing.
        if (index.type != DataType::Real || index.rdata == 99) return false;
        out = TData::real(index.rdata * index.rdata);
        return true;
    }
};
class Grid : public DataMatrix {
public:
    TData read(int x, int y) override {
        // Cells are answered as text, for example "24" for (2, 4), so the element must read
        // numbers from text here.
        return x == 99 ? TData() : TData::string(std::to_string(x * 10 + y));
    }
};

TEST_F(MathParseTest, ArrayMatrixAndCallForms) {
    Squares squares;
    Grid grid;
    TData arrayValue;
    arrayValue.type = DataType::Array;
    arrayValue.object = &squares;
    TData matrixValue;
    matrixValue.type = DataType::Matrix;
    matrixValue.object = &grid;

    auto e = make("%1[3] + %2[2, 4.5] + %3(5)", 4, kReal);
    e->arg(1).connect(source(arrayValue), 0);
    e->arg(2).connect(source(matrixValue), 0);
    Source& caller = source({});
    caller.answer = [](TData& x) { x = TData::integer(int(x.rdata) * 100); };
    e->arg(3).connect(caller, 0);
    calc(*e);
    ASSERT_EQ(results.calls.size(), 1u);
    // The terms are 3² = 9 from the array, "24" from the matrix with 4.5 arriving as 4, and the
    // caller receiving 5 and answering 500.
    EXPECT_EQ(results.calls[0].data.rdata, 9 + 24 + 500);

    struct Row {
        const char* formula;
        int kind, position;
    };
    caller.answer = [](TData& x) { x = TData(); };
    // Each row is a calculation error at the end of its form: an index that fails, a matrix with
    // one index, an unlinked input, an array with two indices, and a call answering Null.
    for (const Row& r : {Row{"%1[99]", 1, 6}, Row{"%2[99,0]", 1, 8}, Row{"%2[1]", 1, 5},
                         Row{"%4[1]", 1, 5}, Row{"%1[1,2]", 1, 5}, Row{"%3(1)", 1, 5}}) {
        e->setFormula(r.formula);
        calc(*e);
        EXPECT_EQ(e->errorKind(), r.kind) << r.formula;
        EXPECT_EQ(e->errorPosition(), r.position) << r.formula;
    }
    // An unlinked call form answers Break, which counts as 0.
    e->setFormula("%4(1) + 1");
    calc(*e);
    EXPECT_EQ(results.last().rdata, 1);
}

TEST_F(MathParseTest, DegreesAndArgumentCountChanges) {
    auto e = make("sin(%1)", 1, kReal);
    e->angleUnit = THIMathParse::AngleUnit::Degrees;
    e->arg(1).connect(source(TData::integer(90)), 0);
    calc(*e);
    // sin of 90 degrees is 1.
    EXPECT_EQ(results.calls.at(0).data.rdata, 1);
    e->setArgCount(3); // keeps the existing link
    e->setFormula("%1 + %3");
    calc(*e, TData::integer(7));
    // Arg 1 keeps its source's 90, and the unlinked `%3` takes the pending 7, giving 97.
    EXPECT_EQ(results.calls.at(1).data.rdata, 97);
    e->setArgCount(0);
    calc(*e);
    // With no arguments left, `%1` no longer exists and the formula is a syntax error.
    EXPECT_EQ(e->errorKind(), 0);
    EXPECT_EQ(e->errorPosition(), 3); // the blank after a number is read with it
}

TEST_F(MathParseTest, ARecursiveCalculateDuringAReadIsRefused) {
    auto e = make("%1 + %2", 2, kReal);
    Source& s = source({});
    int nested = 0;
    s.answer = [&](TData& out) {
        ++nested;
        TData none;
        e->setFormula("garbage that would break the running scan");
        sendTo(*e, THIMathParse::EventInput::doCalc, none);
        out = TData::integer(2);
    };
    e->arg(1).connect(s, 0);
    e->arg(2).connect(source(TData::integer(3)), 0);
    calc(*e);
    // The nested `doCalc` was attempted once and refused. The running scan finished with the old
    // formula: 2 + 3 = 5.
    EXPECT_EQ(nested, 1);
    ASSERT_EQ(results.calls.size(), 1u);
    EXPECT_EQ(results.calls[0].data.rdata, 5);
    calc(*e); // the new formula applies from the next calculation on
    EXPECT_EQ(e->errorKind(), 0);
}

// A source that changes the number of inputs while it is read must not pull the inputs
// from under the running scan: the new count applies once the calculation is over.
TEST_F(MathParseTest, ArgumentCountChangedDuringAReadAppliesAfterTheCalculation) {
    auto e = make("%1 + %2", 2, kReal);
    Source& s = source({});
    s.answer = [&](TData& out) {
        e->setArgCount(40); // would move every input elsewhere
        out = TData::integer(2);
    };
    e->arg(1).connect(s, 0);
    e->arg(2).connect(source(TData::integer(3)), 0);
    calc(*e);
    ASSERT_EQ(results.calls.size(), 1u);
    // The count change during the read does not disturb the running scan, so 2 + 3 = 5.
    EXPECT_EQ(results.calls[0].data.rdata, 5);
    EXPECT_EQ(e->argCount(), 40);
    e->arg(40).connect(source(TData::integer(1)), 0);
    e->setFormula("%40 + %2");
    s.answer = nullptr; // answers its (empty) value: 0
    calc(*e);
    // Now `%40` is 1 and `%2` is 3, giving 4. The source on arg 1 is still read, but the formula
    // no longer uses it.
    EXPECT_EQ(results.last().rdata, 4);
}

} // namespace
} // namespace fli
