// The LED total panel: a framed panel in the main window holding the seven-segment
// read-out of the latest formatted amount, or the overflow sign for an amount too large
// to show.
#pragma once

#include "runtime/containers/SubScheme.h"

#include <memory>

namespace fli {

class Element;
class THILedNumber;
class THIMultiElementEx;
class THIPanel;

class LedPanel : public SubScheme<LedPanel, THIPanel> {
public:
    // The container's points.
    enum class WorkInput {
        kShowValue,    // a month's formatted amount
        kShowOverflow, // the overflow sign (the value is its wording, for the description)
        kCount
    };
    enum class Output { kCount };
    enum class DataPoint {
        kPlanTip, // the plan in one line, the read-out's tool tip (read as it shows)
        kCount
    };

    LedPanel(THIMultiElementEx& container, Element* parentControl);
    ~LedPanel() override;

    THIPanel& panel() const { return root(); }
    THILedNumber& display() const { return *display_; }

private:
    // The elements after the panel and the boundary, in creation order (see SubScheme).
    std::unique_ptr<THILedNumber> display_;
};

} // namespace fli
