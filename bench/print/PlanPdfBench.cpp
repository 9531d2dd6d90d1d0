// The plan's PDF as Ctrl+Shift+S makes it, from the real main scheme offscreen: the
// document taken from the window, then every page drawn into the PDF's bytes. Run one
// term per process to read its peak memory:
//   bench_print --benchmark_filter='BM_PlanPdf/100000$' --benchmark_repetitions=5
#include "runtime/Runtime.h"
#include "schemes/CalculatorScheme.h"
#include "widgets/controls/THIEdit.h"
#include "widgets/core/VisualElement.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/print/PlanPdf.h"
#include "widgets/print/THIPlanPrint.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

namespace {

// The largest resident size this process has had, in MiB.
double highWaterMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// args: term. The sum is 0, the only start that lasts a long term without the amount
// passing the 32-bit limit; the pages are the same for any amounts of that width.
void BM_PlanPdf(benchmark::State& state) {
    fli::Runtime runtime;
    runtime.setMessageBox([](fli::Element*, std::string_view, std::string_view) {});
    auto scheme = std::make_unique<fli::CalculatorScheme>(runtime);
    scheme->run();
    QApplication::processEvents();
    const std::string term = std::to_string(state.range(0));
    fli::TData value = fli::TData::string(term);
    fli::sendTo(scheme->termBox(), fli::THIEdit::EventInput::doText, value);
    value = fli::TData::string("0");
    fli::sendTo(scheme->sumBox(), fli::THIEdit::EventInput::doText, value);
    const double before = highWaterMiB();

    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto pdf = fli::planPdf(scheme->planPrint().document());
        bytes = pdf ? pdf->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = highWaterMiB();
    state.counters["peak_growth_MiB"] = highWaterMiB() - before;
    state.counters["per_month_us"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    scheme->mainForm().close();
}
BENCHMARK(BM_PlanPdf)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
