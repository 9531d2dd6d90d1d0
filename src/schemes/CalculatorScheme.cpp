#include "CalculatorScheme.h"

#include "AboutWindow.h"
#include "AmountFormatting.h"
#include "BonusPanel.h"
#include "ChartWindow.h"
#include "HelpDocument.h"
#include "LedPanel.h"
#include "Percentages.h"
#include "SchemeBuilding.h"

#include "ProgramIdentity.h"
#include "runtime/AmountText.h"
#include "runtime/TextMask.h"
#include "runtime/YearlyRate.h"
#include "runtime/containers/Container.h"
#include "runtime/elements/PlanSummary.h"
#include "runtime/elements/THIChanelToIndex.h"
#include "runtime/elements/THIConvertor.h"
#include "runtime/elements/THIDoData.h"
#include "runtime/elements/THIFor.h"
#include "runtime/elements/THIFormatStr.h"
#include "runtime/elements/THIGlobalVar.h"
#include "runtime/elements/THIHub.h"
#include "runtime/elements/THIIf_else.h"
#include "runtime/elements/THIPlanRecord.h"
#include "runtime/elements/THIStrList.h"
#include "runtime/elements/THIStrPart.h"
#include "runtime/elements/THIWinExec.h"
#include "runtime/mathparse/THIMathParse.h"
#include "widgets/controls/THIButton.h"
#include "widgets/controls/THIComboBox.h"
#include "widgets/controls/THIEdit.h"
#include "widgets/controls/THIImgBtn.h"
#include "widgets/controls/THILabel.h"
#include "widgets/controls/THIRadioButton.h"
#include "widgets/controls/ThiStringTableMT.h"
#include "widgets/forms/Resources.h"
#include "widgets/forms/THIHelpWindow.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/print/THIPlanPrint.h"

