/*
 * Makes an ImageButton in the parent's host widget, gives it its three pictures, accessible name,
 * button colour and geometry, and turns its clicks into onClick.
 */
#include "THIImgBtn.h"

#include "ControlSupport.h"
#include "ImageButton.h"
#include "widgets/core/QtText.h"

namespace fli {

ImageButton* THIImgBtn::button() const {
    return static_cast<ImageButton*>(widget());
}

void THIImgBtn::init(VisualElement* parent) {
    auto* b = new ImageButton(hostWidget(parent));
    setWidget(b);
    b->setImages(imageNormal, imageHover, imagePressed);
    b->setAccessibleName(toQString(accessibleName));
    QPalette palette = b->palette();
    palette.setColor(QPalette::Button, toQColor(color));
    b->setPalette(palette);
    b->setGeometry(left, top, width, height);
    // The button is the lambda's context object, so the connection ends when the button is
    // destroyed.
    QObject::connect(b, &ImageButton::clicked, b, [this] { onClick.fire(TData()); });
}

} // namespace fli
