// A push button with a caption.
#pragma once

#include "Docking.h"
#include "widgets/core/VisualElement.h"

#include <string>

class QPushButton;

namespace fli {

class THIButton : public VisualElement {
public:
    using VisualElement::VisualElement;

    // Settings.
    int left = 0, top = 0, width = 75, height = 25;
    Cp1251Text caption; // also the button's accessible name
    TFontRec font;
    Color color = clBtnFace;
    bool flat = false;
    Dock align = Dock::None;
    // The window's default button: Enter pressed anywhere in its window clicks it.
    bool defaultButton = false;

    // Fired with an empty value when the user clicks the button (mouse or keyboard).
    EventOutput onClick;

    void init(VisualElement* parent);

    QPushButton* button() const;
};

} // namespace fli
