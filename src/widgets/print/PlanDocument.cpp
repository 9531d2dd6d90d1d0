#include "PlanDocument.h"

#include "runtime/AmountText.h"
#include "runtime/Runtime.h"
#include "runtime/TextMask.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fli {

std::string planInputLine(const std::string& caption, const std::string& value) {
    return caption + ": " + value;
}

std::vector<std::string> planSummaryLines(const PlanFacts& facts, const Runtime& rt) {
    using Outcome = PlanFigures::Outcome;
    const PlanFigures f = planFigures(facts);
    const NumberStyle style = rt.numberStyle();
    if (f.outcome == Outcome::NotCalculated || f.outcome == Outcome::NoMonths) return {};
    std::vector<std::string> lines;
    lines.push_back(fillMask(rt.localText("PlanSummary", "Вклад: %1"),
                             {planAmount(f.deposit, facts.currency, style)}));
    const std::string gain = planAmount(f.gain, facts.currency, style);
    std::string gainLine;
    if (f.outcome == Outcome::Stopped) {
        lines.push_back(fillMask(rt.localText("PlanSummary", "На %1-м мес. сумма превысила "
                                                             "%2: план остановлен"),
                                 {std::to_string(f.stoppedAt), planLimit(style)}));
        if (f.months == 0) return lines;
        gainLine = fillMask(rt.localText("PlanSummary", "Доход за %n мес.: %1", nullptr, f.months),
                            {gain});
    } else {
        lines.push_back(
            fillMask(rt.localText("PlanSummary", "Итог через %n мес.: %1", nullptr, f.months),
                     {planAmount(f.finalAmount, facts.currency, style)}));
        gainLine = fillMask(rt.localText("PlanSummary", "Доход: %1"), {gain});
    }
    if (f.factor)
        //: %1 is the income line, %2 how many times the deposit grew: "86,4".
        gainLine = fillMask(rt.localText("PlanSummary", "%1, рост в %2 раза"),
                            {gainLine, groupedDecimal(*f.factor, 1, style)});
    lines.push_back(gainLine);
    return lines;
}

QString planPageFoot(int page, int pageCount) {
    return QCoreApplication::translate("PlanSummary", "Стр. %1 из %2").arg(page).arg(pageCount);
}

std::string planFileStem(const std::string& title) {
    std::string stem;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        const bool refused =
            byte < 0x20 || std::string_view(":/\\*?\"<>|").find(c) != std::string_view::npos;
        for (const char out : refused ? std::string_view(" - ") : std::string_view(&c, 1))
            if (out != ' ' || (!stem.empty() && stem.back() != ' ')) stem += out;
    }
    // Windows refuses a name that ends in a blank or a dot.
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.' || stem.back() == '-'))
        stem.pop_back();
    const auto first = stem.find_first_not_of(" -.");
    stem.erase(0, first == std::string::npos ? stem.size() : first);
    return stem.empty() ? "plan" : stem;
}

GrapherData planChartData(const PlanChart& chart) {
    GrapherData data;
    const auto& points = chart.points;
    data.count = points.size();
    if (points.empty()) return data;
    data.firstX = points.front().x;
    data.lastX = points.back().x;
    if (chart.fixedMax > 0) {
        data.minY = chart.fixedMin;
        data.maxY = chart.fixedMax;
        return data;
    }
    const auto [lo, hi] = std::minmax_element(
        points.begin(), points.end(),
        [](const THIGrapher::Point& a, const THIGrapher::Point& b) { return a.y < b.y; });
    data.minY = lo->y;
    data.maxY = hi->y;
    return data;
}

} // namespace fli
