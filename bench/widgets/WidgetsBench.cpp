// What a 100 000-month plan costs the elements that show it, offscreen: the table's rows
// appended, repainted once and cleared; the chart's points added and drawn once; the
// LED read-out's values shown and drawn once. Quote medians:
//   bench_widgets --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"
#include "widgets/controls/ThiStringTableMT.h"
#include "widgets/core/VisualElement.h"
#include "widgets/paint/THIGrapher.h"
#include "widgets/paint/THILedNumber.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Each of the three benchmarks below feeds this many rows, points or values per iteration.
constexpr int kMonths = 100'000;

// A plain window element to place the measured element in.
class Host : public fli::VisualElement {
public:
    // A bare widget of the given size; each benchmark picks the size its element is shown at
    // (353×370, 442×258, 150×60).
    Host(fli::Runtime& runtime, int width, int height) : VisualElement(runtime) {
        auto* w = new QWidget;
        w->resize(width, height);
        setWidget(w);
    }
};

void BM_TableRows(benchmark::State& state) {
    for (auto _ : state) {
        // The set-up up to ResumeTiming is not timed; the destruction of table, host and runtime
        // at the end of the iteration is.
        state.PauseTiming();
        fli::Runtime runtime;
        Host host(runtime, 353, 370);
        auto table = std::make_unique<fli::ThiStringTableMT>(runtime);
        table->width = 195;
        table->height = 370;
        // Converted to CP1251 before it is handed to the element, as are the row texts below.
        table->columns = fli::utf8ToCp1251("Мес. =30\r\nСумма\r\nВалюта =70");
        table->init(&host);
        host.widget()->show();
        runtime.setDispatchLive(true);
        // Each row is one string of fields separated by ';': month 7 gives "7;0;" followed by the
        // CP1251 currency text.
        const std::string currency = ";0;" + fli::utf8ToCp1251("Руб.").bytes();
        state.ResumeTiming();
        for (int m = 1; m <= kMonths; ++m) {
            fli::TData row = fli::TData::string(std::to_string(m) + currency);
            fli::sendTo(*table, fli::ThiStringTableMT::EventInput::doAdd, row);
        }
        // The adds only queue the repaint; letting events run here paints the full table once.
        QCoreApplication::processEvents(); // the one repaint after the plan
        fli::TData none;
        fli::sendTo(*table, fli::ThiStringTableMT::EventInput::doClear, none);
        // Reading rowCount after the clear keeps the optimiser from dropping the timed work.
        benchmark::DoNotOptimize(table->rowCount());
    }
}
BENCHMARK(BM_TableRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartPoints(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fli::Runtime runtime;
        Host host(runtime, 442, 258);
        auto chart = std::make_unique<fli::THIGrapher>(runtime);
        chart->init(&host);
        runtime.setDispatchLive(true);
        state.ResumeTiming();
        double v = 1000;
        for (int i = 0; i < kMonths; ++i) {
            // The value grows by 0.01% per point, to about 1000·e^10 ≈ 22 million after 100 000
            // points, so int(v) stays within int range.
            v *= 1.0001;
            fli::TData point = fli::TData::integer(int(v));
            fli::sendTo(*chart, fli::THIGrapher::EventInput::doAdd, point);
        }
        benchmark::DoNotOptimize(chart->image().constBits());
    }
}
BENCHMARK(BM_ChartPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LedValues(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fli::Runtime runtime;
        Host host(runtime, 150, 60);
        auto led = std::make_unique<fli::THILedNumber>(runtime);
        led->init(&host);
        runtime.setDispatchLive(true);
        state.ResumeTiming();
        for (int i = 0; i < kMonths; ++i) {
            // The texts run from "1000" to "100999", so the number of digits shown grows from 4 to
            // 6.
            fli::TData value = fli::TData::string(std::to_string(1000 + i));
            fli::sendTo(*led, fli::THILedNumber::EventInput::doValue, value);
        }
        benchmark::DoNotOptimize(led->image().constBits());
    }
}
BENCHMARK(BM_LedValues)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
