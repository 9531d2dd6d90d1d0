#include "THIButton.h"

#include "ControlSupport.h"
#include "widgets/core/QtText.h"

#include <QPushButton>

namespace fli {

QPushButton* THIButton::button() const {
    return static_cast<QPushButton*>(widget());
}

void THIButton::init(VisualElement* parent) {
    auto* b = new QPushButton(hostWidget(parent));
    setWidget(b);
    b->setText(toQString(caption));
    b->setAccessibleName(toQString(caption));
    // Only a default button takes Enter: on the others it must not click anything.
    b->setAutoDefault(false);
    b->setDefault(defaultButton);
    b->setFlat(flat);
    applyLook(b, font, color, QPalette::Button, QPalette::ButtonText);
    b->setGeometry(left, top, width, height);
    keepDocked(b, align);
    QObject::connect(b, &QPushButton::clicked, b, [this] { onClick.fire(TData()); });
}

} // namespace fli
