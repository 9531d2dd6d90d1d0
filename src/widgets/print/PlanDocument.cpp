/*
 * Small helpers over the plan document: the text of one input line, a file name made from the
 * title, and the chart's value range.
 */
#include "PlanDocument.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fli {

Cp1251Text planInputLine(const Cp1251Text& caption, const Cp1251Text& value) {
    return caption + ": " + value;
}

Cp1251Text planFileStem(const Cp1251Text& title) {
    std::string stem;
    for (const char c : title.bytes()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool refused =
            byte < 0x20 || std::string_view(":/\\*?\"<>|").find(c) != std::string_view::npos;
        // Each refused byte becomes " - ", and a blank is added only after a non-blank, so leading
        // blanks go and runs of them collapse: "a:b" gives "a - b".
        for (const char out : refused ? std::string_view(" - ") : std::string_view(&c, 1))
            if (out != ' ' || (!stem.empty() && stem.back() != ' ')) stem += out;
    }
    // Windows refuses a name that ends in a blank or a dot.
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.' || stem.back() == '-'))
        stem.pop_back();
    // Leading dashes and dots left by a refused first character go too: ":x" first becomes "- x",
    // then "x".
    const auto first = stem.find_first_not_of(" -.");
    stem.erase(0, first == std::string::npos ? stem.size() : first);
    return stem.empty() ? Cp1251Text("plan") : Cp1251Text::fromBytes(std::move(stem));
}

GrapherData planChartData(const PlanChart& chart) {
    GrapherData data;
    const auto& points = chart.points;
    data.count = points.size();
    if (points.empty()) return data;
    data.firstX = points.front().x;
    data.lastX = points.back().x;
    // A positive fixed maximum wins, and the points are not scanned.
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
