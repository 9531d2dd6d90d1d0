// The bonus panel: a small calculator in the main window that shows the bonus on an
// amount as a sentence with the currency label, and writes amount plus bonus into the
// deposit sum.
#pragma once

#include "runtime/containers/SubScheme.h"

#include <memory>

namespace fli {

class Element;
class THIEdit;
class THIFormatStr;
class THIDoData;
class THIHub;
class THIIf_else;
class THILabel;
class THIMath;
class THIMathParse;
class THIMemory;
class THIMultiElementEx;
class AmountFormatting;
template <class Scheme> class Container;
class THIPanel;

class BonusPanel : public SubScheme<BonusPanel, THIPanel> {
public:
    // The container's points.
    enum class WorkInput {
        kRebuildLine, // the deposit sum changed: say the sentence again
        kCount
    };
    enum class Output {
        kTotal, // amount plus bonus, for the deposit sum
        kCount
    };
    enum class DataPoint {
        kCurrencyLabel, // the label the sentence ends with
        kCount
    };

    BonusPanel(THIMultiElementEx& container, Element* parentControl);
    ~BonusPanel() override;

    THIPanel& panel() const { return root(); }
    THIEdit& bonusSumBox() const { return *bonusSumBox_; }
    THIEdit& bonusPercentBox() const { return *bonusPercentBox_; }
    THILabel& bonusLine() const { return *bonusLine_; }

private:
    // The elements after the panel and the boundary, in creation order (see SubScheme).
    std::unique_ptr<THIEdit> bonusSumBox_;
    std::unique_ptr<THIEdit> bonusPercentBox_;
    std::unique_ptr<THIMathParse> bonusFormula_;
    std::unique_ptr<THIHub> bonusInputHub_;
    std::unique_ptr<Container<AmountFormatting>> bonusFormattingContainer_;
    std::unique_ptr<THILabel> bonusLine_;
    std::unique_ptr<THIFormatStr> bonusLineBuilder_;
    std::unique_ptr<THILabel> title_;
    std::unique_ptr<THILabel> percentCaption_;
    std::unique_ptr<THILabel> sumCaption_;
    std::unique_ptr<THIMath> totalAdder_;
    std::unique_ptr<THIHub> bonusRefreshHub_;
    std::unique_ptr<THIMemory> bonusTextMemory_;
    std::unique_ptr<THIMemory> tooLargeMemory_;
    std::unique_ptr<THIHub> acceptHub_;
    std::unique_ptr<THIDoData> fitsMark_;
    std::unique_ptr<THIDoData> bonusLoader_;
    std::unique_ptr<THIHub> tooLargeHub_;
    std::unique_ptr<THIDoData> tooLargeMark_;
    std::unique_ptr<THIIf_else> lineChoice_;
    std::unique_ptr<THIDoData> tooLargeWords_;
};

} // namespace fli
