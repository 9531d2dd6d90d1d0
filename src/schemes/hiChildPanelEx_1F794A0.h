// The LED total panel: a framed panel in the main window holding the seven-segment
// read-out of the latest formatted amount, or the overflow sign for an amount too large
// to show.
#pragma once

#include "runtime/containers/TClassMultiBase.h"

#include <memory>

namespace fli {

class Element;
class THIEditMultiEx;
class THILedNumber;
class THIMultiElementEx;
class THIPanel;

class TClassChildPanelEx_1F794A0 : public TClassMultiBase {
public:
    // The container's work inputs and data points; it has no event outputs.
    enum WorkInput : int {
        kShowValue,    // a month's formatted amount
        kShowOverflow, // the overflow sign (the value is its wording, for the description)
        kWorkInputCount
    };
    static constexpr int kOutputCount = 0;
    enum DataPoint : int {
        kPlanTip, // the plan in one line, the read-out's tool tip (read as it shows)
        kDataPointCount
    };

    TClassChildPanelEx_1F794A0(THIMultiElementEx& container, Element* parentControl);
    ~TClassChildPanelEx_1F794A0() override;

    // The creation callback of the LED container.
    static std::unique_ptr<TClassMultiBase> create(THIMultiElementEx& container,
                                                   Element* parentControl);

    THIPanel& panel() const { return *panel_; }
    THILedNumber& display() const { return *display_; }

private:
    // The elements, in creation order (see TClassMultiBase).
    std::unique_ptr<THIPanel> panel_;
    std::unique_ptr<THIEditMultiEx> boundary_;
    std::unique_ptr<THILedNumber> display_;
};

using LedPanel = TClassChildPanelEx_1F794A0;

} // namespace fli
