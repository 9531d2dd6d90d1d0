// The formula element's speed: one calculation of each program formula, the growth loop
// of 12 and 1200 months, and the plain C++ expression as a reference point.
//
//   bench_formula [benchmark options]          Google Benchmark run
//   bench_formula --count NAME N               N calculations of NAME (growth, bonus,
//                                              core, plain) for counting under callgrind
#include "formula/Evaluator.h"
#include "runtime/Runtime.h"
#include "runtime/mathparse/THIMathParse.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using fli::TData;

// A data source answering its value: a shared variable or an edit box's text.
class Value : public fli::Element {
public:
    // The single data output that arguments link to; readData ignores the index because this
    // element has only this one.
    enum class DataOutput { value };
    Value(fli::Runtime& runtime, TData v) : Element(runtime), value(std::move(v)) {}
    TData value;
    // Each read copies whatever the benchmark last left in value, so resetting amount before a
    // calculation changes what %2 sees.
    void readData(int, TData& out) override { out = value; }
};

// Stores the result back into the running amount, as the growth scheme does.
class StoreInto : public fli::Element {
public:
    enum class EventInput { doStore };
    StoreInto(fli::Runtime& runtime, Value& target) : Element(runtime), target_(target) {}
    // Only rdata is written, so the target keeps its type: amount stays Real, and the next %2
    // reads the new amount, e.g. 1000, then 1450, then 2102.5.
    void onEvent(int, TData& data) override { target_.value.rdata = data.rdata; }

private:
    // Held by reference: in Growth, amount is declared before store, so it is built first and
    // destroyed after it.
    Value& target_;
};

// The growth formula with '45' and the running amount linked, its result stored back.
struct Growth {
    // Declared first, so every element below is built with it and destroyed before it.
    fli::Runtime runtime;
    // Given as text, as an edit box would deliver it, so each calculation includes reading a
    // string argument.
    Value percent{runtime, TData::string("45")};
    Value amount{runtime, TData::real(1000)};
    StoreInto store{runtime, amount};
    fli::THIMathParse formula{runtime};

    Growth() {
        runtime.setDispatchLive(true);
        formula.setArgCount(2);
        // With %1 = 45 and %2 = 1000: 45/100*1000 + 1000 = 1450.
        formula.setFormula("(%1/100*%2)+%2");
        formula.resultType = fli::THIMathParse::ResultType::Real;
        formula.setDefault(0);
        formula.arg(1).connect(percent, Value::DataOutput::value);
        formula.arg(2).connect(amount, Value::DataOutput::value);
        // Each result is fed back into amount, which is what makes repeated calculations a
        // month-by-month growth.
        formula.onResult.connect(store, StoreInto::EventInput::doStore);
    }
    // The event carries an empty TData; the element takes its arguments through the links made in
    // the constructor.
    void calculate() {
        TData none;
        fli::sendTo(formula, fli::THIMathParse::EventInput::doCalc, none);
    }
};

// The bonus formula with two texts, delivering an Integer.
struct Bonus {
    fli::Runtime runtime;
    Value sum{runtime, TData::string("1006")};
    Value percent{runtime, TData::string("25")};
    fli::THIMathParse formula{runtime};

    Bonus() {
        runtime.setDispatchLive(true);
        formula.setArgCount(2);
        // With 1006 and 25: 1006*25/100 = 251.5 before it is delivered as an Integer; no result
        // link is made, so the cost is the calculation alone.
        formula.setFormula("%1* %2/100");
        formula.resultType = fli::THIMathParse::ResultType::Integer;
        formula.setDefault(0);
        formula.arg(1).connect(sum, Value::DataOutput::value);
        formula.arg(2).connect(percent, Value::DataOutput::value);
    }
    void calculate() {
        TData none;
        fli::sendTo(formula, fli::THIMathParse::EventInput::doCalc, none);
    }
};

void GrowthFormula(benchmark::State& state) {
    Growth g;
    for (auto _ : state) {
        // Without this reset, each iteration would start from the previous result and the amount
        // would keep growing, so later iterations would time different numbers.
        g.amount.value.rdata = 1000;
        g.calculate();
    }
    // A negative errorKind means no failure; it is checked once, after the loop, so it reflects
    // the last calculation only.
    if (g.formula.errorKind() >= 0) state.SkipWithError("the formula failed");
}
BENCHMARK(GrowthFormula);

void BonusFormula(benchmark::State& state) {
    Bonus b;
    for (auto _ : state)
        b.calculate();
    if (b.formula.errorKind() >= 0) state.SkipWithError("the formula failed");
}
BENCHMARK(BonusFormula);

