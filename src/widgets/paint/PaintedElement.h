// The base of every element that draws its own picture: its control is a PictureWidget
// that asks the element for the picture and tells it about sizes and the pointer.
#pragma once

#include "widgets/core/VisualElement.h"
#include "widgets/paint/PictureWidget.h"

namespace fli {

class PaintedElement : public VisualElement {
public:
    using VisualElement::VisualElement;
    // The hooks are cut first: the control outlives the element's own members by the
    // time VisualElement deletes it, and must not call back into them.
    ~PaintedElement() override;

protected:
    // Creates the control in the parent's client area (or top-level without a parent),
    // answering through `hooks`; the element owns it from now on.
    PictureWidget& createPicture(VisualElement* parent, PictureWidget::Hooks hooks);
    // The control; null before it is created or once a parent window has deleted it.
    PictureWidget* picture() const { return static_cast<PictureWidget*>(widget()); }

private:
    // Only createPicture gives the element its control, so that it is always a picture.
    using VisualElement::setWidget;
};

} // namespace fli
