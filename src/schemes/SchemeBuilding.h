// The small steps every scheme repeats while it creates its elements: a shared variable
// bound to its name, a hub, a container sized for the sub-scheme it holds, a boundary
// element, a control's place, a framed child panel. Each returns the element ready for
// its links.
#pragma once

#include "runtime/Runtime.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"
#include "runtime/elements/THIGlobalVar.h"
#include "runtime/elements/THIHub.h"
#include "widgets/forms/THIPanel.h"

#include <cstddef>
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

// A container in creation mode 0 sized for the sub-scheme `Scheme` it will hold: its
// event outputs and data points are the ones the sub-scheme's header names.
template <class Scheme>
std::unique_ptr<THIMultiElementEx> containerFor(Runtime& rt, Element* parentControl) {
    auto c = std::make_unique<THIMultiElementEx>(rt, parentControl);
    c->creationMode = 0;
    c->setEventOutputCount(Scheme::kOutputCount);
    c->setDataPointCount(Scheme::kDataPointCount);
    return c;
}

// The boundary element of a sub-scheme with `workInputs` inner work links and
// `innerData` inner data outputs.
inline std::unique_ptr<THIEditMultiEx> boundaryElement(Runtime& rt, std::size_t workInputs,
                                                       std::size_t innerData = 0) {
    auto b = std::make_unique<THIEditMultiEx>(rt);
    b->setWorkLinkCount(workInputs);
    b->setDataOutputCount(innerData);
    return b;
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
