// The About window: a fixed tool window with the version, what the program is for, who
// made it, and the gradient title and motto.
#pragma once

#include "runtime/containers/TClassMultiBase.h"

#include <memory>

namespace fli {

class Element;
class THIButton;
class THIEditMultiEx;
class THILabel;
class THIMainForm;
class THIMultiElementEx;
class ThiGLabel;

class TClassChildFormEx_1F79CE0 : public TClassMultiBase {
public:
    // The container's work inputs; it has no event outputs and no data points.
    enum WorkInput : int {
        kShowModal, // show the window modally; returns when it is closed
        kWorkInputCount
    };
    static constexpr int kOutputCount = 0;
    static constexpr int kDataPointCount = 0;

    TClassChildFormEx_1F79CE0(THIMultiElementEx& container, Element* parentControl);
    ~TClassChildFormEx_1F79CE0() override;

    // The creation callback of the About container.
    static std::unique_ptr<TClassMultiBase> create(THIMultiElementEx& container,
                                                   Element* parentControl);

    THIMainForm& window() const { return *window_; }
    THIButton& closeButton() const { return *closeButton_; }
    ThiGLabel& title() const { return *title_; }
    ThiGLabel& motto() const { return *motto_; }

private:
    // The elements, in creation order (see TClassMultiBase).
    std::unique_ptr<THIMainForm> window_;
    std::unique_ptr<THIEditMultiEx> boundary_;
    std::unique_ptr<THILabel> versionLabel_;
    std::unique_ptr<THIButton> closeButton_;
    std::unique_ptr<ThiGLabel> title_;
    std::unique_ptr<THILabel> description_;
    std::unique_ptr<THILabel> authorLines_;
    std::unique_ptr<ThiGLabel> motto_;
};

using AboutWindow = TClassChildFormEx_1F79CE0;

} // namespace fli
