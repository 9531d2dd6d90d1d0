// The base of every sub-scheme class. Its constructor takes the visual root, which the
// caller has made (so it is created first; null for a non-visual sub-scheme), creates the
// boundary element next, and makes the boundary lead back to this object and to its
// container. A sub-scheme's own constructor adds only its other elements and their links:
//
//   class ChartWindow : public SubScheme<ChartWindow, THIMainForm> {
//   public:
//       enum class WorkInput { kAddPoint, kClear, kShow, kCount };
//       enum class Output { kHelp, kCount };
//       enum class DataPoint { kCount };
//       ChartWindow(THIMultiElementEx& container, Element* parentControl);
//       ...
//
// The constructor creates every other element with its settings, then makes its links
// (boundary().workLink(WorkInput::kShow).connect(...), ...connect(boundary(),
// Output::kHelp)), then finishes its window (keyboard navigation). The elements are
// std::unique_ptr members declared in creation order: C++ frees them in the reverse order,
// then this base frees the boundary element and last the visual root.
#pragma once

#include "Boundary.h"
#include "TClassMultiBase.h"
#include "THIMultiElementEx.h"

#include <memory>
#include <utility>

namespace fli {

// `Edge` is the boundary element's class; its constructor takes the runtime and then
// whatever the sub-scheme's constructor passes after the visual root.
template <class Scheme, class Root = Element, class Edge = Boundary<Scheme>>
class SubScheme : public TClassMultiBase {
public:
    Element* visualRoot() const override { return root_.get(); }
    THIEditMultiEx& boundaryElement() const override { return *boundary_; }

protected:
    template <class... EdgeArguments>
    SubScheme(THIMultiElementEx& container, std::unique_ptr<Root> visualRoot,
              EdgeArguments&&... edgeArguments)
        : root_(std::move(visualRoot)),
          boundary_(std::make_unique<Edge>(container.runtime(),
                                           std::forward<EdgeArguments>(edgeArguments)...)) {
        boundary_->setSchemeObject(this);
        boundary_->setContainer(&container);
    }

    Root& root() const { return *root_; }
    Edge& boundary() const { return *boundary_; }
    Runtime& runtime() const { return boundary_->runtime(); }

private:
    // Declared in creation order, so that the visual root goes last.
    std::unique_ptr<Root> root_;
    std::unique_ptr<Edge> boundary_;
};

} // namespace fli
