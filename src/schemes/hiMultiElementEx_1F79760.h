// The number formatting sub-scheme, second copy: nested in the bonus panel, it formats
// the bonus. Same content as the first copy (hiMultiElementEx_1F78790).
#pragma once

#include "hiMultiElementEx_1F78790.h"

namespace fli {

class TClassMultiElementEx_1F79760 : public NumberFormattingScheme {
public:
    using NumberFormattingScheme::NumberFormattingScheme;
};

using BonusNumberFormatting = TClassMultiElementEx_1F79760;

} // namespace fli
