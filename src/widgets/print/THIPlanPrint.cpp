#include "THIPlanPrint.h"

#include "PageProgressDialog.h"
#include "PlanPainter.h"
#include "PlanPdf.h"
#include "runtime/AmountText.h"
#include "runtime/Convert.h"
#include "runtime/ObjectData.h"
#include "runtime/TextMask.h"
#include "runtime/YearlyRate.h"
#include "widgets/controls/TableExport.h"
#include "widgets/core/Export.h"
#include "widgets/core/PrintTarget.h"
#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"
#include "widgets/paint/THIGrapher.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPointer>

#include <memory>

namespace fli {

namespace {

// The table as the data input tells it; null when it answers no table.
std::shared_ptr<const ThiStringTableMT::Snapshot> tableIn(const TData& shown) {
    return objectIn<ThiStringTableMT::Snapshot>(shown);
}

// The widget the progress shows over: that of the element that owns the dialogs.
QWidget* widgetOf(Element* owner) {
    const auto* visual = dynamic_cast<const VisualElement*>(owner);
    return visual ? visual->widget() : nullptr;
}

} // namespace

void THIPlanPrint::onEvent(int input, TData&) {
    if (EventInput(input) == EventInput::doPrint)
        printPlan();
    else if (EventInput(input) == EventInput::doSavePdf)
        savePdf();
}

PlanFacts THIPlanPrint::facts() const {
    const TData shown = dataPlan.read();
    const std::shared_ptr<const PlanFacts> plan = objectIn<PlanFacts>(shown);
    return plan ? *plan : PlanFacts{};
}

PlanDocument THIPlanPrint::document() const {
    return document(tableIn(dataTable.read()).get());
}

PlanDocument THIPlanPrint::document(const ThiStringTableMT::Snapshot* table) const {
    const PlanFacts plan = facts();
    PlanDocument doc;
    doc.title = toQString(title);
    doc.creator = toQString(runtime().localText("PlanPrint", "ФЛИ-2011"));
    //: Under every printed page: %1 is the page, %2 how many there are.
    doc.pageFoot = toQString(runtime().localText("PlanSummary", "Стр. %1 из %2"));
    const std::array<Cp1251Text, kPrintedInputs> values = {
        groupedAmount(plan.deposit, runtime().numberStyle()),
        //: The monthly percentage among the printed plan's inputs, "45", and its effective
        //: yearly rate, "8.538,1": "45% в месяц (эффективная ставка 8.538,1 % годовых)".
        fillMask(runtime().localText("PlanPrint", "%1% в месяц (эффективная ставка %2 % годовых)"),
                 {plan.percent, yearlyPercentFigure(toReal(TData::string(plan.percent)),
                                                    runtime().numberStyle())}),
        Cp1251Text::number(plan.term), plan.currency.empty() ? noCurrency : plan.currency};
    for (std::size_t i = 0; i < values.size(); ++i)
        doc.inputLines.push_back(toQString(planInputLine(inputCaptions[i], values[i])));
    for (const Cp1251Text& line : planSummaryLines(plan, runtime()))
        doc.summaryLines.push_back(toQString(line));
    if (table) {
        doc.tableFont = table->font;
        // The header reads as in the copied table: the captions without trailing blanks.
        const std::vector<std::string> header = exportHeader(table->columns);
        for (std::size_t c = 0; c < table->columns.size(); ++c)
            doc.columns.push_back(
                {bytesToQString(header[c]), table->columns[c].width, table->columns[c].align});
        doc.rows.reserve(table->rows.size());
        for (const std::vector<std::string>& row : table->rows) {
            std::vector<QString>& cells = doc.rows.emplace_back();
            cells.reserve(row.size());
            for (const std::string& cell : row)
                cells.push_back(bytesToQString(cell));
        }
    }
    if (const auto snapshot = objectIn<THIGrapher::Snapshot>(dataChart.read())) {
        PlanChart& c = doc.chart;
        static_cast<THIGrapher::Snapshot&>(c) = *snapshot;
        c.monthTitle = toQString(runtime().localText("PlanPrint", "Месяц"));
        Cp1251Text amountTitle = inputCaptions[Sum];
        if (!plan.currency.empty()) amountTitle += Cp1251Text(", ") + plan.currency;
        c.amountTitle = toQString(amountTitle);
        c.style = runtime().numberStyle();
    }
    return doc;
}

// The table's snapshot is read once, before any dialog, during which the table may change.
void THIPlanPrint::printPlan() {
    const auto table = tableIn(dataTable.read());
    if (!table || table->rows.empty()) return;
    Element* const owner = dataTable.source();
    auto doc = std::make_shared<const PlanDocument>(document(table.get()));
    QPointer<QWidget> window = widgetOf(owner);
    const int delay = progressDelayMs;
    // Cancelling the progress stops the pages where they are: the preview shows the pages
    // drawn so far, and a printer prints them.
    // The job's name is the one the print dialog offers for a file: no character in it
    // that a file system refuses.
    const ProgressWords words =
        progressWords(runtime().localText("PlanPrint", "Подготовка страниц…"));
    runtime().printPreview(owner,
                           {planFileStem(title), [doc, window, delay, words](PrintTarget& target) {
                                PageProgressDialog progress(window, words, delay);
                                paintPlan(target.printer(), *doc, progress.progress());
                            }});
}

void THIPlanPrint::savePdf() {
    const auto table = tableIn(dataTable.read());
    if (!table || table->rows.empty()) return;
    Element* const owner = dataTable.source();
    QPointer<QWidget> window = widgetOf(owner);
    const PlanDocument doc = document(table.get());
    const std::string path = runtime().saveFileName(
        owner, {runtime().localText("PlanPrint", "Сохранить в PDF"), planFileStem(title) + ".pdf",
                runtime().localText("PlanPrint", "PDF (*.pdf)")});
    if (path.empty()) return;
    std::optional<QByteArray> bytes;
    {
        PageProgressDialog progress(
            window, progressWords(runtime().localText("PlanPrint", "Сохранение PDF…")),
            progressDelayMs);
        bytes = planPdf(doc, progress.progress());
    }
    if (bytes) writeWholeFile(runtime(), owner, path, *bytes);
}

ProgressWords THIPlanPrint::progressWords(const Cp1251Text& doing) const {
    return {toQString(doing), toQString(runtime().localText("Progress", "Отмена")),
            toQString(runtime().localText("Progress", "ФЛИ-2011"))};
}

} // namespace fli
