// Printing the plan and saving it as a PDF: one document for the printer, the preview and
// the file, made of the inputs that produced the plan, what it comes to, the result table
// as the window shows it and the chart. Its two items sit in the table's context menu,
// greyed while the table is empty: "Печать…" (Ctrl+P) opens the print preview, "Сохранить
// в PDF…" (Ctrl+Shift+S) asks for a file name and writes the file whole or not at all. Both
// offer the file name made of the title.
#pragma once

#include "PlanDocument.h"
#include "runtime/Element.h"

#include <QAction>

#include <array>
#include <memory>
#include <string>

namespace fli {

class ThiStringTableMT;

class THIPlanPrint : public Element {
public:
    // The data inputs, read when the document is made: what the plan in the table was
    // calculated from (the first four are printed as its inputs) and what it came to.
    enum Input : int { Sum, Percent, Term, Currency, Months, FinalAmount, StoppedAt, InputCount };
    static constexpr int kPrintedInputs = Currency + 1;

    using Element::Element;
    ~THIPlanPrint() override;

    // Settings; texts are Windows-1251.
    std::string title;
    std::array<std::string, kPrintedInputs> inputCaptions;
    std::string noCurrency;            // the currency's value while none is picked
    int progressDelayMs = 500;         // the progress shows once the pages take longer
    ThiStringTableMT* table = nullptr; // the rows; its menu gets the items

    std::array<DataInput, InputCount> dataInputs;
    // The chart as it stands (an Object value holding a THIGrapher::Snapshot); the
    // document has no chart while it answers anything else.
    DataInput dataChart;

    // Adds the two items to the table's context menu.
    void init();

    // The plan in the table, as the data inputs tell it.
    PlanFacts facts() const;
    // The document of the plan in the table.
    PlanDocument document() const;
    // The print preview through the runtime, with the document of this moment.
    void printPlan();
    // The save dialog through the runtime, then the PDF, with a progress dialog for a
    // long plan; cancelling it leaves no file.
    void savePdf();

    QAction* printAction() const { return printAction_.get(); }
    QAction* pdfAction() const { return pdfAction_.get(); }

private:
    // The items call this element, so they are its own: they leave the table's menu with it.
    std::unique_ptr<QAction> printAction_;
    std::unique_ptr<QAction> pdfAction_;
};

} // namespace fli
