// The About window: a fixed tool window with the version, what the program is for, who
// made it, and the gradient title and motto.
#pragma once

#include "runtime/containers/SubScheme.h"

#include <memory>

namespace fli {

class Element;
class THIButton;
class THILabel;
class THIMainForm;
class THIMultiElementEx;
class ThiGLabel;

class AboutWindow : public SubScheme<AboutWindow, THIMainForm> {
public:
    // The container's points.
    enum class WorkInput {
        kShowModal, // show the window modally; returns when it is closed
        kCount
    };
    enum class Output { kCount };
    enum class DataPoint { kCount };

    AboutWindow(THIMultiElementEx& container, Element* parentControl);
    ~AboutWindow() override;

    THIMainForm& window() const { return root(); }
    THIButton& closeButton() const { return *closeButton_; }
    ThiGLabel& title() const { return *title_; }
    ThiGLabel& motto() const { return *motto_; }

private:
    // The elements after the window and the boundary, in creation order (see SubScheme).
    std::unique_ptr<THILabel> versionLabel_;
    std::unique_ptr<THIButton> closeButton_;
    std::unique_ptr<ThiGLabel> title_;
    std::unique_ptr<THILabel> description_;
    std::unique_ptr<THILabel> authorLines_;
    std::unique_ptr<ThiGLabel> motto_;
};

} // namespace fli
