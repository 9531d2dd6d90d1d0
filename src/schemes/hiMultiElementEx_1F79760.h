// The number formatting sub-scheme, second copy: nested in the bonus panel, it formats
// the bonus. Same content as the first copy (hiMultiElementEx_1F78790), whose
// formatting function it shares.
#pragma once

#include "hiMultiElementEx_1F78790.h"

namespace fli {

class TClassMultiElementEx_1F79760 : public NumberFormattingScheme {
public:
    using NumberFormattingScheme::NumberFormattingScheme;

    // The creation callback of the bonus panel's formatting container.
    static std::unique_ptr<TClassMultiBase> create(THIMultiElementEx& container,
                                                   Element* parentControl);
};

using BonusNumberFormatting = TClassMultiElementEx_1F79760;

} // namespace fli
