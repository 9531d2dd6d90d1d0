#include "PlanDocument.h"

#include "runtime/AmountText.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fli {

std::string planInputLine(const std::string& caption, const std::string& value) {
    return caption + ": " + value;
}

namespace {

// 86.381 times: "в 86,4 раза", one decimal after a comma, the whole part grouped.
std::string timesText(double factor) {
    const auto tenths = std::llround(factor * 10);
    return utf8ToCp1251("рост в " + groupedAmount(tenths / 10) + "," + std::to_string(tenths % 10) +
                        " раза");
}

} // namespace

std::vector<std::string> planSummaryLines(const PlanFacts& facts) {
    using Outcome = PlanFigures::Outcome;
    const PlanFigures f = planFigures(facts);
    if (f.outcome == Outcome::NotCalculated || f.outcome == Outcome::NoMonths) return {};
    std::vector<std::string> lines;
    lines.push_back(utf8ToCp1251("Вклад: ") + planAmount(f.deposit, facts.currency));
    std::string gain = utf8ToCp1251("Доход: ");
    if (f.outcome == Outcome::Stopped) {
        lines.push_back(utf8ToCp1251("На " + std::to_string(f.stoppedAt) +
                                     "-м мес. сумма превысила 2.147.483.647: план остановлен"));
        if (f.months == 0) return lines;
        gain = utf8ToCp1251("Доход за " + std::to_string(f.months) + " мес.: ");
    } else {
        lines.push_back(utf8ToCp1251("Итог через " + std::to_string(f.months) + " мес.: ") +
                        planAmount(f.finalAmount, facts.currency));
    }
    gain += planAmount(f.gain, facts.currency);
    if (f.factor) gain += ", " + timesText(*f.factor);
    lines.push_back(gain);
    return lines;
}

QString planPageFoot(int page, int pageCount) {
    return QString::fromUtf8("Стр. %1 из %2").arg(page).arg(pageCount);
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
