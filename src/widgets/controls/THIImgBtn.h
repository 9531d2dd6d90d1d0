// A flat picture button: one picture at rest, one under the mouse, one while pressed.
#pragma once

#include "widgets/core/VisualElement.h"

#include <QPixmap>
#include <string>

namespace fli {

class ImageButton;

class THIImgBtn : public VisualElement {
public:
    using VisualElement::VisualElement;

    // Settings.
    int left = 0, top = 0, width = 75, height = 25;
    QPixmap imageNormal;  // at rest, and when focused
    QPixmap imageHover;   // the mouse over the button
    QPixmap imagePressed; // pressed
    Color color = clBtnFace;
    Cp1251Text accessibleName;

    // Fired with an empty value when the user clicks the button (mouse or keyboard).
    EventOutput onClick;

    void init(VisualElement* parent);

    ImageButton* button() const;
};

} // namespace fli
