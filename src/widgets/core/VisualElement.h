// The base of every element that owns a widget.
#pragma once

#include "runtime/Element.h"
#include "runtime/Style.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fli {

class VisualElement : public Element {
public:
    using Element::Element;
    ~VisualElement() override;

    // The control's tool tip: what it is and what it takes. None when empty.
    Cp1251Text hint;

    // The element's control. Created when the element is initialised; in a window that
    // builds its controls when first needed, asking for it builds them.
    QWidget* widget() const {
        if (pendingBuild_) runPendingBuild();
        return widget_;
    }
    // The widget that child controls of this element are placed in (a window's or a
    // panel's client area); by default the control itself.
    virtual QWidget* clientWidget() const { return widget_; }

    // Makes `build` (which initialises the elements `waiting`) run the first time any of
    // them is asked for its control, or when run here first. Dropped, never run, once one
    // of them is destroyed: the others may be gone by then.
    static void buildWhenNeeded(const std::vector<VisualElement*>& waiting,
                                std::function<void()> build);
    // Runs that build now, when it is still to come.
    void runPendingBuild() const;

protected:
    // Takes ownership of the element's control; it is deleted with the element. The
    // control gets the element's hint as its tool tip.
    void setWidget(QWidget* widget);
    // The control as it stands, never building it: for destructors.
    QWidget* existingWidget() const { return widget_; }

private:
    QPointer<QWidget> widget_;
    // Shared by the elements one build initialises; empty once it has run or was dropped.
    mutable std::shared_ptr<std::function<void()>> pendingBuild_;
};

// A font as the schemes give it, at 96 dots per inch whatever the screen says, so that
// the designed pixel layouts hold everywhere.
QFont toQFont(const TFontRec& font);
// A colour setting; system colours come from the application palette.
QColor toQColor(Color color);
// Makes "MS Sans Serif" and "Arial", where the machine lacks them, resolve to a face with
// similar widths.
void installFontSubstitutions();

} // namespace fli
