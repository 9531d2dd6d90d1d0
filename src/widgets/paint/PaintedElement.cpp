#include "PaintedElement.h"

namespace fli {

PaintedElement::~PaintedElement() {
    if (auto* w = static_cast<PictureWidget*>(widget())) w->setHooks({});
}

PictureWidget& PaintedElement::createPicture(VisualElement* parent, PictureWidget::Hooks hooks) {
    auto* w = new PictureWidget(parent ? parent->clientWidget() : nullptr);
    w->setHooks(std::move(hooks));
    setWidget(w);
    return *w;
}

} // namespace fli
