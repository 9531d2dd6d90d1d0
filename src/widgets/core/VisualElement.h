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

    // The element's control. Created when the element is initialised; null while it waits
    // for its window's first show (see initWhenNeeded).
    QWidget* widget() const { return widget_; }
    // The widget that child controls of this element are placed in (a window's or a
    // panel's client area); by default the control itself.
    virtual QWidget* clientWidget() const { return widget_; }

    // Initialises `controls` in `window`, in their order, when the window first shows or
    // when any of them is built by buildPendingControls(), whichever comes first. Dropped,
    // never run, once one of them is destroyed: the others may be gone by then.
    template <class Window, class... Controls>
    static void initWhenNeeded(Window& window, Controls&... controls) {
        waitForBuild({&window, &controls...},
                     [&window, &controls...] { (controls.init(&window), ...); });
    }
    // Builds now the controls that wait with this element (itself, its window, the other
    // controls of that window), when they still wait.
    void buildPendingControls();

protected:
    // Takes ownership of the element's control; it is deleted with the element. The
    // control gets the element's hint as its tool tip.
    void setWidget(QWidget* widget);

private:
    static void waitForBuild(const std::vector<VisualElement*>& waiting,
                             std::function<void()> build);

    QPointer<QWidget> widget_;
    // Shared by the elements one build initialises; empty once it has run or was dropped.
    std::shared_ptr<std::function<void()>> pendingBuild_;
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
