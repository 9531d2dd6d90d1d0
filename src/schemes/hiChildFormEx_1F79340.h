// The chart window: a resizable child window, hidden at start, whose chart draws one
// point per month.
#pragma once

#include "runtime/containers/TClassMultiBase.h"

#include <memory>

namespace fli {

class Element;
class THIEditMultiEx;
class THIGrapher;
class THIMainForm;
class THIMultiElementEx;

class TClassChildFormEx_1F79340 : public TClassMultiBase {
public:
    // The container's work inputs and event outputs; it has no data points.
    enum WorkInput : int {
        kAddPoint, // a month's rounded amount, one more point
        kClear,    // forget every point
        kShow,     // show the window and bring it to the front (not modal)
        kWorkInputCount
    };
    enum Output : int {
        kHelp, // the person asked for help (F1 or the menu's "Справка")
        kOutputCount
    };
    static constexpr int kDataPointCount = 0;

    TClassChildFormEx_1F79340(THIMultiElementEx& container, Element* parentControl);
    ~TClassChildFormEx_1F79340() override;

    // The creation callback of the chart container.
    static std::unique_ptr<TClassMultiBase> create(THIMultiElementEx& container,
                                                   Element* parentControl);

    THIMainForm& window() const { return *window_; }
    THIGrapher& chart() const { return *chart_; }

private:
    // The elements, in creation order (see TClassMultiBase).
    std::unique_ptr<THIMainForm> window_;
    std::unique_ptr<THIEditMultiEx> boundary_;
    std::unique_ptr<THIGrapher> chart_;
};

using ChartWindow = TClassChildFormEx_1F79340;

} // namespace fli
