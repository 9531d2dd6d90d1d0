// The base of every sub-scheme class: the scheme object that a container builds
// through its creation callback and destroys again.
//
// A sub-scheme class is written like this (its constructor runs in this order):
//   1. a visual sub-scheme creates its visual root inside the parent control;
//   2. it creates the boundary element and sizes its inner work links / data outputs;
//   3. it creates every other element, each with its settings;
//   4. it sets boundary(), the boundary's scheme object and the boundary's container;
//   5. it makes its links (inner work links, boundary outputs and data, inner links);
//   6. it finishes its window (keyboard navigation) and sets visualRoot().
// It owns its elements as std::unique_ptr members declared in creation order, so C++
// frees them in the reverse order, the boundary element and then the visual root last;
// its destructor says nothing about them.
// A static `create` function with the container's callback signature builds one and
// returns it; the container owns it from then on.
#pragma once

namespace fli {

class Element;
class THIEditMultiEx;
class THIMultiElementEx;

class TClassMultiBase {
public:
    virtual ~TClassMultiBase() = default;
    TClassMultiBase(const TClassMultiBase&) = delete;
    TClassMultiBase& operator=(const TClassMultiBase&) = delete;

    // The sub-scheme's window or panel element; null for a non-visual sub-scheme.
    Element* visualRoot() const { return visualRoot_; }
    THIEditMultiEx* boundary() const { return boundary_; }

protected:
    // Every sub-scheme is built with these; the base part needs none of them.
    TClassMultiBase(THIMultiElementEx& /*container*/, Element* /*parentControl*/) {}

    void setVisualRoot(Element* root) { visualRoot_ = root; }
    void setBoundary(THIEditMultiEx* boundary) { boundary_ = boundary; }

private:
    Element* visualRoot_ = nullptr;
    THIEditMultiEx* boundary_ = nullptr;
};

} // namespace fli
