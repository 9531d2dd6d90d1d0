// The number of points in a scheme's enum of points: each such enum ends with kCount.
#pragma once

#include <cstddef>

namespace fli {

template <class Points> constexpr std::size_t pointCount() {
    return static_cast<std::size_t>(Points::kCount);
}

// The index of a point in its enum, as the untyped runtime counts.
template <class Points> constexpr std::size_t pointIndex(Points point) {
    return static_cast<std::size_t>(point);
}

} // namespace fli
