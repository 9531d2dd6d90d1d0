/*
 * Compounds a monthly percentage over twelve months, then writes it with one decimal in the
 * runtime's number style into the localized "%1 %" mask.
 */
#include "YearlyRate.h"

#include "Runtime.h"
#include "TextMask.h"

#include <cmath>

namespace fli {

double yearlyPercent(double monthlyPercent) {
    // For example, 1 % a month gives 1.01^12 ≈ 1.1268, so about 12.68 % a year.
    return (std::pow(1 + monthlyPercent / 100, 12) - 1) * 100;
}

Cp1251Text yearlyPercentFigure(double monthlyPercent, NumberStyle style) {
    return groupedDecimal(yearlyPercent(monthlyPercent), 1, style);
}

Cp1251Text yearlyPercentText(double monthlyPercent, const Runtime& rt) {
    //: A yearly rate with its percent sign: "8.538,1 %".
    return fillMask(rt.localText("YearlyRate", "%1 %"),
                    {yearlyPercentFigure(monthlyPercent, rt.numberStyle())});
}

} // namespace fli
