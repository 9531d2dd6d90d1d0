/*
 * Tests the formula evaluator through `evaluate`. Each formula gets the end character appended,
 * and its `Options` carry the argument count, the angle factor and the last result. A
 * `FakeArguments` object answers `%n` reads and indexed forms and logs every request it receives.
 * Table-driven suites check computed values, operator binding levels, precision near the edges of
 * the hyperbolic and inverse trigonometric functions, and the kind and position of syntax and
 * calculation failures. Separate tests cover degree mode, `%0`, the order in which arguments,
 * arrays, matrices and calls are requested, and the end character and length limit of the stored
 * text.
 */
#include "formula/Evaluator.h"
#include "formula/FakeArguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace fli::formula {
namespace {

using test::FakeArguments;

// The double nearest to π, used as the expected value wherever a result is an angle in radians.
constexpr double kPi = 3.141592653589793;

// Builds the stored text and the options for one evaluation. `args` is passed by reference so a
// caller can inspect `args.log` afterwards.
Outcome run(std::string_view formula, FakeArguments& args, bool degrees = false,
            double last = 0.0) {
    // `evaluate` rejects text without the end character with a syntax failure (see `StoredText`),
    // so it is always appended here.
    std::string stored(formula);
    stored.push_back(kEndOfText);
    Options options;
    // The count bounds the valid `%n` indexes. With the two values of the short overload, `"%3"`
    // fails as a syntax error at position 2.
    options.argumentCount = int(args.values.size());
    // With degrees on, `kDegree` scales the angles that trigonometric functions take and return;
    // otherwise angles stay in radians.
    options.angleFactor = degrees ? kDegree : 1.0;
    // The value that `%0` yields; reading it never touches `args` (see `LastResult`).
    options.lastResult = last;
    return evaluate(stored, options, args);
}

// Fixes `%1` = 45 and `%2` = 1000 and leaves the last result at 0, so `"%0"` gives 0 in
// `last_result_default`.
Outcome run(std::string_view formula, bool degrees = false) {
    FakeArguments args;
    args.values = {Number::of(45), Number::of(1000)};
    return run(formula, args, degrees);
}

// One row of the value suites: `name` becomes the gtest test-name suffix, so it must be a unique
// identifier of letters, digits and underscores.
struct ValueCase {
    const char* name;
    std::string formula;
    double expected;
};

// Each row of `kValuesCases` becomes one test instance.
class Values : public testing::TestWithParam<ValueCase> {};

TEST_P(Values, Compute) {
    const ValueCase& c = GetParam();
    const Outcome r = run(c.formula);
    // ASSERT ends the row on failure, so a failed `Outcome` never has its value compared. The
    // message shows where the evaluator stopped.
    ASSERT_TRUE(r.ok()) << c.formula << " failed at " << r.position;
    // `EXPECT_DOUBLE_EQ` allows a few units in the last place, which covers rows such as
    // `power_fraction` or `ch`, whose expected values come from the standard library.
    EXPECT_DOUBLE_EQ(r.value, c.expected) << c.formula;
}

// %1 is 45 and %2 is 1000 in every row.
const ValueCase kValuesCases[] = {
    ValueCase{"growth_formula", "(%1/100*%2)+%2", 1450},
    ValueCase{"bonus_formula", "%1* %2/100", 450},
    ValueCase{"precedence_mul_over_add", "1+2*3", 7},
    ValueCase{"brackets", "(1+2)*3", 9},
    ValueCase{"minus_left_assoc", "10-2-3", 5},
    ValueCase{"divide_left_assoc", "100/10/5", 2},
    // the sign belongs to the 2, and the power level is above it: (-2)^2
    ValueCase{"sign_below_power", "-2^2", 4},
    // ^ is left-associative: (2^3)^2
    ValueCase{"power_left_assoc", "2^3^2", 64},
    // ^ binds tighter than each operator of the multiplicative level: 2*(3^2), not (2*3)^2
    ValueCase{"power_over_times", "2*3^2", 18},
    ValueCase{"power_over_divide", "12/2^2", 3},
    ValueCase{"power_over_mod", "7 mod 2^2", 3},
    // the comparison is the loosest level: 3=(1+2), not (3=1)+2
    ValueCase{"additive_over_comparison", "3=1+2", 1},
    // word operators bind tightest: 1 + (1 and 0)
    ValueCase{"word_ops_tightest", "1+1 and 0", 1},
    ValueCase{"sign_negates_logical_term", "-1 and 1", -1},
    ValueCase{"or_xor", "(0 or 2) + (3 xor 4)*10", 1},
    ValueCase{"xor_both_true", "1 xor 1", 0},
    // "and", "or" and "xor" share one level, left to right: (1 or 1) and 0
    ValueCase{"logical_ops_one_level", "1 or 1 and 0", 0},
    ValueCase{"div_truncates", "7 div 2", 3},
    ValueCase{"div_negative_toward_zero", "-7 div 2", -3},
    ValueCase{"mod_sign_of_dividend", "-7 mod 2", -1},
    // both operands go to the nearest integer first, ties to even: 2 div 1
    ValueCase{"div_rounds_operands_even", "2.5 div 1", 2},
    ValueCase{"div_rounds_operands_odd", "3.5 div 1", 4},
    ValueCase{"word_ops_case_insensitive", "7 DIV 2 + 7 Mod 4", 6},
    // a word operator needs no blank where a digit or a bracket ends the name
    ValueCase{"word_op_after_digit", "1and 0", 0},
    ValueCase{"word_op_between_brackets", "(1)and(0)", 0},
    ValueCase{"power_zero_zero", "0^0", 1},
    ValueCase{"power_zero_fraction", "0^0.5", 0},
    ValueCase{"power_negative_whole", "(-2)^3", -8},
    ValueCase{"power_negative_exponent", "2^(-2)", 0.25},
    ValueCase{"power_fraction", "2^0.5", std::sqrt(2.0)},
    ValueCase{"power_whole_exact", "3^20", 3486784401.0},
    ValueCase{"power_negative_base_negative_whole", "(-0.5)^(-3)", -8},
    // 2^40 is whole but not a 32-bit number: e^(y ln x), and ln 1 = 0
    ValueCase{"power_whole_beyond_32_bits", "1^(2^40)", 1},
    ValueCase{"power_zero_base_beyond_32_bits", "0^(2^40)", 0},
    // the widest whole exponents that still go by repeated squaring, at both ends
    ValueCase{"power_largest_32_bit_exponent", "(-1)^2147483647", -1},
    ValueCase{"power_smallest_32_bit_exponent", "(-1)^(-2147483648)", 1},
    ValueCase{"less_equal", "2<=2", 1},
    ValueCase{"greater_equal", "3>=4", 0},
    ValueCase{"comparison_chain", "1<2<3", 1},
    ValueCase{"equal_exact", "0.1+0.2=0.3", 0},
    ValueCase{"greater", "2>1", 1},
    ValueCase{"hex_all_ones", "$FFFFFFFF", -1},
    ValueCase{"hex_dollar", "$ff", 255},
    ValueCase{"hex_0x", "0x10", 16},
    ValueCase{"hex_last_eight_digits", "$123456789", 0x23456789},
    ValueCase{"hex_e_is_a_digit", "0x1e3", 0x1e3},
    ValueCase{"exponent_with_blanks", "1 e 3", 1000},
    ValueCase{"exponent_signed_blanks", "25 E - 1", 2.5},
    ValueCase{"trailing_point", "1.", 1},
    ValueCase{"leading_point", ".5", 0.5},
    ValueCase{"decimal_nearest", "0.1", 0.1},
    ValueCase{"long_literal", "123456789012345678901234567890", 1.2345678901234568e29},
    // more digits than a 64-bit integer holds, directly followed by the end
    ValueCase{"literal_beyond_int64", "9223372036854775808", 9223372036854775808.0},
    ValueCase{"literal_beyond_uint64", "36893488147419103232*1", 36893488147419103232.0},
    ValueCase{"underflow_is_zero", "1e-400", 0},
    ValueCase{"upper_case_function", "SIN(0)", 0},
    ValueCase{"pi_any_case", "Pi", kPi},
    ValueCase{"e_upper_case", "E", 2.718281828459045},
    ValueCase{"atan_is_point_angle", "atan(1,0)", kPi / 2},
    ValueCase{"arcctg_upper_half", "arcctg(-1)", 3 * kPi / 4},
    ValueCase{"log_base_first", "log(2,8)", 3},
    ValueCase{"min_of_three", "min(3,1,2)", 1},
    ValueCase{"max_of_one", "max(1)", 1},
    ValueCase{"max_of_three", "max(1,5,2)", 5},
    ValueCase{"round_half_even_down", "round(2.5)", 2},
    ValueCase{"round_half_even_up", "round(3.5)", 4},
    ValueCase{"round_negative_half", "round(-2.5)", -2},
    // R(123456.78) = 123457, times 0.01 rounded once
    ValueCase{"round_with_step", "round(1234.5678, 0.01)", 123457 * 0.01},
    ValueCase{"trunc_toward_zero", "trunc(-2.7)", -2},
    ValueCase{"trunc_with_step", "trunc(17, 5)", 15},
    ValueCase{"frac_beyond_2_63", "frac(1e19)", 0}, // no 64-bit conversion in frac
    ValueCase{"frac_negative", "frac(-2.75)", -0.75},
    ValueCase{"frac_with_step", "frac(7, 2)", 1}, // q = 3.5: 0.5 * 2
    ValueCase{"sqr", "sqr(-3)", 9},
    ValueCase{"sqrt", "sqrt(16)", 4},
    ValueCase{"abs", "abs(-3)", 3},
    ValueCase{"sign_negative", "sign(-5)", -1},
    ValueCase{"sign_positive", "sign(0.1)", 1},
    ValueCase{"sign_zero", "sign(0)", 0},
    ValueCase{"exp", "exp(1)", std::exp(1.0)},
    ValueCase{"ln_of_e", "ln(e)", 1},
    ValueCase{"lg", "lg(1000)", 3},
    ValueCase{"ch", "ch(1)", (std::exp(1.0) + 1 / std::exp(1.0)) / 2},
    ValueCase{"sh", "sh(1)", (std::exp(1.0) - 1 / std::exp(1.0)) / 2},
    ValueCase{"th", "th(0.5)", (std::exp(1.0) - 1) / (std::exp(1.0) + 1)},
    ValueCase{"cth", "cth(0.5)", (std::exp(1.0) + 1) / (std::exp(1.0) - 1)},
    ValueCase{"arcch", "arcch(1)", 0},
    ValueCase{"arcsh", "arcsh(1)", std::log(1 + std::sqrt(2.0))},
    ValueCase{"arcth", "arcth(0.5)", std::log(3.0) / 2},
    ValueCase{"arccth", "arccth(3)", std::log(2.0) / 2},
    ValueCase{"cos", "cos(pi)", -1},
    ValueCase{"tg", "tg(pi/4)", std::tan(kPi / 4)},
    ValueCase{"ctg", "ctg(pi/4)", 1 / std::tan(kPi / 4)},
    ValueCase{"arccos", "arccos(0)", kPi / 2},
    ValueCase{"arcsin", "arcsin(1)", kPi / 2},
    ValueCase{"arctg", "arctg(1)", kPi / 4},
    // angles of magnitude 2^63 or more give 0 for sin and cos
    ValueCase{"cos_huge_angle", "cos(1e19)", 0},
    ValueCase{"sin_huge_angle", "sin(-1e19)", 0},
    ValueCase{"function_args_are_expressions", "max(1<2, 2*3=6, -1)", 1},
    ValueCase{"nesting_at_limit", std::string(256, '(') + "1" + std::string(256, ')'), 1},
    // Every bracket holds the most that can wait inside it: three operators and a
    // sign ('^-' is not allowed). Each level gives 0 = 1 + 1 div -(1) = 1.
    ValueCase{"nesting_at_limit_every_level_waiting", ([] {
                  // Repeats one level 256 times, the deepest nesting the evaluator accepts, with
                  // every operator of that level still waiting when the next bracket opens.
                  std::string f;
                  for (int i = 0; i < 256; ++i)
                      f += "0=1+1 div -(";
                  // The innermost 1 gives 1 again at each level, so all 256 closing brackets
                  // reduce to 1.
                  return f + "1" + std::string(256, ')');
              }()),
              1},
    ValueCase{"function_nesting_at_limit", ([] {
                  // Each `"abs("` counts as one nesting level, just like a plain bracket.
                  std::string f;
                  for (int i = 0; i < 256; ++i)
                      f += "abs(";
                  // The innermost -1 becomes 1 at the first `abs`, and each outer `abs` keeps it
                  // at 1.
                  return f + "-1" + std::string(256, ')');
              }()),
              1},
    ValueCase{"tabs_are_blanks", "\t1\t+\t2\t", 3},
    ValueCase{"blank_after_percent", "% 1 + %\t2", 1045},
    ValueCase{"last_result_default", "%0", 0},
};

// The lambda names each instance after its row, so a failure message reads, for example,
// `Formula/Values.Compute/brackets`.
INSTANTIATE_TEST_SUITE_P(Formula, Values, testing::ValuesIn(kValuesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per operator, pinning its binding level between its neighbours: each formula
// gives another value if the operator moves one level up or down (or joins the level
// next to it, left-associative). The comment shows the wrong readings.
class BindingLevels : public testing::TestWithParam<ValueCase> {};

// Compares exactly with `EXPECT_EQ`: every row has a small whole-number result, and each wrong
// reading listed in the table gives a different whole number.
TEST_P(BindingLevels, OperatorBindsAtItsLevel) {
    const ValueCase& c = GetParam();
    const Outcome r = run(c.formula);
    ASSERT_TRUE(r.ok()) << c.formula << " failed at " << r.position;
    EXPECT_EQ(r.value, c.expected) << c.formula;
}

const ValueCase kBindingLevelsCases[] = {
    // comparisons, the loosest level, below "+": not 1+(1=0)+2 = 3 nor ((1+1)=0)+2 = 2
    ValueCase{"equal", "1 + 1 = 0 + 2", 1},
    ValueCase{"less", "0 + 2 < 1 + 2", 1},           // not 0+(2<1)+2 = 2 nor (2<1)+2 = 2
    ValueCase{"greater", "1 + 2 > 1 + 1", 1},        // not 1+(2>1)+1 = 3 nor (3>1)+1 = 2
    ValueCase{"less_equal", "1 + 2 <= 1 + 2", 1},    // not 1+(2<=1)+2 = 3 nor (3<=1)+2 = 2
    ValueCase{"greater_equal", "1 + 1 >= 1 + 1", 1}, // not 1+(1>=1)+1 = 3 nor (2>=1)+1 = 2
    // "+" and "-" between the comparisons and "*": not 7=((1+2)*3) = 0 nor (7=1)+2*3 = 6
    ValueCase{"plus", "7 = 1 + 2 * 3", 1},
    ValueCase{"minus", "5 = 11 - 2 * 3", 1}, // not 5=((11-2)*3) = 0 nor (5=11)-2*3 = -6
    // "*", "/", "div" and "mod" between "+" and "^": not 1+(2*3)^2 = 37 nor (1+2)*3^2 = 27
    ValueCase{"times", "1 + 2 * 3 ^ 2", 19},
    ValueCase{"divide", "1 + 32 / 2 ^ 2", 9}, // not 1+(32/2)^2 = 257 nor 33/2^2 = 8.25
    ValueCase{"div", "1 + 9 div 2 ^ 2", 3},   // not 1+(9 div 2)^2 = 17 nor 10 div 4 = 2
    ValueCase{"mod", "1 + 7 mod 2 ^ 2", 4},   // not 1+(7 mod 2)^2 = 2 nor 8 mod 4 = 0
    // "^" between "*" and the sign: not -(3^2)*2^3 = -72 nor (((-3)^2)*2)^3 = 5832
    ValueCase{"power", "-3 ^ 2 * 2 ^ 3", 72},
    ValueCase{"sign", "-2 ^ 2", 4}, // the sign acts before "^": not -(2^2) = -4
    // the word operators, tighter than the sign: not ((-1) and 1)+1 = 2 nor -1 and (1+1) = 1
    ValueCase{"and", "-1 and 1 + 1", 0},
    ValueCase{"or", "-1 or 0 + 1", 0},   // not ((-1) or 0)+1 = 2 nor -1 or (0+1) = 1
    ValueCase{"xor", "-1 xor 0 + 2", 1}, // not ((-1) xor 0)+2 = 3 nor -1 xor (0+2) = 0
};

INSTANTIATE_TEST_SUITE_P(Formula, BindingLevels, testing::ValuesIn(kBindingLevelsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Degree mode acts on both sides: `sin` and `cos` take degrees, and the inverse functions and
// `atan` return degrees, e.g. `arcsin(0.5)` gives 30. `EXPECT_DOUBLE_EQ` absorbs the rounding from
// multiplying by `kDegree`.
TEST(Degrees, AngleFactorAppliesBothWays) {
    EXPECT_DOUBLE_EQ(run("sin(90)", true).value, 1);
    EXPECT_DOUBLE_EQ(run("cos(180)", true).value, -1);
    EXPECT_DOUBLE_EQ(run("arctg(1)", true).value, 45);
    EXPECT_DOUBLE_EQ(run("atan(1,0)", true).value, 90);
    EXPECT_DOUBLE_EQ(run("arcctg(-1)", true).value, 135);
    EXPECT_DOUBLE_EQ(run("arcsin(1)", true).value, 90);
    EXPECT_DOUBLE_EQ(run("arccos(-1)", true).value, 180);
    EXPECT_DOUBLE_EQ(run("arcsin(0.5)", true).value, 30);
}

// Near the edges where the functions' defining formulas overflow or cancel in their
// intermediate steps (e^x near the top, x² for huge x, 1 − x² and x + √(x² + 1) near
// their zeros) the value must still be the true one. The expected values come from the
// long double functions (64-bit mantissa) or from known constants.
struct EdgeCase {
    const char* name;
    const char* function;
    double x;
    long double expected;
};

// Each `EdgeCase` row becomes one instance; the formula text is built from the function name and
// `x`.
class FunctionEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(FunctionEdges, WithinTwoUnitsInTheLastPlace) {
    const EdgeCase& c = GetParam();
    char formula[64];
    // `%.17g` prints enough significant digits that the text reads back as exactly `c.x`, e.g.
    // `"arcsh(-1.7976931348623157e+308)"`, which also fits the 64-byte buffer.
    std::snprintf(formula, sizeof formula, "%s(%.17g)", c.function, c.x);
    const Outcome r = run(formula);
    ASSERT_TRUE(r.ok()) << formula << " failed at " << r.position;
    // The long double reference is rounded to the nearest double first, so the tolerance below is
    // measured against a value the evaluator can actually return.
    const double expected = double(c.expected);
    // The spacing just above `|expected|`: for 1.0 it is 2⁻⁵², so `th_saturated` allows an error
    // of 2⁻⁵¹. For 0 it is the smallest subnormal, so `arcch_one` must give 0 almost exactly.
    const double ulp = std::nextafter(std::fabs(expected), INFINITY) - std::fabs(expected);
    EXPECT_LE(std::fabs(r.value - expected), 2 * ulp)
        << formula << " gives " << r.value << ", not " << expected;
}

// `kBelowOne` and `kAboveOne` are the neighbouring doubles just below and just above 1, where
// `arcth`, `arccth`, `arcch`, `arcsin` and `arccos` lose most precision.
constexpr double kBelowOne = 0.99999999999999989; // 1 − 2⁻⁵³
constexpr double kAboveOne = 1.0000000000000002;  // 1 + 2⁻⁵²
// The largest finite double; `arcsh` and `arcch` must still give finite results there, even though
// x² overflows.
constexpr double kMax = 1.7976931348623157e308;

// The exact value of the double that the formula's text gives, for the long double
// functions.
constexpr long double L(double x) {
    // Widening before the call makes `std::asinh`, `std::cosh` and the others pick their long
    // double overloads, so the reference carries more precision than the evaluator's doubles.
    return x;
}

// Each row pairs an argument with a reference value computed in long double, or with a known limit
// such as ±1 for saturated `th` and `cth`, or x itself for tiny arguments.
const EdgeCase kFunctionEdgesCases[] = {
    EdgeCase{"arcsh_huge_negative", "arcsh", -1e8, std::asinh(L(-1e8))},
    EdgeCase{"arcsh_large_negative", "arcsh", -1e7, std::asinh(L(-1e7))},
    EdgeCase{"arcsh_square_beyond_range", "arcsh", 1e200, std::asinh(L(1e200))},
    EdgeCase{"arcsh_square_beyond_range_negative", "arcsh", -1e200, std::asinh(L(-1e200))},
    EdgeCase{"arcsh_largest", "arcsh", kMax, std::asinh(L(kMax))},
    EdgeCase{"arcsh_tiny", "arcsh", 1e-300, L(1e-300)},
    EdgeCase{"arcsh_ordinary", "arcsh", -0.5, std::asinh(L(-0.5))},
    EdgeCase{"ch_near_top", "ch", 710, std::cosh(L(710.0))},
    EdgeCase{"ch_near_top_negative", "ch", -710, std::cosh(L(710.0))},
    EdgeCase{"ch_just_below_largest", "ch", 710.46875, std::cosh(L(710.46875))},
    EdgeCase{"ch_near_zero", "ch", 1e-5, std::cosh(L(1e-5))},
    EdgeCase{"sh_near_top", "sh", 710, std::sinh(L(710.0))},
    EdgeCase{"sh_just_below_largest_negative", "sh", -710.46875, std::sinh(L(-710.46875))},
    EdgeCase{"sh_tiny", "sh", 1e-300, L(1e-300)},
    EdgeCase{"sh_small", "sh", 1e-8, std::sinh(L(1e-8))},
    EdgeCase{"th_saturated", "th", 355, 1.0L},
    EdgeCase{"th_saturated_negative", "th", -355, -1.0L},
    EdgeCase{"th_below_saturation", "th", 354, 1.0L},
    EdgeCase{"th_tiny", "th", 1e-300, L(1e-300)},
    EdgeCase{"th_small", "th", 1e-8, std::tanh(L(1e-8))},
    EdgeCase{"cth_saturated", "cth", 355, 1.0L},
    EdgeCase{"cth_saturated_negative", "cth", -355, -1.0L},
    EdgeCase{"cth_tiny", "cth", 1e-300, L(1e300)},
    EdgeCase{"cth_small", "cth", 1e-8, 1 / std::tanh(L(1e-8))},
    EdgeCase{"arcch_square_beyond_range", "arcch", 1e200, std::acosh(L(1e200))},
    EdgeCase{"arcch_largest", "arcch", kMax, std::acosh(L(kMax))},
    EdgeCase{"arcch_just_above_one", "arcch", kAboveOne, std::acosh(L(kAboveOne))},
    EdgeCase{"arcch_one", "arcch", 1, 0.0L},
    EdgeCase{"arcth_tiny", "arcth", 1e-300, L(1e-300)},
    EdgeCase{"arcth_small", "arcth", 1e-8, std::atanh(L(1e-8))},
    EdgeCase{"arcth_just_below_one", "arcth", kBelowOne, std::atanh(L(kBelowOne))},
    EdgeCase{"arcth_just_above_minus_one", "arcth", -kBelowOne, std::atanh(-L(kBelowOne))},
    EdgeCase{"arccth_huge", "arccth", 1e308, std::atanh(1 / L(1e308))},
    EdgeCase{"arccth_huge_negative", "arccth", -1e308, std::atanh(-1 / L(1e308))},
    EdgeCase{"arccth_just_above_one", "arccth", kAboveOne,
             std::log((L(kAboveOne) + 1) / (L(kAboveOne) - 1)) / 2},
    EdgeCase{"arccth_just_below_minus_one", "arccth", -kAboveOne,
             -std::log((L(kAboveOne) + 1) / (L(kAboveOne) - 1)) / 2},
    EdgeCase{"arccth_ordinary", "arccth", 1e8, std::atanh(1 / L(1e8))},
    EdgeCase{"arcsin_tiny", "arcsin", 1e-300, L(1e-300)},
    EdgeCase{"arcsin_just_below_one", "arcsin", kBelowOne, std::asin(L(kBelowOne))},
    EdgeCase{"arccos_just_below_one", "arccos", kBelowOne, std::acos(L(kBelowOne))},
    // 1 − x² cancels: the formula with it is millions of units off here
    EdgeCase{"arccos_near_one", "arccos", 0.9999999925499922, std::acos(L(0.9999999925499922))},
    EdgeCase{"arcsin_near_one", "arcsin", 0.9999999925483991, std::asin(L(0.9999999925483991))},
    EdgeCase{"arccos_just_above_minus_one", "arccos", -kBelowOne, std::acos(-L(kBelowOne))},
};

// Same naming scheme as the other suites, so each edge case reports under its own row name.
INSTANTIATE_TEST_SUITE_P(Formula, FunctionEdges, testing::ValuesIn(kFunctionEdgesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// `position` is the expected `Outcome.position` at the failure. `SyntaxErrors` and
// `CalculationErrors` share this row type but check different `Failure` kinds.
struct FailureCase {
    const char* name;
    std::string formula;
    int position;
};

class SyntaxErrors : public testing::TestWithParam<FailureCase> {};
class CalculationErrors : public testing::TestWithParam<FailureCase> {};

// Both the kind and the position must match. A formula that fails with the wrong kind at the right
// place still fails this test.
TEST_P(SyntaxErrors, KindAndPosition) {
    const FailureCase& c = GetParam();
    const Outcome r = run(c.formula);
    EXPECT_EQ(r.failure, Failure::Syntax) << c.formula;
    EXPECT_EQ(r.position, c.position) << c.formula;
}

// Mirrors `SyntaxErrors` for failures that arise while computing a value rather than while reading
// the text.
TEST_P(CalculationErrors, KindAndPosition) {
    const FailureCase& c = GetParam();
    const Outcome r = run(c.formula);
    EXPECT_EQ(r.failure, Failure::Calculation) << c.formula;
    EXPECT_EQ(r.position, c.position) << c.formula;
}

// The position counts the characters before the next unread one; the scanner reads one
// token ahead and skips blanks after an operator sign and after a number.
const FailureCase kSyntaxErrorsCases[] = {
    FailureCase{"empty", "", 0},
    FailureCase{"only_blanks", "   ", 3},
    FailureCase{"unknown_character", "#", 0},
    FailureCase{"unknown_character_after_blank", " #", 1},
    FailureCase{"sign_after_times", "2*-3", 2},
    FailureCase{"sign_after_times_blank", "2* -3", 3},
    FailureCase{"sign_after_power", "0^-1", 2},
    FailureCase{"double_minus", "2--3", 2},
    FailureCase{"minus_plus", "-+3", 1},
    FailureCase{"two_numbers", "2 3", 3},
    FailureCase{"unknown_name", "abc", 3},
    FailureCase{"word_operator_as_operand", "div", 3},
    FailureCase{"no_not_equal", "1<>2", 3},
    FailureCase{"upper_x_not_hex", "0X10", 4},
    FailureCase{"lone_point", ".", 1},
    FailureCase{"exponent_without_digits", "2e", 2},
    FailureCase{"exponent_swallows_name", "2 exp(1)", 3},
    FailureCase{"dollar_without_digits", "$", 1},
    FailureCase{"0x_without_digits", "0x+1", 2},
    FailureCase{"extra_argument", "sin(1,2)", 6},
    FailureCase{"missing_comma", "atan(1)", 7},
    FailureCase{"log_missing_comma", "log(2 8)", 7},
    FailureCase{"round_three_arguments", "round(1,2,3)", 10},
    FailureCase{"function_without_bracket", "sin", 3},
    FailureCase{"function_then_number", "sin 5", 5},
    FailureCase{"argument_beyond_count", "%3", 2},
    FailureCase{"percent_alone", "%", 1},
    FailureCase{"percent_name", "%a", 2},
    FailureCase{"percent_real", "%1.0", 4},
    FailureCase{"percent_hex", "%$1", 3},
    // "0x" starts a hexadecimal literal after "%" too, never '%0' and a name
    FailureCase{"percent_0x", "%0x1", 4},
    FailureCase{"percent_0x_no_digit", "%0xor 1", 3},
    FailureCase{"percent_0x_after_word_op", "1 div %0x1", 10},
    FailureCase{"percent_0x_letter_digit", "%0xand1", 4},
    FailureCase{"percent_blank_0x", "% 0x1", 5},
    FailureCase{"word_op_glued_to_digits", "2div3", 5}, // the name "div3"
    FailureCase{"sign_after_word_op", "1 and -1", 7},
    FailureCase{"percent_huge", "%99999999999999999999999", 24},
    FailureCase{"zero_has_no_index", "%0[1]", 3},
    FailureCase{"missing_close", "(1", 2},
    FailureCase{"wrong_close", "(1]", 3},
    FailureCase{"extra_close", "1)", 2},
    FailureCase{"constant_is_not_function", "pi(1)", 3},
    FailureCase{"curly_is_not_operator", "1{2", 1},
    FailureCase{"cyrillic_name", "\xEF\xE8", 2},
};

// Registers the syntax rows. The names also keep rows with the same formula shape apart in test
// reports.
INSTANTIATE_TEST_SUITE_P(Formula, SyntaxErrors, testing::ValuesIn(kSyntaxErrorsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A calculation failure is reported at the scan position when the computation runs. For example,
// `"sqrt(-1) + 1"` fails at 8, just past `")"`, even though more text follows.
const FailureCase kCalculationErrorsCases[] = {
    FailureCase{"divide_by_zero", "1/0", 3},
    FailureCase{"zero_by_zero", "0/0", 3},
    // the division is carried out before the invalid sign after it is looked at
    FailureCase{"division_before_bad_sign", "1/0*-3", 4},
    FailureCase{"sqrt_negative", "sqrt(-1)", 8},
    // a function is computed as soon as its ")" is read
    FailureCase{"function_fails_at_its_bracket", "sqrt(-1) + 1", 8},
    FailureCase{"negative_base_fraction", "(-8)^(1/3)", 10},
    FailureCase{"negative_base_half", "(-2)^0.5", 8},
    FailureCase{"negative_base_beyond_32_bits", "(-2)^(2^40)", 11},
    // one past the 32-bit exponents: e^(y ln x), which a negative base makes invalid
    FailureCase{"negative_base_first_exponent_beyond_32_bits", "(-1)^2147483648", 15},
    FailureCase{"negative_base_first_exponent_below_32_bits", "(-1)^(-2147483649)", 18},
    FailureCase{"zero_negative_whole_power", "0^(-1)", 6},
    FailureCase{"zero_negative_fraction_power", "0^(-0.5)", 8},
    FailureCase{"exponent_beyond_2_63", "2^(2^70)", 8},
    FailureCase{"power_overflow", "10^400", 6},
    FailureCase{"ln_zero", "ln(0)", 5},
    FailureCase{"lg_zero", "lg(0)", 5},
    FailureCase{"ln_negative", "ln(-1)", 6},
    FailureCase{"log_base_one", "log(1, 5)", 9},
    // log₂0 is −infinity, which x / −infinity would turn into a finite −0
    FailureCase{"log_base_zero", "log(0, 8)", 9},
    FailureCase{"log_base_zero_of_fraction", "log(0,0.5)", 10},
    FailureCase{"log_base_zero_of_one", "log(0,1)+1", 8},
    FailureCase{"ctg_zero", "ctg(0)", 6},
    FailureCase{"cth_zero", "cth(0)", 6},
    FailureCase{"arcth_one", "arcth(1)", 8},
    FailureCase{"arccos_beyond_one", "arccos(2)", 9},
    FailureCase{"arcsin_beyond_one", "arcsin(-2)", 10},
    FailureCase{"arcch_below_one", "arcch(0.5)", 10},
    FailureCase{"tg_huge_angle", "tg(1e19)", 8},
    FailureCase{"ctg_huge_angle", "ctg(1e19)", 9},
    // e^x underflows to 0 and 1/0 is a division by zero
    FailureCase{"ch_beyond_range", "ch(-711)", 8},
    FailureCase{"sh_beyond_range", "sh(711)", 7},
    FailureCase{"cth_beyond_range", "cth(3e-309)", 11},
    FailureCase{"arcth_minus_one", "arcth(-1)", 9},
    FailureCase{"arcth_beyond_one", "arcth(1.0000000000000002)", 25},
    FailureCase{"arccth_one", "arccth(1)", 9},
    FailureCase{"arccth_minus_one", "arccth(-1)", 10},
    FailureCase{"arccth_inside", "arccth(0.5)", 11},
    FailureCase{"arccth_zero", "arccth(0)", 9},
    FailureCase{"exp_overflow", "exp(1000)", 9},
    FailureCase{"sqr_overflow", "sqr(1e200)", 10},
    FailureCase{"div_by_zero", "5 div 0", 7},
    FailureCase{"mod_by_zero", "5 mod 0", 7},
    FailureCase{"div_beyond_2_63", "1e19 div 1", 10},
    FailureCase{"round_beyond_2_63", "round(1e19)", 11},
    FailureCase{"round_step_zero", "round(1, 0)", 11},
    FailureCase{"trunc_beyond_2_63", "trunc(-1e19)", 12},
    FailureCase{"frac_step_zero", "frac(1, 0)", 10},
    FailureCase{"literal_beyond_range", "1e999", 5},
    FailureCase{"literal_beyond_range_then_more", "1e999 + 1", 5},
    FailureCase{"long_integer_beyond_range", std::string(400, '9'), 400},
    FailureCase{"add_overflow", "1e308+1e308", 11},
    FailureCase{"multiply_overflow", "1e308*10", 8},
    FailureCase{"nesting_beyond_limit", std::string(257, '(') + "1" + std::string(257, ')'), 257},
    FailureCase{"function_nesting_beyond_limit", ([] {
                    // Builds 257 nested `"abs("`, one more than the limit.
                    std::string f;
                    for (int i = 0; i < 257; ++i)
                        f += "abs(";
                    // The limit is hit while the 257th `"abs("` is read, so the expected position
                    // is 257 × 4 = 1028, before any digit or `")"` is reached.
                    return f + "1" + std::string(257, ')');
                }()),
                257 * 4},
};

// Registers the calculation-error rows with their names.
INSTANTIATE_TEST_SUITE_P(Formula, CalculationErrors, testing::ValuesIn(kCalculationErrorsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LastResult, PercentZeroIsTheGivenValue) {
    FakeArguments args;
    const Outcome r = run("%0*2+1", args, false, 20.5);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 42);
    // An empty log proves that `%0` is taken from the options, not from the argument source.
    EXPECT_TRUE(args.log.empty());
}

// Arguments are requested in text order, not in evaluation order: `%3` first, then `%1` and `%2`
// for the product. That gives 3 − 1 × 2 = 1.
TEST(Arguments, ReadInScanOrderAndFailuresStopTheScan) {
    FakeArguments args;
    args.values = {Number::of(1), Number::of(2), Number::of(3)};
    Outcome r = run("%3 - %1 * %2", args);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(args.log, (std::vector<std::string>{"arg 3", "arg 1", "arg 2"}));

    // A failing read ends the pass after the look-ahead token: '+' and its blank.
    args.log.clear();
    // `Number::failed` makes the read of `%1` fail; `%2` is never requested because the pass ends.
    args.values = {Number::failed(Failure::Calculation), Number::of(2), Number::of(3)};
    r = run("%1 + %2", args);
    EXPECT_EQ(r.failure, Failure::Calculation);
    // 5 is the length of `"%1 + "`: the failure surfaces only after the look-ahead token `"+"` and
    // its trailing blank have been consumed.
    EXPECT_EQ(r.position, 5);
    EXPECT_EQ(args.log, (std::vector<std::string>{"arg 1"}));

    // The log is not cleared here and not checked again. This part checks only that the failure
    // kind of the read, here `Syntax`, is passed through unchanged.
    args.values[0] = Number::failed(Failure::Syntax);
    r = run("%1", args);
    EXPECT_EQ(r.failure, Failure::Syntax);
    // With nothing after `%1`, the position is the end of the text, 2.
    EXPECT_EQ(r.position, 2);
}

// There is no short-circuit: `"0 and %1"` still reads `%1` even though the left operand already
// decides the result.
TEST(Arguments, BothOperandsOfAWordOperatorAreRead) {
    FakeArguments args;
    args.values = {Number::of(5)};
    Outcome r = run("0 and %1", args);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 0);
    // Exactly one request, so the value 5 was read once and then combined with 0.
    EXPECT_EQ(args.log, (std::vector<std::string>{"arg 1"}));

    // Here the left operand 1 already makes `or` true, yet the failing read of `%1` still fails
    // the whole formula.
    args.values[0] = Number::failed(Failure::Calculation);
    r = run("1 or %1", args);
    EXPECT_EQ(r.failure, Failure::Calculation);
    // 7 is the full length of `"1 or %1"`, where the read takes place.
    EXPECT_EQ(r.position, 7);
}

// One row of the indexed-form suite. `hasArray` and `hasMatrix` tell the fake whether the argument
// can be indexed once or twice, and `log` is the exact request sequence expected.
struct FormCase {
    const char* name;
    const char* formula;
    bool hasArray, hasMatrix;
    Failure failure;
    int position; // of the failure; unused on success
    std::vector<std::string> log;
};

// Each row of `kIndexedFormsCases` becomes one instance, run against two argument values, 1 and 2.
class IndexedForms : public testing::TestWithParam<FormCase> {};

TEST_P(IndexedForms, RequestsInOrder) {
    const FormCase& c = GetParam();
    FakeArguments args;
    // These values back any `%n` read inside an index, such as `%2` in `"%1[%2+1]"`.
    args.values = {Number::of(1), Number::of(2)};
    args.hasArray = c.hasArray;
    args.hasMatrix = c.hasMatrix;
    const Outcome r = run(c.formula, args);
    EXPECT_EQ(r.failure, c.failure) << c.formula;
    // Every successful row must give 7, whichever form is used. On failure, only the kind and
    // position are checked.
    if (c.failure == Failure::None)
        EXPECT_EQ(r.value, 7);
    else
        EXPECT_EQ(r.position, c.position);
    // Checked in every case, so a row pins both which requests happen and their order, including
    // requests made before a failure.
    EXPECT_EQ(args.log, c.log);
}

// An indexed `%n` never logs a plain `"arg n"` read of itself; only arguments used inside the
// brackets are read that way. The index value is passed as a real number, e.g. 2 + 1 becomes
// `"item 3.000000"`.
const FormCase kIndexedFormsCases[] = {
    FormCase{"array_index_first",
             "%1[%2+1]",
             true,
             false,
             Failure::None,
             0,
             {"arg 2", "array 1", "item 3.000000"}},
    FormCase{"matrix_indexes_rounded_even",
             "%2[2.5, 3.5]",
             false,
             true,
             Failure::None,
             0,
             {"matrix 2", "cell 2,4"}},
    // the matrix is asked for before its second index is read
    FormCase{"matrix_before_second_index",
             "%1[0, %2]",
             false,
             true,
             Failure::None,
             0,
             {"matrix 1", "arg 2", "cell 0,2"}},
    FormCase{"call_form", "%1(%2*2)", false, false, Failure::None, 0, {"arg 2", "call 1 4.000000"}},
    FormCase{"no_array", "%1[0]", false, false, Failure::Calculation, 5, {"array 1"}},
    // the array is asked for before the "]" is checked
    FormCase{"no_array_before_bracket", "%1[0", false, false, Failure::Calculation, 4, {"array 1"}},
    FormCase{"array_missing_bracket", "%1[0)", true, false, Failure::Syntax, 5, {"array 1"}},
    FormCase{"no_matrix", "%1[0,1]", false, false, Failure::Calculation, 5, {"matrix 1"}},
    FormCase{"matrix_missing_bracket", "%1[0,1", false, true, Failure::Syntax, 6, {"matrix 1"}},
    FormCase{"matrix_index_beyond_2_63",
             "%1[1e19,1]",
             false,
             true,
             Failure::Calculation,
             10,
             {"matrix 1"}},
    FormCase{"call_missing_bracket", "%1(1", false, false, Failure::Syntax, 4, {}},
};

// Registers the indexed-form rows under their names.
INSTANTIATE_TEST_SUITE_P(Formula, IndexedForms, testing::ValuesIn(kIndexedFormsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fake's `item` result is set to fail, so the element read after a successful array request
// reports `Calculation`.
TEST(IndexedForms, ReadFailureIsReported) {
    FakeArguments args;
    args.values = {Number::of(1)};
    args.hasArray = true;
    // The same failing `item` also makes the call form `"%1(0)"` fail, as the second half shows.
    args.item = Number::failed(Failure::Calculation);
    Outcome r = run("%1[0] + 1", args);
    EXPECT_EQ(r.failure, Failure::Calculation);
    // The failure comes at 5, right after `"]"`; the `" + 1"` after it is never reached.
    EXPECT_EQ(r.position, 5);
    r = run("%1(0)", args);
    EXPECT_EQ(r.failure, Failure::Calculation);
    EXPECT_EQ(r.position, 5);
}

// Calls `evaluate` directly, without `run`, to control the end character and the length of the
// stored text.
TEST(StoredText, MustEndAndFitTheLimit) {
    FakeArguments args;
    Options options;
    // No end character anywhere in the text, so the evaluator reports a syntax failure.
    EXPECT_EQ(evaluate("1", options, args).failure, Failure::Syntax); // no end character
    // `kMaxFormulaLength` characters: all blanks except a final `'1'`, so the formula is valid and
    // has exactly the maximal length.
    std::string longest(kMaxFormulaLength, ' ');
    longest.back() = '1';
    // Accepted, and the position after a successful scan equals the length of the formula.
    Outcome r = evaluate(longest + kEndOfText, options, args);
    EXPECT_TRUE(r.ok());
    // The blanks before the `'1'` are consumed, so the scan ends at the maximum length.
    EXPECT_EQ(r.position, int(kMaxFormulaLength));
    // One character too many, with the end character still present.
    r = evaluate(" " + longest + kEndOfText, options, args);
    EXPECT_EQ(r.failure, Failure::Syntax);
    // Position 0 shows that the length is checked before any character is scanned.
    EXPECT_EQ(r.position, 0);
}

// Text after the first end character is ignored, even a character such as `'#'` that would
// otherwise be a syntax error.
TEST(StoredText, ScanStopsAtTheFirstEndCharacter) {
    const Outcome r = run(std::string("1+2") + kEndOfText + "#");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 3);
    // The position stops at the end character, 3, not at the full length of the stored string.
    EXPECT_EQ(r.position, 3);
}

} // namespace
} // namespace fli::formula
