// Whole recalculations through the real main scheme, offscreen: the sum box is changed and
// the chain runs to its end (table, LED, chart), then the window repaints.
#include "runtime/Runtime.h"
#include "schemes/CalculatorScheme.h"
#include "widgets/controls/THIEdit.h"
#include "widgets/core/VisualElement.h"
#include "widgets/forms/THIMainForm.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// The peak resident size of this process so far, in MiB.
double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Calculator {
    fli::Runtime runtime;
    std::unique_ptr<fli::CalculatorScheme> scheme;

    Calculator() {
        runtime.setMessageBox([](fli::Element*, std::string_view, std::string_view) {});
        scheme = std::make_unique<fli::CalculatorScheme>(runtime);
        scheme->run();
        QApplication::processEvents();
    }
    ~Calculator() {
        scheme->mainForm().close();
        scheme.reset();
    }
    void set(fli::THIEdit& box, const char* text) {
        fli::TData value = fli::TData::string(text);
        fli::sendTo(box, fli::THIEdit::EventInput::doText, value);
    }
};

// args: term, sum, repaint (1: let the window repaint after each, as the program does)
void BM_Recalculation(benchmark::State& state) {
    Calculator calc;
    std::string term = std::to_string(state.range(0));
    std::string sum = std::to_string(state.range(1));
    calc.set(calc.scheme->termBox(), term.c_str());
    for (auto _ : state) {
        calc.set(calc.scheme->sumBox(), sum.c_str());
        if (state.range(2)) QApplication::processEvents(); // the repaint that follows
    }
    state.counters["per_month_ns"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_Recalculation)
    ->Args({12, 1000, 1})
    ->Args({1200, 0, 1})
    ->Args({100000, 0, 1})
    ->Args({12, 1000, 0})
    ->Args({1200, 0, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
