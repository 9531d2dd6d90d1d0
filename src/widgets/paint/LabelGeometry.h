// The arithmetic of the gradient label's background.
#pragma once

namespace fli {

// One colour channel of the vertical gradient at `row` of `rows`: the top row has
// `top`, the bottom row `top - strength` (not below 0), linear in between, rounded to
// the nearest step.
int gradientChannel(int top, int strength, int row, int rows);

} // namespace fli
