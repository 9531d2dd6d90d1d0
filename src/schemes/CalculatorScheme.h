// The main scheme: creates and owns every element of the main window and links them.
#pragma once

#include "AboutWindow.h"
#include "AmountFormatting.h"
#include "BonusPanel.h"
#include "ChartWindow.h"
#include "Currencies.h"
#include "LedPanel.h"

#include "runtime/Runtime.h"
#include "runtime/containers/Container.h"

#include <array>
#include <memory>

namespace fli {

class THIButton;
class THIChanelToIndex;
class THIComboBox;
class THIConvertor;
class THIDoData;
class THIEdit;
class THIFor;
class THIFormatStr;
class THIGlobalVar;
class THIHelpWindow;
class THIHub;
class THIIf_else;
class THIImgBtn;
class THILabel;
class THIMainForm;
class THIMathParse;
class THIPlanPrint;
class THIPlanRecord;
class THIRadioButton;
class THIStrList;
class THIStrPart;
class THIWinExec;
class ThiStringTableMT;

class CalculatorScheme {
public:
    // Builds every element (the event dispatch is inert, so nothing fires while it builds),
    // links them, and builds the five sub-schemes through their containers.
    explicit CalculatorScheme(Runtime& runtime);
    // Frees the elements in the reverse of their creation order, the main window last.
    ~CalculatorScheme();
    CalculatorScheme(const CalculatorScheme&) = delete;
    CalculatorScheme& operator=(const CalculatorScheme&) = delete;

    // The run step: the dispatch turns live and the start-up handlers show the main window.
    void run();

    THIMainForm& mainForm() const { return *mainForm_; }
    ThiStringTableMT& table() const { return *table_; }
    THIEdit& sumBox() const { return *sumBox_; }
    THIEdit& termBox() const { return *termBox_; }
    THIComboBox& percentageBox() const { return *percentageBox_; }
    THIRadioButton& currencyButton(int index) const;
    THIButton& chartButton() const { return *chartButton_; }
    THIButton& aboutButton() const { return *aboutButton_; }
    THIImgBtn& logoButton() const { return *logoButton_; }
    Container<ChartWindow>& chartContainer() const { return *chartContainer_; }
    Container<LedPanel>& ledContainer() const { return *ledContainer_; }
    Container<BonusPanel>& bonusContainer() const { return *bonusContainer_; }
    Container<AboutWindow>& aboutContainer() const { return *aboutContainer_; }
    // Fires at the start of every recalculation; its third output is free for observers.
    THIHub& clearHub() const { return *clearHub_; }
    THIPlanPrint& planPrint() const { return *planPrint_; }
    THIPlanRecord& planRecord() const { return *planRecord_; }
    THIHelpWindow& helpWindow() const { return *helpWindow_; }

private:
    // The constructor's steps, in order: every element with its settings, the links of
    // each part of the window, then the finishing calls.
    void createElements();
    void linkCalculation();
    void linkCurrencyChoice();
    void linkPlanPrinter();
    void linkButtons();
    void linkOverflowStop();
    void linkPlanRecord();
    void linkHelp();
    void finish();

    Runtime& runtime_;
    // The elements, declared in the order createElements() makes them: C++ destroys members
    // in the reverse of their declaration, which is the destruction order the scheme needs.
    std::unique_ptr<THIMainForm> mainForm_;
    std::unique_ptr<ThiStringTableMT> table_;
    std::unique_ptr<THIGlobalVar> percentWriter_;
    std::unique_ptr<THIGlobalVar> startSumWriter_;
    std::unique_ptr<THIEdit> sumBox_;
    std::unique_ptr<THIGlobalVar> resultWriter_;
    std::unique_ptr<THIFor> monthLoop_;
    std::unique_ptr<THIMathParse> growthFormula_;
    std::unique_ptr<THIGlobalVar> sumReader_;
    std::unique_ptr<THIGlobalVar> percentReader_;
    std::unique_ptr<THIEdit> termBox_;
    std::unique_ptr<THIDoData> startSumLoader_;
    std::unique_ptr<THIFormatStr> rowBuilder_;
    std::unique_ptr<THIConvertor> roundingConverter_;
    std::unique_ptr<THIHub> recalculationHub_;
    std::unique_ptr<THIHub> loopStartHub_;
    std::unique_ptr<THILabel> sumCaption_;
    std::unique_ptr<THILabel> percentCaption_;
    std::unique_ptr<THILabel> termCaption_;
    std::unique_ptr<Container<AmountFormatting>> formattingContainer_;
    std::unique_ptr<THIComboBox> percentageBox_;
    std::unique_ptr<THIStrPart> percentageSplitter_;
    std::array<std::unique_ptr<THIRadioButton>, kCurrencyCount> currencyButtons_;
    std::array<std::unique_ptr<THIIf_else>, kCurrencyCount> currencyChecks_;
    std::unique_ptr<THIChanelToIndex> currencyIndex_;
    std::unique_ptr<THIStrList> currencyLabels_;
    std::unique_ptr<THIHub> clearHub_;
    std::unique_ptr<THIHub> resultHub_;
    std::unique_ptr<Container<ChartWindow>> chartContainer_;
    std::unique_ptr<THIButton> chartButton_;
    std::unique_ptr<THIHub> rowHub_;
    std::unique_ptr<Container<LedPanel>> ledContainer_;
    std::unique_ptr<THIGlobalVar> bonusSumWriter_;
    std::unique_ptr<Container<BonusPanel>> bonusContainer_;
    std::unique_ptr<THIButton> aboutButton_;
    std::unique_ptr<Container<AboutWindow>> aboutContainer_;
    std::unique_ptr<THIImgBtn> logoButton_;
    std::unique_ptr<THIWinExec> webOpener_;
    // A month whose amount no longer fits a 32-bit integer ends the table with a row that
    // says so instead of showing a wrapped number.
    std::unique_ptr<THIHub> overflowHub_;
    std::unique_ptr<THIDoData> overflowAmount_;
    std::unique_ptr<THIHub> overflowRowHub_;
    std::unique_ptr<THIIf_else> firstMonthCheck_;
    // The plan on paper and as a PDF, from the table's menu, Ctrl+P and Ctrl+Shift+S.
    std::unique_ptr<THIPlanPrint> planPrint_;
    // The inputs the latest recalculation used and what it produced, for everything that
    // describes the plan afterwards.
    std::unique_ptr<THIPlanRecord> planRecord_;
    // The manual, from F1 and the menus' "Справка"; built on its first show.
    std::unique_ptr<THIHelpWindow> helpWindow_;
};

} // namespace fli
