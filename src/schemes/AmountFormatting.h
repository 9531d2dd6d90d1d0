// The amount formatting sub-scheme: an amount in, its display text out. The main scheme
// holds one copy, through which every month's amount of the table and of the LED read-out
// passes; the bonus panel holds another, for the bonus.
#pragma once

#include "runtime/containers/SubScheme.h"

#include <memory>

namespace fli {

class THIAmountFormatter;
class THIMultiElementEx;

// The boundary element and the formatter between its work input and its event output.
// Non-visual.
class AmountFormatting : public SubScheme<AmountFormatting> {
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

    AmountFormatting(THIMultiElementEx& container, Element* parentControl);
    ~AmountFormatting() override;

private:
    // The element after the boundary (see SubScheme).
    std::unique_ptr<THIAmountFormatter> formatter_;
};

} // namespace fli
