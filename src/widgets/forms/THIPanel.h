// A panel element: a framed child control of a window, holding other controls in its
// client area. Construct, set the settings, then init(parent); visible from the start and
// moved, shown and destroyed with its parent.
#pragma once

#include "widgets/core/VisualElement.h"

namespace fli {

class THIPanel : public VisualElement {
public:
    // The window frame around the client area.
    enum Frame : int {
        frNone = 0,
        frStaticEdge = 1,       // a thin sunken line, 1 pixel
        frDialogClientEdge = 2, // a raised dialog frame (3 pixels) around a sunken edge (2)
    };
    // Bevels painted inside the client area.
    enum Bevel : int { bvNone = 0, bvLowered = 1, bvRaised = 2 };

    // Settings. Position and outer size in the parent's client area.
    int left = 0;
    int top = 0;
    int width = 185;
    int height = 41;
    Color color = clBtnFace;
    TFontRec font;
    int frame = frNone;
    int bevelOuter = bvNone;
    int bevelInner = bvNone;
    int bevelWidth = 1;
    int borderWidth = 0; // spacing in the panel colour between the two bevels
    bool visible = true;

    using VisualElement::VisualElement;

    // Builds the control in `parent`'s client area (a window or another panel).
    void init(Element* parent);

    // The area inside the frame, where child controls go (their coordinates start at its
    // top-left corner; the bevels are painted under them).
    QWidget* clientWidget() const override { return client_; }

    // The width of a frame on each side.
    static int frameWidth(int frame);

private:
    QPointer<QWidget> client_;
};

} // namespace fli
