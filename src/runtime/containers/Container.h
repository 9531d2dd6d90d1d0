// A container typed by the sub-scheme it holds: sized from the scheme's enums of work
// inputs, event outputs and data points, linked only by those enums (a link to a point
// the scheme does not have does not compile), building the scheme through the one
// factory every container shares, and handing out the scheme it built as itself.
#pragma once

#include "PointCount.h"
#include "TClassMultiBase.h"
#include "THIMultiElementEx.h"

#include <memory>
#include <stdexcept>

namespace fli {

namespace detail {
enum class NoInnerData { kCount };
template <class Scheme> struct InnerDataOf { using type = NoInnerData; };
template <class Scheme>
requires requires {
    typename Scheme::InnerData;
}
struct InnerDataOf<Scheme> {
    using type = typename Scheme::InnerData;
};
} // namespace detail

template <class Scheme> class Container : public THIMultiElementEx {
public:
    using EventInput = typename Scheme::WorkInput;
    // What the scheme offers to be read from outside, when it offers anything.
    using DataOutput = typename detail::InnerDataOf<Scheme>::type;

    // `parentControl` is the window or panel element the scheme's visual root is placed in.
    Container(Runtime& runtime, Element* parentControl)
        : THIMultiElementEx(runtime, parentControl) {
        setWorkInputCount(pointCount<typename Scheme::WorkInput>());
        setEventOutputCount(pointCount<typename Scheme::Output>());
        setDataPointCount(pointCount<typename Scheme::DataPoint>());
    }

    EventOutput& eventOutput(typename Scheme::Output output) {
        return THIMultiElementEx::eventOutput(pointIndex(output));
    }
    DataInput& dataPoint(typename Scheme::DataPoint point) {
        return THIMultiElementEx::dataPoint(pointIndex(point));
    }

    // The owner scheme's finishing call: in creation mode 0 builds the instance at once.
    void build() {
        setCreationCallback([this](THIMultiElementEx&, Element* parentControl) {
            auto scheme = std::make_unique<Scheme>(*this, parentControl);
            built_ = scheme.get();
            builtBoundary_ = &scheme->boundaryElement();
            return std::unique_ptr<TClassMultiBase>(std::move(scheme));
        });
    }

    // The instance this container holds. Throws std::logic_error when it holds none that
    // build() made (not built yet, or deleted).
    Scheme& scheme() const {
        if (!built_ || !builtBoundary_ || currentInstance() != builtBoundary_)
            throw std::logic_error("container without a built sub-scheme");
        return *built_;
    }

private:
    // The latest instance build() made, and its boundary, which tells whether it is
    // still the one held.
    Scheme* built_ = nullptr;
    const THIEditMultiEx* builtBoundary_ = nullptr;
};

} // namespace fli
