// The main scheme: creates and owns every element of the main window and links them.
#pragma once

#include "Currencies.h"

#include "runtime/Runtime.h"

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
class TClassChildFormEx_1F79340;
class TClassChildFormEx_1F79CE0;
class TClassChildPanelEx_1F794A0;
class TClassChildPanelEx_1F79550;
class TClassMultiElementEx_1F78790;
template <class Scheme> class Container;

class TClassMainForm_1F07830 {
public:
    // Builds every element (the event dispatch is inert, so nothing fires while it builds),
    // links them, and builds the five sub-schemes through their containers.
    explicit TClassMainForm_1F07830(Runtime& runtime);
    // Frees the elements in the reverse of their creation order, the main window last.
    ~TClassMainForm_1F07830();
    TClassMainForm_1F07830(const TClassMainForm_1F07830&) = delete;
    TClassMainForm_1F07830& operator=(const TClassMainForm_1F07830&) = delete;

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
    Container<TClassChildFormEx_1F79340>& chartContainer() const { return *chartContainer_; }
    Container<TClassChildPanelEx_1F794A0>& ledContainer() const { return *ledContainer_; }
    Container<TClassChildPanelEx_1F79550>& bonusContainer() const { return *bonusContainer_; }
    Container<TClassChildFormEx_1F79CE0>& aboutContainer() const { return *aboutContainer_; }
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
    // The elements, declared in creation order: C++ destroys members in the reverse of
    // their declaration, which is the destruction order the scheme needs.
    std::unique_ptr<THIMainForm> mainForm_;                                        // 1
    std::unique_ptr<ThiStringTableMT> table_;                                      // 2
    std::unique_ptr<THIGlobalVar> percentWriter_;                                  // 3  "1"
    std::unique_ptr<THIGlobalVar> startSumWriter_;                                 // 4  "2"
    std::unique_ptr<THIEdit> sumBox_;                                              // 5
    std::unique_ptr<THIGlobalVar> resultWriter_;                                   // 6  "2"
    std::unique_ptr<THIFor> monthLoop_;                                            // 7
    std::unique_ptr<THIMathParse> growthFormula_;                                  // 8
    std::unique_ptr<THIGlobalVar> sumReader_;                                      // 9  "2"
    std::unique_ptr<THIGlobalVar> percentReader_;                                  // 10 "1"
    std::unique_ptr<THIEdit> termBox_;                                             // 11
    std::unique_ptr<THIDoData> startSumLoader_;                                    // 12
    std::unique_ptr<THIFormatStr> rowBuilder_;                                     // 13
    std::unique_ptr<THIConvertor> roundingConverter_;                              // 14
    std::unique_ptr<THIHub> recalculationHub_;                                     // 15
    std::unique_ptr<THIHub> loopStartHub_;                                         // 16
    std::unique_ptr<THILabel> sumCaption_;                                         // 17
    std::unique_ptr<THILabel> percentCaption_;                                     // 18
    std::unique_ptr<THILabel> termCaption_;                                        // 19
    std::unique_ptr<Container<TClassMultiElementEx_1F78790>> formattingContainer_; // 20
    std::unique_ptr<THIComboBox> percentageBox_;                                   // 21
    std::unique_ptr<THIStrPart> percentageSplitter_;                               // 22
    std::array<std::unique_ptr<THIRadioButton>, kCurrencyCount> currencyButtons_; // 23-26
    std::array<std::unique_ptr<THIIf_else>, kCurrencyCount> currencyChecks_;      // 27-30
    std::unique_ptr<THIChanelToIndex> currencyIndex_;                              // 31
    std::unique_ptr<THIStrList> currencyLabels_;                                   // 32
    std::unique_ptr<THIHub> clearHub_;                                             // 33
    std::unique_ptr<THIHub> resultHub_;                                            // 34
    std::unique_ptr<Container<TClassChildFormEx_1F79340>> chartContainer_;         // 35
    std::unique_ptr<THIButton> chartButton_;                                       // 36
    std::unique_ptr<THIHub> rowHub_;                                               // 37
    std::unique_ptr<Container<TClassChildPanelEx_1F794A0>> ledContainer_;          // 38
    std::unique_ptr<THIGlobalVar> bonusSumWriter_;                                 // 39 "3"
    std::unique_ptr<Container<TClassChildPanelEx_1F79550>> bonusContainer_;        // 40
    std::unique_ptr<THIButton> aboutButton_;                                       // 41
    std::unique_ptr<Container<TClassChildFormEx_1F79CE0>> aboutContainer_;         // 42
    std::unique_ptr<THIImgBtn> logoButton_;                                        // 43
    std::unique_ptr<THIWinExec> webOpener_;                                        // 44
    // A month whose amount no longer fits a 32-bit integer ends the table with a row that
    // says so instead of showing a wrapped number.
    std::unique_ptr<THIHub> overflowHub_;         // 45
    std::unique_ptr<THIDoData> overflowAmount_;   // 46
    std::unique_ptr<THIHub> overflowRowHub_;      // 47
    std::unique_ptr<THIIf_else> firstMonthCheck_; // 48
    std::unique_ptr<THIPlanPrint> planPrint_;     // 49
    std::unique_ptr<THIPlanRecord> planRecord_;   // 50
    std::unique_ptr<THIHelpWindow> helpWindow_;   // 51
};

} // namespace fli
