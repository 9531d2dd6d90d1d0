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

#include <QString>

#include <string>
#include <vector>

namespace fli {

// The chart as its window draws it (its snapshot: one point a month, from month 1), with
// the titles of its axes on paper.
struct PlanChart : THIGrapher::Snapshot {
    QString monthTitle;  // under the month axis: "Месяц"
    QString amountTitle; // over the amount axis: "Сумма, Руб."
    NumberStyle style;   // how the amount labels are grouped, as in the table
};

// A column of the printed table: its header caption, its width in the window (in screen
// pixels) and how its cells are aligned.
struct PlanColumn {
    QString caption;
    int width = 0;
    ColumnAlign align = ColumnAlign::Right;
};

// The texts are as they are drawn: converted from the program's own once, when the document
// is taken, so that every character has its Windows-1251 byte.
struct PlanDocument {
    QString title;
    QString creator;  // the program, as a PDF names who made it
    QString pageFoot; // under every page: "Стр. %1 из %2", the page and the count
    std::vector<QString> inputLines;        // "Сумма: 1.000", one per input
    std::vector<QString> summaryLines;      // what the plan comes to, under the inputs
    std::vector<PlanColumn> columns;        // header captions and alignments
    std::vector<std::vector<QString>> rows; // one text per column, as the table shows it
    TFontRec tableFont;
    PlanChart chart;
};

// One input as the page lists it: 'Процент: 45%'.
Cp1251Text planInputLine(const Cp1251Text& caption, const Cp1251Text& value);

// The name a file of the document goes by, made of its title: every character that some
// file system refuses (":", "/", "\\", "*", "?", '"', "<", ">", "|" and control
// characters) stands as " - ", blanks run together and none at either end. 'ФЛИ-2011:
// план вклада' gives 'ФЛИ-2011 - план вклада'; a title of nothing else gives "plan".
Cp1251Text planFileStem(const Cp1251Text& title);

// The chart's value range: the fixed range, or the smallest and largest value.
GrapherData planChartData(const PlanChart& chart);

} // namespace fli
