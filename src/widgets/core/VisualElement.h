// The base of every element that owns a widget.
#pragma once

#include "runtime/Element.h"
#include "runtime/Style.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

namespace fli {

class VisualElement : public Element {
public:
    using Element::Element;
    ~VisualElement() override;

    // The element's control. Created when the element is initialised.
    QWidget* widget() const { return widget_; }
    // The widget that child controls of this element are placed in (a window's or a
    // panel's client area); by default the control itself.
    virtual QWidget* clientWidget() const { return widget_; }

protected:
    // Takes ownership of the element's control; it is deleted with the element.
    void setWidget(QWidget* widget) { widget_ = widget; }

private:
    QPointer<QWidget> widget_;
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
