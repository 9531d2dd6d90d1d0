#include "hiMainForm_1F07830.h"

#include "runtime/Cp1251.h"

namespace fli {

// Creation order of the main scheme's 44 elements. Each is created, given its settings and
// (when visual) initialised in the main window before the next one; then every link is
// made; then the finishing calls build the sub-schemes through their containers and turn
// on keyboard tabulation. Destruction runs exactly backwards.
//
//   1  THIMainForm        the main window
//   2  ThiStringTableMT   the month-by-month result table
//   3  THIGlobalVar "1"   writes the percentage
//   4  THIGlobalVar "2"   writes the start sum
//   5  THIEdit            sum box
//   6  THIGlobalVar "2"   writes each month's result
//   7  THIFor             month loop
//   8  THIMathParse       growth formula
//   9  THIGlobalVar "2"   reads the running sum
//  10  THIGlobalVar "1"   reads the percentage
//  11  THIEdit            term box
//  12  THIDoData          start-sum loader
//  13  THIFormatStr       row builder
//  14  THIConvertor       rounding converter
//  15  THIHub             recalculation hub
//  16  THIHub             loop-start hub
//  17  THILabel           caption "Сумма:"
//  18  THILabel           caption "Процент:"
//  19  THILabel           caption "Срок (мес):"
//  20  THIMultiElementEx  formatting container
//  21  THIComboBox        percentage box
//  22  THIStrPart         percentage splitter
//  23  THIRadioButton     currency button "РУБ"
//  24  THIRadioButton     currency button "DOLLAR"
//  25  THIRadioButton     currency button "EURO"
//  26  THIRadioButton     currency button "ГРИВНА"
//  27  THIIf_else         currency check for "РУБ"
//  28  THIIf_else         currency check for "DOLLAR"
//  29  THIIf_else         currency check for "EURO"
//  30  THIIf_else         currency check for "ГРИВНА"
//  31  THIChanelToIndex   currency index
//  32  THIStrList         currency labels
//  33  THIHub             clear hub
//  34  THIHub             result hub
//  35  THIMultiElementEx  chart container
//  36  THIButton          chart button "График"
//  37  THIHub             row hub
//  38  THIMultiElementEx  LED container
//  39  THIGlobalVar "3"   start sum for the bonus panel
//  40  THIMultiElementEx  bonus container
//  41  THIButton          About button "!"
//  42  THIMultiElementEx  About container
//  43  THIImgBtn          logo button
//  44  THIWinExec         web opener
//
// Finishing calls, in order: the main window's hooks (none set); each visual control's hooks
// in creation order (none set), with the containers' creation callbacks in their places:
// formatting container after the captions, chart container after the currency buttons, LED
// and bonus containers after the chart button, About container after the About button; last,
// keyboard tabulation for the main window.

TClassMainForm_1F07830::TClassMainForm_1F07830(Runtime& runtime) : runtime_(runtime) {
    // Nothing fires while the scheme is built.
    runtime_.setDispatchLive(false);

    // 1: the main window. Its client area is 347 x 370 (a 353 x 399 window on the classic
    // desktop frame); fixed size, caption and close box only, centred, the program's icon.
    mainForm_ = std::make_unique<THIMainForm>(runtime_);
    mainForm_->caption = utf8ToCp1251("Калькулятор ФЛИ-2011 ver.1.1");
    mainForm_->clientWidth = 347;
    mainForm_->clientHeight = 370;
    mainForm_->borderStyle = THIMainForm::bsFixed;
    mainForm_->visible = true;
    mainForm_->icon = "ICON0";
    mainForm_->color = clBtnFace;
    mainForm_->font = TFontRec{}; // "MS Sans Serif" 8, regular, black
    mainForm_->init();
    runtime_.setMainWindow(mainForm_.get());

    // 2-44 follow here, in the order above.

    // Links.

    // Finishing calls.
}

TClassMainForm_1F07830::~TClassMainForm_1F07830() {
    // The members go in the reverse of their declaration (= creation) order. Nothing fires:
    // the dispatch turned inert when the main window closed, and it stays so here.
    runtime_.setDispatchLive(false);
}

} // namespace fli
