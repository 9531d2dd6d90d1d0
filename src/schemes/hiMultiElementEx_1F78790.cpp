/*
 * Builds the number formatting sub-scheme: an amount reaching the boundary's format work input
 * goes to a formatter styled by the runtime, and its text leaves by the boundary's formatted
 * output.
 */
#include "hiMultiElementEx_1F78790.h"

#include "runtime/elements/AmountFormatter.h"

namespace fli {

NumberFormattingScheme::NumberFormattingScheme(THIMultiElementEx& container,
                                               Element* /*parentControl: non-visual*/)
    : SubScheme(container, nullptr) {
    formatter_ = std::make_unique<AmountFormatter>(runtime());
    formatter_->style = runtime().numberStyle();

    boundary().workLink(WorkInput::kFormat).connect(*formatter_, AmountFormatter::doFormat);
    formatter_->onResult.connect(boundary(), Output::kFormatted);
}

NumberFormattingScheme::~NumberFormattingScheme() = default;

} // namespace fli
