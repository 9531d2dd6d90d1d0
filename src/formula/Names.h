// The names the formula language knows besides its word operators (which are operator
// codes, as the signs are): its constants and its functions. The scanner finds them, the
// parser and the function library act on them.
#pragma once

#include <cstdint>

namespace fli::formula::detail {

enum class Name : std::uint8_t {
    Unknown,
    Pi,
    E, // constants
    // Functions, from here to the end of the list.
    Cos,
    Sin,
    Tg,
    Ctg,
    Arccos,
    Arcsin,
    Arctg,
    Arcctg,
    Atan,
    Ch,
    Sh,
    Th,
    Cth,
    Arcch,
    Arcsh,
    Arcth,
    Arccth,
    Log,
    Lg,
    Ln,
    Exp,
    Sqr,
    Sqrt,
    Abs,
    Sign,
    Round,
    Frac,
    Trunc,
    Min,
    Max,
};

inline bool isFunction(Name n) {
    return n >= Name::Cos;
}

} // namespace fli::formula::detail
