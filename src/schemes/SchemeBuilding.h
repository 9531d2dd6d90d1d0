// The small steps every scheme repeats while it creates its elements: a shared variable
// bound to its name, a hub, a control's place, a framed child panel. Each returns the
// element ready for its links.
#pragma once

#include "runtime/Runtime.h"
#include "runtime/elements/THIGlobalVar.h"
#include "runtime/elements/THIHub.h"
#include "widgets/forms/THIPanel.h"

#include <memory>

namespace fli {

// A reader or writer of the shared variable `name`.
inline std::unique_ptr<THIGlobalVar> sharedVariable(Runtime& rt, const char* name) {
    auto var = std::make_unique<THIGlobalVar>(rt);
    var->name = name;
    return var;
}

inline std::unique_ptr<THIHub> hub(Runtime& rt, int inputs, int outputs) {
    return std::make_unique<THIHub>(rt, inputs, outputs);
}

// A control's place in its window or panel, in pixels of the parent's client area.
template <class Control> void place(Control& control, int left, int top, int width, int height) {
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

// A child panel at its place in `parentControl`: the `frame` kind given, a raised inner
// bevel of one pixel inside one pixel of spacing, the button-face colour.
inline std::unique_ptr<THIPanel> framedPanel(Runtime& rt, Element* parentControl,
                                             THIPanel::Frame frame, int left, int top, int width,
                                             int height) {
    auto panel = std::make_unique<THIPanel>(rt);
    place(*panel, left, top, width, height);
    panel->color = clBtnFace;
    panel->frame = frame;
    panel->bevelOuter = THIPanel::bvNone;
    panel->borderWidth = 1;
    panel->bevelInner = THIPanel::bvRaised;
    panel->bevelWidth = 1;
    panel->init(parentControl);
    return panel;
}

} // namespace fli
