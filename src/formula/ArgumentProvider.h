// What the formula evaluator asks of whoever owns the arguments '%1' ... '%N'.
#pragma once

#include <cstdint>

namespace fli::formula {

// How a calculation ends. The values are the error kinds that the element reports.
enum class Failure : std::int8_t {
    None = -1,
    Syntax = 0,      // '2*-3' -> position 2
    Calculation = 1, // '1/0' -> position 3
};

// A number or the kind of failure that stopped it.
struct Number {
    Failure failure = Failure::None;
    double value = 0.0;

    static constexpr Number of(double v) { return {Failure::None, v}; }
    static constexpr Number failed(Failure f) { return {f, 0.0}; }
    constexpr bool ok() const { return failure == Failure::None; }
};

// An array or matrix that an argument's source handed out; null when it has none.
struct Collection {
    void* object = nullptr;
};

// Argument numbers are 1-based. Each call is made at the moment the single pass over the
// formula reaches the form, so the order of calls is the reading order.
class ArgumentProvider {
public:
    virtual ~ArgumentProvider() = default;

    // '%i': the argument's number. The evaluator does not cache; the provider does.
    virtual Number argument(int i) = 0;
    // '%i[x]': asks argument i's source for its array (null object: there is none) ...
    virtual Collection array(int i) = 0;
    // ... and reads element x of it.
    virtual Number arrayItem(Collection array, double x) = 0;
    // '%i[x,y]': asks argument i's source for its matrix, then reads cell (x, y).
    virtual Collection matrix(int i) = 0;
    virtual Number matrixCell(Collection matrix, std::int32_t x, std::int32_t y) = 0;
    // '%i(x)': hands x to argument i's source and takes its answer.
    virtual Number call(int i, double x) = 0;
};

} // namespace fli::formula
