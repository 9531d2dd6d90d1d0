// The yearly equivalent of the calculator's monthly percentage. Banks quote their rates per
// year; a person comparing an offer with a plan here needs what a year of this program's
// monthly compounding comes to, in the same terms.
#pragma once

#include "AmountText.h"

#include <string>

namespace fli {

class Runtime;

// The effective yearly rate of `monthlyPercent` compounded monthly, as a percentage:
// ((1 + p/100)^12 - 1) x 100. Each month's percentage is added to the deposit and earns the
// next month's, so 45 % a month is about 8538 % a year, not 12 x 45 = 540 %.
double yearlyPercent(double monthlyPercent);

// That rate as a person reads it, without the percent sign: one decimal, grouped in
// `style` ("8.538,1" in the program's own).
Cp1251Text yearlyPercentFigure(double monthlyPercent, NumberStyle style);

// The rate with the percent sign as the person's language writes it, in its style:
// "8.538,1 %". Where it stands beside a monthly rate, the words around it
// call it the effective yearly rate: "N % годовых" alone reads to a banker as a nominal
// rate, twelve monthly ones, which this is not.
Cp1251Text yearlyPercentText(double monthlyPercent, const Runtime& rt);

} // namespace fli
