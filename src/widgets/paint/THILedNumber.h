// The seven-segment read-out: shows the last value it was sent, right-aligned by
// default, and changes to its hover colours while the pointer is over it.
#pragma once

#include "widgets/paint/LedGeometry.h"
#include "widgets/paint/PaintedElement.h"

#include <string>

namespace fli {

class THILedNumber : public PaintedElement {
public:
    enum class EventInput { doValue, doOverflow };

    using PaintedElement::PaintedElement;

    // Settings.
    int left = 0;
    int top = 0;
    int width = 140;
    int height = 15;
    std::string text = "0"; // shown until the first value arrives
    LedAlignment alignment = LedAlignment::Right;
    bool drawUnlit = true;
    bool hoverColors = true;
    Color background = clWhite;
    Color litColor = clBlack;
    Color unlitColor = rgb(234, 234, 234);
    Color hoverBackground = clBlack;
    Color hoverLitColor = rgb(255, 0, 0);
    Color hoverUnlitColor = rgb(70, 0, 0);
    Cp1251Text accessibleName;

    // Read when the pointer rests on the display: its text (Windows-1251), when not
    // empty, is the tool tip, else the hint is.
    DataInput dataHint;

    // Builds the control in the parent's client area (or top-level without a parent).
    void init(VisualElement* parent);

    // doValue: the value's text becomes the display's text. doOverflow: the display shows
    // the overflow sign, and the value's text (the amount as the table words it) is
    // what it stands for, for a screen reader as for currentText().
    void onEvent(int input, TData& data) override;

    const std::string& currentText() const { return current_; }
    bool showsOverflow() const { return overflow_; }
    bool hovered() const { return hovered_; }

private:
    void setText(std::string text, bool overflow);
    void setHovered(bool on);
    void invalidate();
    QSize unplacedSize() const override { return {width, height}; }
    void redraw() override;

    std::string current_;
    bool overflow_ = false;
    bool hovered_ = false;
};

} // namespace fli
