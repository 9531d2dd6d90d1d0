/*
 * Builds the non-visual formatting sub-scheme: there is no root control, and one formatter uses
 * the runtime's number style. The boundary's format input drives the formatter, whose result
 * leaves as the formatted output.
 */
#include "AmountFormatting.h"

#include "runtime/elements/THIAmountFormatter.h"

namespace fli {

AmountFormatting::AmountFormatting(THIMultiElementEx& container,
                                   Element* /*parentControl: non-visual*/)
    : SubScheme(container, nullptr) {
    formatter_ = std::make_unique<THIAmountFormatter>(runtime());
    formatter_->style = runtime().numberStyle();

    boundary()
        .workLink(WorkInput::kFormat)
        .connect(*formatter_, THIAmountFormatter::EventInput::doFormat);
    formatter_->onResult.connect(boundary(), Output::kFormatted);
}

AmountFormatting::~AmountFormatting() = default;

} // namespace fli
