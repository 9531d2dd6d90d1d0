// The chart window: a resizable child window, hidden at start, whose chart draws one
// point per month.
#pragma once

#include "runtime/containers/SubScheme.h"

#include <memory>

namespace fli {

class Element;
class THIGrapher;
class THIMainForm;
class THIMultiElementEx;

class ChartWindow : public SubScheme<ChartWindow, THIMainForm> {
public:
    // The container's points.
    enum class WorkInput {
        kAddPoint, // a month's rounded amount, one more point
        kClear,    // forget every point
        kShow,     // show the window and bring it to the front (not modal)
        kCount
    };
    enum class Output {
        kHelp, // the person asked for help (F1 or the menu's "Справка")
        kCount
    };
    enum class DataPoint {
        kCurrencyLabel, // the label the plan's amounts carry, said after each amount read out
        kCount
    };
    // What the window offers to be read from outside.
    enum class InnerData {
        kSnapshot, // the chart as it stands (THIGrapher::Snapshot), for the printed plan
        kCount
    };

    ChartWindow(THIMultiElementEx& container, Element* parentControl);
    ~ChartWindow() override;

    THIMainForm& window() const { return root(); }
    THIGrapher& chart() const { return *chart_; }

private:
    // The elements after the window and the boundary, in creation order (see SubScheme).
    std::unique_ptr<THIGrapher> chart_;
};

} // namespace fli