namespace fli {
namespace {

// The names of the shared variables the main scheme's writers and readers are bound to.
constexpr const char* kPercentVar = "1";  // the monthly percentage as the list gives it, "45"
constexpr const char* kAmountVar = "2";   // the start sum, then each month's unrounded amount
constexpr const char* kBonusSumVar = "3"; // the start sum again: its writer feeds the bonus panel

// The address the logo opens. The scheme has no public site of its own.
constexpr AsciiLiteral kWebSite{"https://fli-2011.example.org/"};

// What the inputs take, said by their tool tips and by their captions' tips. "%1" stands for
// the box's limit, written as the person reads numbers.
constexpr const char* kSumHint =
    QT_TRANSLATE_NOOP("MainWindow", "Сумма вклада: целое число от 0 до %1");
constexpr const char* kPercentHint =
    QT_TRANSLATE_NOOP("MainWindow", "Процент в месяц: прибавляется к сумме каждый месяц");
constexpr const char* kTermHint = QT_TRANSLATE_NOOP("MainWindow", "Срок в месяцах: от 0 до 100000");
// What a box says when it refuses digits beyond its limit.
constexpr const char* kSumLimitHint = QT_TRANSLATE_NOOP("MainWindow", "Не больше %1");
constexpr const char* kTermLimitHint = QT_TRANSLATE_NOOP("MainWindow", "Не больше 100000");

std::unique_ptr<THIEdit> integerBox(Runtime& rt, THIMainForm& form, int top, const char* text,
                                    std::int64_t maxValue, const char* name, const char* hint,
                                    const char* tooLargeHint) {
    auto box = std::make_unique<THIEdit>(rt);
    place(*box, 80, top, 60, 20);
    box->kind = THIEdit::Kind::Integer;
    box->text = utf8ToCp1251(text);
    // The limits keep every accepted number a 32-bit sum and a term whose table fits
    // in memory.
    box->maxValue = maxValue;
    box->color = clWindow;
    box->accessibleName = rt.localText("MainWindow", name);
    const Cp1251Text limit = groupedAmount(maxValue, rt.numberStyle());
    box->hint = fillMask(rt.localText("MainWindow", hint), {limit});
    box->notDigitsHint = rt.localText("MainWindow", "Только цифры");
    box->tooLargeHint = fillMask(rt.localText("MainWindow", tooLargeHint), {limit});
    box->init(&form);
    return box;
}

std::unique_ptr<THILabel> caption(Runtime& rt, THIMainForm& form, int top, int width,
                                  const char* text, Cp1251Text hint) {
    auto label = std::make_unique<THILabel>(rt);
    place(*label, 15, top, width, 17);
    label->caption = rt.localText("MainWindow", text);
    label->hint = std::move(hint);
    label->autoSize = true;
    label->color = clBtnFace;
    label->init(&form);
    return label;
}

std::unique_ptr<THIPlanPrint> planPrinter(Runtime& rt) {
    auto printer = std::make_unique<THIPlanPrint>(rt);
    printer->title = rt.localText("PlanPrint", "ФЛИ-2011: план вклада");
    printer->inputCaptions = {
        rt.localText("PlanPrint", "Сумма"), rt.localText("PlanPrint", "Процент"),
        rt.localText("PlanPrint", "Срок (мес)"), rt.localText("PlanPrint", "Валюта")};
    printer->noCurrency = rt.localText("PlanPrint", "не выбрана");
    return printer;
}

} // namespace

// The elements are created in the order of their members, each given its settings and
// (when visual) initialised in the main window before the next one; then every link is
// made; then the finishing calls. Destruction runs exactly backwards.
CalculatorScheme::CalculatorScheme(Runtime& runtime) : runtime_(runtime) {
    // Nothing may fire while the scheme is built: the initial texts start no calculation.
    runtime_.setDispatchLive(false);
    createElements();
    linkCalculation();
    linkCurrencyChoice();
    linkPlanPrinter();
    linkButtons();
    linkOverflowStop();
    linkPlanRecord();
    linkHelp();
    finish();
}

void CalculatorScheme::createElements() {
    Runtime& rt = runtime_;

    // The main window. Its client area is 347 x 370 (a 353 x 399 window on the classic
    // desktop frame); fixed size, caption and close box only, centred, the program's icon.
    mainForm_ = std::make_unique<THIMainForm>(rt);
    mainForm_->caption = fillMask(rt.localText("MainWindow", "Калькулятор ФЛИ-2011 ver.%1"),
                                  {Cp1251Text(FLI_VERSION)});
    mainForm_->placeName = rt.localText("MainWindow", "главное окно");
    mainForm_->clientWidth = 347;
    mainForm_->clientHeight = 370;
    mainForm_->borderStyle = THIMainForm::BorderStyle::Fixed;
    mainForm_->visible = true;
    mainForm_->icon = "ICON0";
    mainForm_->color = clBtnFace;
    mainForm_->font = TFontRec{}; // "MS Sans Serif" 8, regular, black
    mainForm_->init();
    rt.setMainWindow(mainForm_.get());
    THIMainForm& form = *mainForm_;

    // The result table, docked along the right edge over the full client height.
    table_ = std::make_unique<ThiStringTableMT>(rt);
    place(*table_, 152, 0, 195, 370);
    table_->align = Dock::Right;
    table_->clientEdge = true;
    table_->font.name = "Arial";
    table_->font.size = 10;
    table_->font.style = fsBold;
    table_->font.charset = 204;
    //: The table's columns, one a line: a caption, then "=" and the width in pixels.
    table_->columns = rt.localText("MainWindow", "Мес. =30\r\nСумма\r\nВалюта =70");
    table_->defaultColumnWidth = 80;
    table_->defaultColumnAlign = ColumnAlign::Right;
    table_->separator = ';';
    table_->textColor = clWhite;
    table_->textBackground = clBlack;
    table_->background = clBlack;
    table_->gridLines = true;
    table_->fullRowSelect = true;
    table_->multiSelect = false;
    table_->headerButtons = false;
    table_->accessibleName = rt.localText("MainWindow", "Таблица");
    table_->hint =
        rt.localText("MainWindow", "План по месяцам: номер месяца, сумма на его конец, валюта. "
                                   "Меню таблицы: правая кнопка мыши или Shift+F10");
    // The plan leaves the program by its context menu; Ctrl+S saves it from anywhere in
    // the main window.
    table_->saveFileName = rt.localText("MainWindow", "вклад.csv");
    table_->windowWideSave = true;
    table_->helpItem = true;   // F1 anywhere in the main window
    table_->printItems = true; // Ctrl+P and Ctrl+Shift+S, for the plan printer
    table_->init(&form);

    // The percentage starts as the list's initial pick, "45", without any event.
    percentWriter_ = sharedVariable(rt, kPercentVar);
    rt.sharedCell(kPercentVar) = TData::string("45");
    startSumWriter_ = sharedVariable(rt, kAmountVar);
    sumBox_ = integerBox(rt, form, 175, "", 2147483647, QT_TRANSLATE_NOOP("MainWindow", "Сумма"),
                         kSumHint, kSumLimitHint);
    resultWriter_ = sharedVariable(rt, kAmountVar);

    // One step per month; the end comes from the term box.
    monthLoop_ = std::make_unique<THIFor>(rt);
    monthLoop_->start = 1;
    monthLoop_->end = 12;
    monthLoop_->step = 1;
    monthLoop_->includeEnd = true;

    // Each month's amount from the percentage and the running (unrounded) amount.
    growthFormula_ = std::make_unique<THIMathParse>(rt);
    growthFormula_->setArgCount(2);
    growthFormula_->setFormula("(%1/100*%2)+%2");
    growthFormula_->resultType = THIMathParse::ResultType::Real;
    growthFormula_->setDefault(0.0);
    growthFormula_->angleUnit = THIMathParse::AngleUnit::Radians;

    sumReader_ = sharedVariable(rt, kAmountVar);
    percentReader_ = sharedVariable(rt, kPercentVar);
    // The term in months.
    termBox_ = integerBox(rt, form, 230, "12", 100000,
                          QT_TRANSLATE_NOOP("MainWindow", "Срок (мес)"), kTermHint, kTermLimitHint);
    startSumLoader_ = std::make_unique<THIDoData>(rt);

    // One table row, month;amount;currency.
    rowBuilder_ = std::make_unique<THIFormatStr>(rt, 3);
    rowBuilder_->mask = "%2;%1;%3";

    // The amount shown, rounded halves to even; one that does not fit a 32-bit
    // integer goes to the overflow stop instead.
    roundingConverter_ = std::make_unique<THIConvertor>(rt);
    roundingConverter_->mode = THIConvertor::Mode::RealToInt;
    roundingConverter_->rangeChecked = true;

    recalculationHub_ = hub(rt, 4, 3);
    loopStartHub_ = hub(rt, 1, 3);

    sumCaption_ =
        caption(rt, form, 180, 41, QT_TRANSLATE_NOOP("MainWindow", "Сумма:"), sumBox_->hint);
    percentCaption_ = caption(rt, form, 205, 50, QT_TRANSLATE_NOOP("MainWindow", "Процент:"),
                              rt.localText("MainWindow", kPercentHint));
    termCaption_ =
        caption(rt, form, 235, 61, QT_TRANSLATE_NOOP("MainWindow", "Срок (мес):"), termBox_->hint);

    formattingContainer_ = std::make_unique<Container<AmountFormatting>>(rt, &form);

    // The monthly percentage, picked from a list. Its tip gives the entry shown as
    // a bank would quote it, per year.
    percentageBox_ = std::make_unique<THIComboBox>(rt);
    place(*percentageBox_, 80, 200, 60, 21);
    for (const int percent : kMonthlyPercentages) {
        percentageBox_->items.push_back(percentageItem(percent));
        //: %1 is the list's entry, "45%"; %2 its effective yearly rate, "8.538,1". Say
        //: "effective": a bare "% a year with monthly compounding" reads as a nominal rate.
        percentageBox_->itemHints.push_back(fillMask(
            rt.localText("MainWindow",
                         "%1 в месяц — эффективная ставка %2 % годовых с учётом ежемесячной "
                         "капитализации"),
            {percentageItem(percent), yearlyPercentFigure(percent, rt.numberStyle())}));
    }
    percentageBox_->sorted = true;
    percentageBox_->text = "45%";
    percentageBox_->color = clWindow;
    percentageBox_->accessibleName = rt.localText("MainWindow", "Процент");
    percentageBox_->hint = rt.localText("MainWindow", kPercentHint);
    percentageBox_->init(&form);

    // "45%" -> "45".
    percentageSplitter_ = std::make_unique<THIStrPart>(rt);
    // A string, not a one-character literal: GCC 12 misreads that assignment (its bug 105329).
    percentageSplitter_->separator = std::string("%");
    percentageSplitter_->mode = THIStrPart::Mode::LeftFirst;

    // The currency buttons, one radio group.
    for (int k = 0; k < kCurrencyCount; ++k) {
        const Currency& c = kCurrencies[std::size_t(k)];
        auto& b = currencyButtons_[std::size_t(k)];
        b = std::make_unique<THIRadioButton>(rt);
        place(*b, c.left, c.top, c.width, 20);
        b->caption = rt.localText("Currency", c.caption);
        b->hint = rt.localText("Currency", c.hint);
        b->checked = false;
        b->color = clBtnFace;
        b->init(&form);
    }
    // A click counts only when its button is checked.
    for (auto& check : currencyChecks_) {
        check = std::make_unique<THIIf_else>(rt);
        check->comparison = THIIf_else::Comparison::Equal;
        check->op2 = TData::integer(1);
    }
    currencyIndex_ = std::make_unique<THIChanelToIndex>(rt, kCurrencyCount);
    currencyLabels_ = std::make_unique<THIStrList>(rt);
    for (const Currency& c : kCurrencies) {
        if (!currencyLabels_->strings.empty()) currencyLabels_->strings += "\r\n";
        currencyLabels_->strings += rt.localText("Currency", c.label);
    }

    clearHub_ = hub(rt, 1, 3);
    resultHub_ = hub(rt, 1, 3);
    chartContainer_ = std::make_unique<Container<ChartWindow>>(rt, &form);

    chartButton_ = std::make_unique<THIButton>(rt);
    place(*chartButton_, 48, 347, 55, 20);
    chartButton_->caption = rt.localText("MainWindow", "График");
    chartButton_->hint = rt.localText("MainWindow", "Открыть график роста вклада по месяцам");
    chartButton_->init(&form);

    rowHub_ = hub(rt, 1, 2);
    ledContainer_ = std::make_unique<Container<LedPanel>>(rt, &form);
    bonusSumWriter_ = sharedVariable(rt, kBonusSumVar);
    bonusContainer_ = std::make_unique<Container<BonusPanel>>(rt, &form);

    aboutButton_ = std::make_unique<THIButton>(rt);
    place(*aboutButton_, 0, 355, 15, 15);
    aboutButton_->caption = Cp1251Text("!"); // as the separator above
    aboutButton_->hint = rt.localText("MainWindow", "О программе");
    aboutButton_->init(&form);

    aboutContainer_ = std::make_unique<Container<AboutWindow>>(rt, &form);

    logoButton_ = std::make_unique<THIImgBtn>(rt);
    place(*logoButton_, 5, 5, 140, 69);
    logoButton_->imageNormal = loadBitmap(rt, "BITMAP0");
    logoButton_->imageHover = loadBitmap(rt, "BITMAP1");
    logoButton_->imagePressed = loadBitmap(rt, "BITMAP2");
    logoButton_->accessibleName = rt.localText("MainWindow", "Логотип");
    logoButton_->hint = fillMask(rt.localText("MainWindow", "Открыть сайт %1"), {kWebSite});
    logoButton_->init(&form);

    webOpener_ = std::make_unique<THIWinExec>(rt);
    webOpener_->fileName = kWebSite;
    webOpener_->params = "";
    webOpener_->showMode = 1;

    // The overflow stop. No window: the user may be typing, and every key must
    // stay in the box it was typed into.
    overflowHub_ = hub(rt, 1, 3);
    overflowAmount_ = std::make_unique<THIDoData>(rt);
    overflowAmount_->value = TData::string(Cp1251Text("> ") + planLimit(rt.numberStyle()));
    overflowRowHub_ = hub(rt, 1, 2);
    // The month loop's position against its first month.
    firstMonthCheck_ = std::make_unique<THIIf_else>(rt);
    firstMonthCheck_->comparison = THIIf_else::Comparison::Equal;
    firstMonthCheck_->op2 = TData::integer(monthLoop_->start);

    planPrint_ = planPrinter(rt);

    planRecord_ = std::make_unique<THIPlanRecord>(rt);
    // The manual, owned by the main window.
    helpWindow_ = std::make_unique<THIHelpWindow>(rt);
    //: The help window's name, " — ", the program's name: the key table names the window
    //: by what stands before " — ".
    helpWindow_->caption = rt.localText("Help", "Справка — Калькулятор ФЛИ-2011");
    helpWindow_->placeName = rt.localText("Help", "справка");
    helpWindow_->document = [&rt] { return helpDocument(rt); };
    helpWindow_->keysHeading = rt.localText("Help", "Клавиши");
    helpWindow_->actionHeading = rt.localText("Help", "Действие");
    helpWindow_->whereHeading = rt.localText("Help", "Где");
    helpWindow_->init(&form);
}

void CalculatorScheme::linkCalculation() {
    percentWriter_->onValue.connect(*recalculationHub_, THIHub::EventInput::doEvent3);
    startSumWriter_->onValue.connect(*bonusSumWriter_, THIGlobalVar::EventInput::doValue);
    sumBox_->onChange.connect(*recalculationHub_, THIHub::EventInput::doEvent1);
    resultWriter_->onValue.connect(*roundingConverter_, THIConvertor::EventInput::doConvert);
    monthLoop_->onStep.connect(*growthFormula_, THIMathParse::EventInput::doCalc);
    monthLoop_->dataEnd.connect(*termBox_, THIEdit::DataOutput::Value);
    growthFormula_->onResult.connect(*resultWriter_, THIGlobalVar::EventInput::doValue);
    growthFormula_->arg(1).connect(*percentReader_, THIGlobalVar::DataOutput::var);
    growthFormula_->arg(2).connect(*sumReader_, THIGlobalVar::DataOutput::var);
    termBox_->onChange.connect(*recalculationHub_, THIHub::EventInput::doEvent4);
    startSumLoader_->onEventData.connect(*startSumWriter_, THIGlobalVar::EventInput::doValue);
    startSumLoader_->dataValue.connect(*sumBox_, THIEdit::DataOutput::Value);
    rowBuilder_->onResult.connect(*table_, ThiStringTableMT::EventInput::doAdd);
    rowBuilder_->dataStr[1].connect(*monthLoop_, THIFor::DataOutput::position);
    rowBuilder_->dataStr[2].connect(*currencyLabels_, THIStrList::DataOutput::currentString);
    roundingConverter_->onResult.connect(*resultHub_, THIHub::EventInput::doEvent1);
    recalculationHub_->onEvents[0].connect(*startSumLoader_, THIDoData::EventInput::doData);
    recalculationHub_->onEvents[2].connect(*loopStartHub_, THIHub::EventInput::doEvent1);
    loopStartHub_->onEvents[0].connect(*clearHub_, THIHub::EventInput::doEvent1);
    loopStartHub_->onEvents[1].connect(*monthLoop_, THIFor::EventInput::doStart);
    formattingContainer_->eventOutput(AmountFormatting::Output::kFormatted)
        .connect(*rowHub_, THIHub::EventInput::doEvent1);
    percentageBox_->onSelect.connect(*percentageSplitter_, THIStrPart::EventInput::doSplit);
    percentageSplitter_->onLeft.connect(*percentWriter_, THIGlobalVar::EventInput::doValue);
    clearHub_->onEvents[0].connect(*table_, ThiStringTableMT::EventInput::doClear);
    clearHub_->onEvents[1].connect(*chartContainer_, ChartWindow::WorkInput::kClear);
    resultHub_->onEvents[0].connect(*formattingContainer_, AmountFormatting::WorkInput::kFormat);
    resultHub_->onEvents[1].connect(*chartContainer_, ChartWindow::WorkInput::kAddPoint);
    rowHub_->onEvents[0].connect(*rowBuilder_, THIFormatStr::EventInput::doFormat);
    rowHub_->onEvents[1].connect(*ledContainer_, LedPanel::WorkInput::kShowValue);
    bonusSumWriter_->onValue.connect(*bonusContainer_, BonusPanel::WorkInput::kRebuildLine);
    bonusContainer_->eventOutput(BonusPanel::Output::kTotal)
        .connect(*sumBox_, THIEdit::EventInput::doText);
}

void CalculatorScheme::linkCurrencyChoice() {
    for (int k = 0; k < kCurrencyCount; ++k) {
        THIRadioButton& button = *currencyButtons_[std::size_t(k)];
        THIIf_else& check = *currencyChecks_[std::size_t(k)];
        button.onClick.connect(check, THIIf_else::EventInput::doCompare);
        check.onTrue.connect(*currencyIndex_, THIChanelToIndex::Channel(k));
        check.dataOp1.connect(button, THIRadioButton::DataOutput::Checked);
    }
    currencyIndex_->onIndex.connect(*currencyLabels_, THIStrList::EventInput::doSelect);
    currencyLabels_->onSelected.connect(*recalculationHub_, THIHub::EventInput::doEvent2);
    bonusContainer_->dataPoint(BonusPanel::DataPoint::kCurrencyLabel)
        .connect(*currencyLabels_, THIStrList::DataOutput::currentString);
}

// The printed inputs and figures are the plan's own, from the plan record: a box emptied
// since the last recalculation shows "0" while the table still holds the plan it made.
// The chart is read from the chart window as it stands when the document is made.
void CalculatorScheme::linkPlanPrinter() {
    planPrint_->dataPlan.connect(*planRecord_, THIPlanRecord::DataOutput::plan);
    planPrint_->dataTable.connect(*table_, ThiStringTableMT::DataOutput::shown);
    planPrint_->dataChart.connect(*chartContainer_, ChartWindow::InnerData::kSnapshot);
    table_->onPrint.connect(*planPrint_, THIPlanPrint::EventInput::doPrint);
    table_->onSavePdf.connect(*planPrint_, THIPlanPrint::EventInput::doSavePdf);
}

void CalculatorScheme::linkButtons() {
    chartButton_->onClick.connect(*chartContainer_, ChartWindow::WorkInput::kShow);
    aboutButton_->onClick.connect(*aboutContainer_, AboutWindow::WorkInput::kShowModal);
    logoButton_->onClick.connect(*webOpener_, THIWinExec::EventInput::doOpen);
}

// The overflow stop: the month's row says the amount is too large (through the row
// builder, so it carries the month and the currency like every row), and the loop
// ends. The LED and the chart keep this plan's last amount that fits; when there is
// none, the LED shows its overflow sign, and the chart has no point.
void CalculatorScheme::linkOverflowStop() {
    roundingConverter_->onOverflow.connect(*overflowHub_, THIHub::EventInput::doEvent1);
    overflowHub_->onEvents[0].connect(*overflowAmount_, THIDoData::EventInput::doData);
    overflowHub_->onEvents[1].connect(*monthLoop_, THIFor::EventInput::doStop);
    overflowAmount_->onEventData.connect(*overflowRowHub_, THIHub::EventInput::doEvent1);
    overflowRowHub_->onEvents[0].connect(*rowBuilder_, THIFormatStr::EventInput::doFormat);
    overflowRowHub_->onEvents[1].connect(*firstMonthCheck_, THIIf_else::EventInput::doCompare);
    firstMonthCheck_->dataOp1.connect(*monthLoop_, THIFor::DataOutput::position);
    firstMonthCheck_->onTrue.connect(*ledContainer_, LedPanel::WorkInput::kShowOverflow);
}

// The plan record starts between loading the start sum and the month loop, takes every
// month's rounded amount, and notes the month that stops the plan.
void CalculatorScheme::linkPlanRecord() {
    recalculationHub_->onEvents[1].connect(*planRecord_, THIPlanRecord::EventInput::doStart);
    resultHub_->onEvents[2].connect(*planRecord_, THIPlanRecord::EventInput::doAmount);
    overflowHub_->onEvents[2].connect(*planRecord_, THIPlanRecord::EventInput::doOverflow);
    planRecord_->dataSum.connect(*sumBox_, THIEdit::DataOutput::Value);
    planRecord_->dataPercent.connect(*percentReader_, THIGlobalVar::DataOutput::var);
    planRecord_->dataTerm.connect(*termBox_, THIEdit::DataOutput::Value);
    planRecord_->dataCurrency.connect(*currencyLabels_, THIStrList::DataOutput::currentString);
    // The read-out's tool tip: the plan in one line, read as the tip shows.
    ledContainer_->dataPoint(LedPanel::DataPoint::kPlanTip)
        .connect(*planRecord_, THIPlanRecord::DataOutput::tip);
    // The chart reads its amounts out with the currency the table's rows carry.
    chartContainer_->dataPoint(ChartWindow::DataPoint::kCurrencyLabel)
        .connect(*planRecord_, THIPlanRecord::DataOutput::currency);
}

// Help: F1 and "Справка" in the main window and in the chart window show the manual; it
// closes with the main window.
void CalculatorScheme::linkHelp() {
    table_->onHelp.connect(*helpWindow_, THIHelpWindow::EventInput::doShow);
    chartContainer_->eventOutput(ChartWindow::Output::kHelp)
        .connect(*helpWindow_, THIHelpWindow::EventInput::doShow);
    mainForm_->onClose.connect(*helpWindow_, THIHelpWindow::EventInput::doClose);
}

// The finishing calls: the five containers build their sub-schemes in their places among
// the controls; keyboard tabulation for the main window; last, the sum box takes the focus
// when the window opens, so that digits typed at once make a plan.
void CalculatorScheme::finish() {
    formattingContainer_->build();
    chartContainer_->build();
    ledContainer_->build();
    bonusContainer_->build();
    aboutContainer_->build();
    mainForm_->enableTabulation();
    mainForm_->setStartFocus(*sumBox_);
}

CalculatorScheme::~CalculatorScheme() {
    // Nothing fires while the elements go: the dispatch turned inert when the main window
    // closed, and a scheme destroyed without that close turns it so here.
    runtime_.setDispatchLive(false);
    if (runtime_.mainWindow() == mainForm_.get()) runtime_.setMainWindow(nullptr);
}

void CalculatorScheme::run() {
    mainForm_->run();
}

THIRadioButton& CalculatorScheme::currencyButton(int index) const {
    return *currencyButtons_.at(std::size_t(index));
}

} // namespace fli