void GrowthLoop(benchmark::State& state) {
    Growth g;
    const auto months = state.range(0);
    for (auto _ : state) {
        // The whole TData is reset, type included, so each iteration runs the same months from
        // 1000: about 86 400 after 12 months, and about 1e196 after 1200, still within double
        // range.
        g.amount.value = TData::real(1000);
        for (std::int64_t m = 0; m < months; ++m)
            g.calculate();
        benchmark::DoNotOptimize(g.amount.value.rdata);
    }
    if (g.formula.errorKind() >= 0) state.SkipWithError("the formula failed");
}
BENCHMARK(GrowthLoop)->Arg(12)->Arg(1200)->Unit(benchmark::kMicrosecond);

void PlainExpression(benchmark::State& state) {
    double p = 45, b = 1000;
    for (auto _ : state) {
        // Hiding p and b from the optimiser keeps it from folding the expression into the constant
        // 1450.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(b);
        double r = (p / 100 * b) + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(PlainExpression);

void PlainGrowthLoop(benchmark::State& state) {
    const auto months = state.range(0);
    for (auto _ : state) {
        // Only p is hidden here; b is overwritten by each step, so the loop's chain of dependent
        // steps cannot be skipped.
        double p = 45, b = 1000;
        benchmark::DoNotOptimize(p);
        for (std::int64_t m = 0; m < months; ++m)
            b = (p / 100 * b) + b;
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(PlainGrowthLoop)->Arg(1200)->Unit(benchmark::kMicrosecond);

// The evaluator alone, its arguments answered by plain C++: what the calculation costs
// without the element's TData reads.
struct PlainArguments : fli::formula::ArgumentProvider {
    double values[2] = {45, 1000};
    // Argument numbers start at 1: %1 answers 45 and %2 answers 1000, with no TData in between.
    fli::formula::Number argument(int i) override {
        return fli::formula::Number::of(values[i - 1]);
    }
    // The array, matrix and call forms answer empty values; the growth formula uses none of them.
    fli::formula::Collection array(int) override { return {}; }
    fli::formula::Number arrayItem(fli::formula::Collection, double) override { return {}; }
    fli::formula::Collection matrix(int) override { return {}; }
    fli::formula::Number matrixCell(fli::formula::Collection, std::int32_t, std::int32_t) override {
        return {};
    }
    fli::formula::Number call(int, double) override { return {}; }
};

void GrowthEvaluatorOnly(benchmark::State& state) {
    static constexpr char stored[] = "(%1/100*%2)+%2\x01";
    PlainArguments args;
    fli::formula::Options options;
    options.argumentCount = 2;
    for (auto _ : state) {
        // The length drops only the terminating null, so the trailing \x01 byte is passed as part
        // of the stored text.
        auto r = fli::formula::evaluate({stored, sizeof stored - 1}, options, args);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(GrowthEvaluatorOnly);

// The counting mode: callgrind collects inside these functions only.
[[gnu::noinline]] void countCore(long n) {
    static constexpr char stored[] = "(%1/100*%2)+%2\x01";
    PlainArguments args;
    fli::formula::Options options;
    options.argumentCount = 2;
    for (long i = 0; i < n; ++i) {
        auto r = fli::formula::evaluate({stored, sizeof stored - 1}, options, args);
        benchmark::DoNotOptimize(r);
    }
}
// Same body as GrowthFormula's loop, including the reset to 1000, so callgrind counts what that
// benchmark times.
[[gnu::noinline]] void countGrowth(Growth& g, long n) {
    for (long i = 0; i < n; ++i) {
        g.amount.value.rdata = 1000;
        g.calculate();
    }
}
[[gnu::noinline]] void countBonus(Bonus& b, long n) {
    for (long i = 0; i < n; ++i)
        b.calculate();
}
[[gnu::noinline]] void countPlain(long n) {
    double p = 45, b = 1000;
    for (long i = 0; i < n; ++i) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(b);
        double r = (p / 100 * b) + b;
        benchmark::DoNotOptimize(r);
    }
}

// Both Growth and Bonus are built whatever the name, so the final check always covers both; an
// unknown name returns 64 before any counted work.
int count(std::string_view name, long n) {
    Growth g;
    Bonus b;
    // Growth's first calculation moves amount to 1450; countGrowth resets it to 1000 before each
    // counted calculation anyway.
    g.calculate(); // first calls outside the count: one-off set-up
    b.calculate();
    if (name == "growth")
        countGrowth(g, n);
    else if (name == "bonus")
        countBonus(b, n);
    else if (name == "plain")
        countPlain(n);
    else if (name == "core")
        countCore(n);
    else
        return 64;
    // For plain and core, this still reports the two warm-up calculations.
    return g.formula.errorKind() < 0 && b.formula.errorKind() < 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Only exactly four arguments select counting; atol gives 0 for a non-numeric N, so nothing is
    // counted.
    if (argc == 4 && std::strcmp(argv[1], "--count") == 0)
        return count(argv[2], std::atol(argv[3]));
    benchmark::Initialize(&argc, argv);
    // Unknown options end the run with exit code 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
