// The formula language's single-pass evaluator: it scans the text once, from its first
// character, and computes while it reads, with one token of look-ahead. There is no
// stored parse; the first failure met in reading order ends the pass.
//
// Three parts, one file each: the scanner (Scanner.h, Scanner.cpp) reads the tokens; the
// parser (Parser.cpp, where the grammar stands) is an operator-precedence loop over a
// stack of waiting operators, not a descent level by level; the function library
// (Functions.h, Functions.cpp) does the arithmetic of the functions and of "^", "div"
// and "mod".
#pragma once

#include "ArgumentProvider.h"

#include <string_view>

namespace fli::formula {

// The character that ends every stored formula (the scanner stops at it).
inline constexpr char kEndOfText = '\x01';
// Longest formula text (without its end character) that a calculation accepts.
inline constexpr std::size_t kMaxFormulaLength = 32766;
// Deepest nesting of brackets, function arguments and indexes.
inline constexpr int kMaxNesting = 256;
// Degrees to radians, the angle factor of the degree unit.
inline constexpr double kDegree = 0.017453292519943295;

struct Options {
    int argumentCount = 0;
    double angleFactor = 1.0; // 1 for radians, kDegree for degrees
    double lastResult = 0.0;  // the value of '%0'
};

// A finished calculation: its value, or the failure kind and the failure position (the
// number of characters before the next unread one). On success `position` is where the
// scan ended.
struct Outcome {
    Failure failure = Failure::None;
    int position = 0;
    double value = 0.0;

    bool ok() const { return failure == Failure::None; }
};

// Evaluates `stored`, a formula text followed by kEndOfText. A text without that end, or
// longer than kMaxFormulaLength, is a syntax error at position 0.
Outcome evaluate(std::string_view stored, const Options& options, ArgumentProvider& args);

} // namespace fli::formula
