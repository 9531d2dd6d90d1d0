// The number formatting sub-scheme, first copy: every month's amount of the table and
// of the LED read-out passes through it. Its one working element, the amount formatter,
// is shared with the second copy (hiMultiElementEx_1F79760).
#pragma once

#include "runtime/containers/SubScheme.h"

#include <memory>

namespace fli {

class AmountFormatter;
class THIMultiElementEx;

// What both copies of the number formatting sub-scheme hold: the boundary element and the
// formatter between its work input and its event output. Non-visual.
class NumberFormattingScheme : public SubScheme<NumberFormattingScheme> {
public:
    // The container's points.
    enum class WorkInput {
        kFormat, // an amount to format
        kCount
    };
    enum class Output {
        kFormatted, // its display text
        kCount
    };
    enum class DataPoint { kCount };

    NumberFormattingScheme(THIMultiElementEx& container, Element* parentControl);
    ~NumberFormattingScheme() override;

private:
    // The element after the boundary (see SubScheme).
    std::unique_ptr<AmountFormatter> formatter_;
};

// The first copy, in the main scheme: every month's amount passes through it.
class TClassMultiElementEx_1F78790 : public NumberFormattingScheme {
public:
    using NumberFormattingScheme::NumberFormattingScheme;
};

using NumberFormatting = TClassMultiElementEx_1F78790;

} // namespace fli
