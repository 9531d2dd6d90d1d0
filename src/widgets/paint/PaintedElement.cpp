/*
 * Keeps the element's cached picture. createPicture points the control's picture hook at image(),
 * and image() fits the canvas and calls redraw only while dirty_ is set.
 */
#include "PaintedElement.h"

namespace fli {

PaintedElement::~PaintedElement() {
    if (auto* w = static_cast<PictureWidget*>(widget())) w->setHooks({});
}

PictureWidget& PaintedElement::createPicture(VisualElement* parent, PictureWidget::Hooks hooks) {
    auto* w = new PictureWidget(parent ? parent->clientWidget() : nullptr);
    hooks.picture = [this]() -> const QImage& { return image(); };
    w->setHooks(std::move(hooks));
    setWidget(w);
    return *w;
}

const QImage& PaintedElement::image() {
    // fitImage sets dirty_ itself when the size or ratio changed, so a resize forces the redraw
    // below.
    fitImage(image_, picture() ? picture()->size() : unplacedSize(), pictureRatio(picture()),
             dirty_);
    if (dirty_) {
        dirty_ = false;
        redraw();
    }
    return image_;
}

bool PaintedElement::markOutOfDate() {
    const bool wasClean = !dirty_;
    dirty_ = true;
    return wasClean;
}

} // namespace fli
