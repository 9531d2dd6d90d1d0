// The number formatting sub-scheme, first copy: every month's amount of the table and
// of the LED read-out passes through it. Its one working element, the amount formatter,
// is shared with the second copy (hiMultiElementEx_1F79760).
#pragma once

#include "runtime/containers/TClassMultiBase.h"

#include <memory>

namespace fli {

class AmountFormatter;
class THIEditMultiEx;
class THIMultiElementEx;

// What both copies of the number formatting sub-scheme hold: the boundary element and the
// formatter between its work input 0 and its event output 0. No data points.
class NumberFormattingScheme : public TClassMultiBase {
public:
    // The container's work inputs and event outputs; it has no data points.
    enum WorkInput : int {
        kFormat, // an amount to format
        kWorkInputCount
    };
    enum Output : int {
        kFormatted, // its display text
        kOutputCount
    };
    static constexpr int kDataPointCount = 0;

    NumberFormattingScheme(THIMultiElementEx& container, Element* parentControl);
    ~NumberFormattingScheme() override;

private:
    // The elements, in creation order (see TClassMultiBase).
    std::unique_ptr<THIEditMultiEx> boundaryElement_;
    std::unique_ptr<AmountFormatter> formatter_;
};

// The first copy, in the main scheme: every month's amount passes through it.
class TClassMultiElementEx_1F78790 : public NumberFormattingScheme {
public:
    using NumberFormattingScheme::NumberFormattingScheme;

    // The creation callback of the main scheme's formatting container.
    static std::unique_ptr<TClassMultiBase> create(THIMultiElementEx& container,
                                                   Element* parentControl);
};

using NumberFormatting = TClassMultiElementEx_1F78790;

} // namespace fli
