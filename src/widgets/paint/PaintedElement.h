// The base of every element that draws its own picture: its control is a PictureWidget
// that asks the element for the picture and tells it about sizes and the pointer. The
// element keeps the picture and draws it again only when it is marked out of date or its
// size or the screen's ratio changed: many changes between two paints cost one drawing.
#pragma once

#include "widgets/core/VisualElement.h"
#include "widgets/paint/PictureWidget.h"

#include <QImage>

namespace fli {

class PaintedElement : public VisualElement {
public:
    using VisualElement::VisualElement;
    // The hooks are cut first: the control outlives the element's own members by the
    // time VisualElement deletes it, and must not call back into them.
    ~PaintedElement() override;

    // The picture, brought up to date first: at the control's size at the screen's ratio
    // (fitImage), or at unplacedSize() without a control.
    virtual const QImage& image();

protected:
    // Creates the control in the parent's client area (or top-level without a parent),
    // answering through `hooks`, whose picture is image(); the element owns it from now on.
    PictureWidget& createPicture(VisualElement* parent, PictureWidget::Hooks hooks);
    // The control; null before it is created or once a parent window has deleted it.
    PictureWidget* picture() const { return static_cast<PictureWidget*>(widget()); }

    // Marks the picture out of date: it is drawn when next painted or read. True when it
    // was up to date, so that a batch of changes asks the control for one repaint.
    bool markOutOfDate();
    // The size the picture takes without a control, in the control's pixels.
    virtual QSize unplacedSize() const = 0;
    // Draws the whole picture into canvas(), which has its size and ratio.
    virtual void redraw() = 0;
    QImage& canvas() { return image_; }

private:
    // Only createPicture gives the element its control, so that it is always a picture.
    using VisualElement::setWidget;

    QImage image_;
    bool dirty_ = true;
};

} // namespace fli
