#include "PlanDocument.h"

#include "runtime/Cp1251.h"

#include <algorithm>

namespace fli {

std::string planInputLine(const std::string& caption, const std::string& value) {
    return caption + ": " + value;
}

std::string planPageFoot(int page, int pageCount) {
    return utf8ToCp1251("Стр. ") + std::to_string(page) + utf8ToCp1251(" из ") +
           std::to_string(pageCount);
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
