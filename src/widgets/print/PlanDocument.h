// The printed plan as it stands when the person asks for it: the title, the inputs that
// produced it, what it comes to, the table as the window shows it and the chart's points. A copy,
// so that the pages come out the same however long they take and whatever happens in the window
// meanwhile.
#pragma once

#include "runtime/Style.h"
#include "runtime/elements/PlanSummary.h"
#include "widgets/controls/TableText.h"
#include "widgets/paint/GrapherGeometry.h"
#include "widgets/paint/THIGrapher.h"

#include <string>
#include <vector>

namespace fli {

// The chart as its window draws it (its snapshot: one point a month, from month 1), with
// the titles of its axes on paper.
struct PlanChart : THIGrapher::Snapshot {
    std::string monthTitle;  // under the month axis: "Месяц"
    std::string amountTitle; // over the amount axis: "Сумма, Руб."
};

// Texts are Windows-1251.
struct PlanDocument {
    std::string title;
    std::vector<std::string> inputLines;        // "Сумма: 1.000", one per input
    std::vector<std::string> summaryLines;      // what the plan comes to, under the inputs
    std::vector<TableColumn> columns;           // header captions and alignments
    std::vector<std::vector<std::string>> rows; // one text per column, as the table shows it
    TFontRec tableFont;
    PlanChart chart;
};

// One input as the page lists it: 'Процент: 45%'.
std::string planInputLine(const std::string& caption, const std::string& value);

// What the plan comes to, a line each: the deposit, the final amount after so many months
// (or the month at which the plan stopped at the limit), and the gain with the growth as a
// factor. Amounts are grouped as in the table, with the currency label.
std::vector<std::string> planSummaryLines(const PlanFacts& facts);

// The foot of page `page` (1-based) of `pageCount`: 'Стр. 2 из 3'.
std::string planPageFoot(int page, int pageCount);

// The name a file of the document goes by, made of its title: every character that some
// file system refuses (":", "/", "\\", "*", "?", '"', "<", ">", "|" and control
// characters) stands as " - ", blanks run together and none at either end. 'ФЛИ-2011:
// план вклада' gives 'ФЛИ-2011 - план вклада'; a title of nothing else gives "plan".
std::string planFileStem(const std::string& title);

// The chart's value range: the fixed range, or the smallest and largest value.
GrapherData planChartData(const PlanChart& chart);

} // namespace fli
