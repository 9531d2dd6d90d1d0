// The boundary element of the sub-scheme `Scheme`, named by the scheme's own points: its
// inner work links by Scheme::WorkInput, the way out by Scheme::Output (its event inputs)
// and Scheme::DataPoint (its data outputs), and its inner data by Scheme::InnerData when
// the scheme has any. A link to another scheme's point does not compile.
#pragma once

#include "PointCount.h"
#include "THIEditMultiEx.h"

#include <concepts>

namespace fli {

template <class Scheme> class Boundary : public THIEditMultiEx {
public:
    using EventInput = typename Scheme::Output;
    using DataOutput = typename Scheme::DataPoint;

    explicit Boundary(Runtime& rt) : THIEditMultiEx(rt) {
        setWorkLinkCount(pointCount<typename Scheme::WorkInput>());
        if constexpr (requires { typename Scheme::InnerData; })
            setDataOutputCount(pointCount<typename Scheme::InnerData>());
    }

    EventOutput& workLink(typename Scheme::WorkInput input) {
        return THIEditMultiEx::workLink(pointIndex(input));
    }

    // The scheme is named again through S so that the constraint is only looked at when
    // innerData is called: clang before 16 looks at it with the class, and a scheme without
    // inner data would fail to compile.
    template <class Point, class S = Scheme>
    requires std::same_as<Point, typename S::InnerData> DataInput& innerData(Point point) {
        return THIEditMultiEx::dataOutput(pointIndex(point));
    }
};

} // namespace fli
