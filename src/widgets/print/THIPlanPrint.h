// Printing the plan and saving it as a PDF: one document for the printer, the preview and
// the file, made of the inputs that produced the plan, what it comes to, the result table
// as the window shows it and the chart. doPrint (the table's "Печать…") opens the print
// preview; doSavePdf (its "Сохранить в PDF…") asks for a file name and writes the file
// whole or not at all. Both offer the file name made of the title, and do nothing while
// the table has no rows.
#pragma once

#include "PageProgressDialog.h"
#include "PlanDocument.h"
#include "runtime/Element.h"
#include "widgets/controls/ThiStringTableMT.h"

#include <array>

namespace fli {

class THIPlanPrint : public Element {
public:
    enum class EventInput { doPrint, doSavePdf };
    // The inputs the page lists, in its order.
    enum PrintedInput : int { Sum, Percent, Term, Currency };
    static constexpr int kPrintedInputs = Currency + 1;

    using Element::Element;

    // Settings.
    Cp1251Text title;
    std::array<Cp1251Text, kPrintedInputs> inputCaptions;
    Cp1251Text noCurrency;     // the currency's value while none is picked
    int progressDelayMs = 500; // the progress shows once the pages take longer

    // The plan in the table, read when the document is made: what it was calculated from
    // and what it came to, an Object value holding the PlanFacts as the plan's record keeps
    // them. While it answers anything else there is no plan to describe.
    DataInput dataPlan;
    // The table as it stands (an Object value holding a ThiStringTableMT::Snapshot). Nothing
    // is printed while it answers anything else. The element it reads from, the table, owns
    // the dialogs about what it shows.
    DataInput dataTable;
    // The chart as it stands (an Object value holding a THIGrapher::Snapshot); the
    // document has no chart while it answers anything else.
    DataInput dataChart;

    void onEvent(int input, TData& data) override;

    // The plan in the table, as the data inputs tell it.
    PlanFacts facts() const;
    // The document of the plan in the table.
    PlanDocument document() const;
    // The print preview through the runtime, with the document of this moment.
    void printPlan();
    // The save dialog through the runtime, then the PDF, with a progress dialog for a
    // long plan; cancelling it leaves no file.
    void savePdf();

private:
    // The progress dialog's words while `doing` goes on.
    ProgressWords progressWords(const Cp1251Text& doing) const;

    PlanDocument document(const ThiStringTableMT::Snapshot* table) const;
};

} // namespace fli
