#include "THIPlanPrint.h"

#include "PageProgressDialog.h"
#include "PlanPainter.h"
#include "PlanPdf.h"
#include "runtime/AmountText.h"
#include "runtime/Convert.h"
#include "runtime/Cp1251.h"
#include "runtime/ObjectData.h"
#include "widgets/controls/StringTableModel.h"
#include "widgets/controls/TableExport.h"
#include "widgets/controls/ThiStringTableMT.h"
#include "widgets/core/Export.h"
#include "widgets/core/PrintTarget.h"
#include "widgets/paint/THIGrapher.h"

#include <QPointer>
#include <QPrinter>
#include <QTableView>

#include <memory>

namespace fli {

THIPlanPrint::~THIPlanPrint() = default;

void THIPlanPrint::init() {
    if (!table) return;
    printAction_ = table->addWholeTableItem("Печать…", {QKeySequence(QKeySequence::Print)},
                                            [this] { printPlan(); });
    pdfAction_ = table->addWholeTableItem("Сохранить в PDF…",
                                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                                          [this] { savePdf(); });
}

PlanFacts THIPlanPrint::facts() const {
    const auto read = [this](Input input) { return dataInputs[std::size_t(input)].read(); };
    PlanFacts f;
    f.calculated = true;
    f.deposit = toInteger(read(Sum));
    f.percent = toText(read(Percent));
    f.term = toInteger(read(Term));
    f.currency = toText(read(Currency));
    f.months = toInteger(read(Months));
    f.finalAmount = toInteger(read(FinalAmount));
    f.stoppedAt = toInteger(read(StoppedAt));
    return f;
}

PlanDocument THIPlanPrint::document() const {
    const PlanFacts plan = facts();
    PlanDocument doc;
    doc.title = title;
    const std::array<std::string, kPrintedInputs> values = {
        utf8ToCp1251(groupedAmount(plan.deposit)), plan.percent + utf8ToCp1251("% в месяц"),
        std::to_string(plan.term), plan.currency.empty() ? noCurrency : plan.currency};
    for (std::size_t i = 0; i < values.size(); ++i)
        doc.inputLines.push_back(planInputLine(inputCaptions[i], values[i]));
    doc.summaryLines = planSummaryLines(plan);
    if (table && table->model()) {
        doc.tableFont = table->font;
        doc.columns = table->model()->columns();
        // The header reads as in the copied table: the captions without trailing blanks.
        const std::vector<std::string> header = exportHeader(doc.columns);
        for (std::size_t c = 0; c < doc.columns.size(); ++c)
            doc.columns[c].caption = header[c];
        const int columns = table->columnCount();
        doc.rows.reserve(std::size_t(table->rowCount()));
        for (int r = 0; r < table->rowCount(); ++r) {
            std::vector<std::string>& cells = doc.rows.emplace_back();
            for (int c = 0; c < columns; ++c)
                cells.push_back(table->cell(r, c));
        }
    }
    const TData shown = dataChart.read();
    if (const auto* snapshot = objectIn<THIGrapher::Snapshot>(shown)) {
        PlanChart& c = doc.chart;
        static_cast<THIGrapher::Snapshot&>(c) = *snapshot;
        c.monthTitle = utf8ToCp1251("Месяц");
        c.amountTitle = inputCaptions[Sum];
        if (!plan.currency.empty()) c.amountTitle += ", " + plan.currency;
    }
    return doc;
}

void THIPlanPrint::printPlan() {
    if (!table || table->rowCount() == 0) return;
    auto doc = std::make_shared<const PlanDocument>(document());
    QPointer<QWidget> owner = table->widget();
    const int delay = progressDelayMs;
    // Cancelling the progress stops the pages where they are: the preview shows the pages
    // drawn so far, and a printer prints them.
    // The job's name is the one the print dialog offers for a file: no character in it
    // that a file system refuses.
    runtime().printPreview(table, {planFileStem(title), [doc, owner, delay](PrintTarget& target) {
                                       PageProgressDialog progress(
                                           owner, QString::fromUtf8("Подготовка страниц…"), delay);
                                       paintPlan(target.printer(), *doc, progress.progress());
                                   }});
}

void THIPlanPrint::savePdf() {
    if (!table || table->rowCount() == 0) return;
    const PlanDocument doc = document();
    const std::string path = runtime().saveFileName(
        table, {utf8ToCp1251("Сохранить в PDF"), planFileStem(title) + ".pdf", "PDF (*.pdf)"});
    if (path.empty()) return;
    std::optional<QByteArray> bytes;
    {
        PageProgressDialog progress(table->widget(), QString::fromUtf8("Сохранение PDF…"),
                                    progressDelayMs);
        bytes = planPdf(doc, progress.progress());
    }
    if (bytes) writeWholeFile(runtime(), table, path, *bytes);
}

} // namespace fli
