// A caption on a background that darkens from top to bottom, with a shadow under it.
#pragma once

#include "widgets/paint/PaintedElement.h"

#include <string>

namespace fli {

class ThiGLabel : public PaintedElement {
public:
    using PaintedElement::PaintedElement;

    // Settings.
    int left = 0;
    int top = 0;
    int width = 64;
    int height = 17;
    Cp1251Text caption; // also the control's accessible name
    TFontRec font;
    Color color = clBtnFace;    // the top row of the background
    bool autoSize = true;       // take the caption's measured size
    int gradientStrength = 100; // taken from each channel by the bottom row
    Color shadowColor = cl3DDkShadow;
    int shadowOffset = 0;

    // Builds the control in the parent's client area (or top-level without a parent).
    void init(VisualElement* parent);

    // The caption's width and height in the label's font.
    QSize captionSize() const;

private:
    void invalidate();
    QSize unplacedSize() const override;
    void redraw() override;
    QFont captionFont() const;
};

} // namespace fli
