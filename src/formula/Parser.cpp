// The formula language's parser, which evaluates as it reads: one pass over the formula,
// one token of look-ahead, an operation carried out as soon as its right operand has been
// read. The four binary levels and the brackets of a group are one loop over a stack of
// waiting operators (comparison()); the rarer forms (word operators, arguments with an
// index or a call, functions) are read by functions of their own, which call back into
// that loop for their inner expressions.
#include "Evaluator.h"

#include "Functions.h"
#include "Scanner.h"

#include <array>
#include <cmath>

namespace fli::formula {

namespace {

using namespace detail;

class Parser : Scanner {
public:
    Parser(const char* text, const Options& options, ArgumentProvider& args)
        : Scanner(text), argumentCount_(options.argumentCount), lastResult_(options.lastResult),
          options_(options), args_(args) {}

    // Reads a comparison from the unread text at the cursor; leaves the token after it
    // as the current one.
    bool comparison(double& out);

    using Scanner::atEnd;
    using Scanner::position;
    [[gnu::noinline, gnu::cold]] bool fail(Failure f) {
        failure_ = f;
        failurePosition_ = position();
        return false;
    }
    Outcome failed() const { return {failure_, failurePosition_, 0.0}; }

private:
    // An operand that the hot loop of comparison() does not read itself, through
    // primary(): reads from cursor_ and leaves the token after the operand in token_.
    [[gnu::noinline]] Number otherOperand();
    Number logicalTail(double left);
    bool primary(double& out);
    bool argument(double& out);
    // The rarer forms stay out of line so that the hot functions keep small frames.
    [[gnu::noinline]] bool indexed(int i, double& out);
    [[gnu::noinline]] bool called(int i, double& out);
    [[gnu::noinline]] bool function(Name f, double& out);
    [[gnu::noinline]] bool group(double& out);

    bool enter() {
        if (depth_ >= kMaxNesting) return fail(Failure::Calculation);
        ++depth_;
        return true;
    }
    void leave() { --depth_; }

    // An operator waiting for its right operand, or a mark: the bottom of a comparison
    // (op End) or an open bracket (op Open).
    struct Waiting {
        double left;
        Code op;
        std::int8_t level; // levelOf(op); -1 for a mark, which no operator reaches
    };
    // Levels rise strictly from a mark upwards, so a mark has at most four operators
    // and a sign above it. Every mark but the first comes with a nesting level (enter()).
    static constexpr int kStackSize = 1 + (kMaxNesting + 1) * 6;

    // The waiting operators of every comparison under way, shared so that the nested
    // ones (function arguments, indexes) continue above the one that reads them.
    Waiting* top_ = stack_; // stack_[0] stays unused
    int depth_ = 0;
    Failure failure_; // set with the failure position when the pass fails
    int failurePosition_;
    const int argumentCount_;
    const double lastResult_;
    const Options& options_;
    ArgumentProvider& args_;
    Waiting stack_[kStackSize];
};

// The binary operations; a failure is always a calculation error, which the caller
// reports where the pass stands.
inline Number apply(Code op, double a, double b) {
    // The arithmetic first, each a compare away rather than behind a jump table.
    // A division by zero gives an infinity or a not-a-number, as every overflow does.
    if (op == Code::Times) return checked(a * b);
    if (op == Code::Divide) return checked(a / b);
    if (op == Code::Plus) return checked(a + b);
    if (op == Code::Minus) return checked(a - b);
    switch (op) {
    case Code::Negate:
        return Number::of(-b);
    case Code::Equal:
        return Number::of(a == b);
    case Code::Less:
        return Number::of(a < b);
    case Code::Greater:
        return Number::of(a > b);
    case Code::LessEqual:
        return Number::of(a <= b);
    case Code::GreaterEqual:
        return Number::of(a >= b);
    case Code::Power:
        return power(a, b);
    case Code::Div:
        return wholeQuotient(a, b);
    default: // Mod
        return wholeRemainder(a, b);
    }
}

// What the hot loop of comparison() does with the character where an operand starts.
enum OperandStart : std::uint8_t {
    oOther,   // read as a token, through primary()
    oPercent, // an argument
    oDigit,   // 1 to 9: most likely a short integer
    // what may come before the operand
    oBlank,
    oSign, // "+" or "-"
    oOpen, // a bracket
};

constexpr std::array<std::uint8_t, 256> makeOperandStarts() {
    std::array<std::uint8_t, 256> t{};
    t[' '] = t['\t'] = oBlank;
    t['+'] = t['-'] = oSign;
    t['%'] = oPercent;
    t['('] = oOpen;
    for (int c = '1'; c <= '9'; ++c)
        t[c] = oDigit;
    return t;
}
constexpr std::array<std::uint8_t, 256> kOperandStart = makeOperandStarts();

// comparison = additive {("=" | "<" | ">" | "<=" | ">=") additive}
// additive   = term {("+" | "-") term}
// term       = power {("*" | "/" | "div" | "mod") power}
// power      = signed {"^" signed}
// signed     = ["-" | "+"] logical
// Every level is left-associative. The four levels, and the brackets of a group, are
// read in one loop: an operator waits on a stack until the operator after its right
// operand binds no tighter, so an operation is carried out as soon as its right operand
// has been read, at the same place in the text as a descent level by level would. A
// "-" sign waits there too, binding tighter than any operator, and a group's "(" puts a
// mark on the stack that its ")" takes off again. The usual operands (number literals
// and plain '%i') are read here; the rest goes through primary().
bool Parser::comparison(double& out) {
    Waiting* const base = top_;
    Waiting* top = base + 1;
    top->op = Code::End;
    top->level = -1;
    const char* s = cursor_;
    for (;;) {
        Code code; // the token after the operand
        double v;
        // The operand, after the blanks, the sign and the brackets that open before it.
        // The usual operands are tried first.
        std::int64_t number;
        const char* end;
        for (;;) {
            const auto c = static_cast<unsigned char>(*s);
            if (c == '%') {
                end = plainArgument(s + 1, number);
                if (!end || number > argumentCount_) break; // another form of '%i'
                // The plain '%i' with its look-ahead right after it.
                s = end;
                code = scanOperator(s);
                if (number == 0) {
                    v = lastResult_;
                } else {
                    const Number a = args_.argument(static_cast<int>(number));
                    if (!a.ok()) {
                        cursor_ = s;
                        return fail(a.failure);
                    }
                    v = a.value;
                }
                goto operandRead;
            }
            if (c - unsigned('1') < 9) {
                end = shortInteger(s, number);
                if (!end) break;
                v = double(number);
                s = end;
                code = scanOperator(s);
                goto operandRead;
            }
            const auto k = kOperandStart[c];
            if (k == oBlank) {
                ++s;
            } else if (k == oOpen) {
                ++s;
                if (depth_ >= kMaxNesting) {
                    cursor_ = s;
                    return fail(Failure::Calculation);
                }
                ++depth_;
                ++top;
                top->op = Code::Open;
                top->level = -1;
            } else if (k == oSign) {
                if (isSign(top->op)) {
                    // Right after an operator sign (and its blanks): the two signs are one
                    // invalid token, which ends the comparison where it stands.
                    v = top->left;
                    --top;
                    code = Code::Invalid;
                    goto operandRead;
                }
                // Blanks may follow the sign, another sign may not: '2*-3' must be
                // '2*(-3)'.
                ++s;
                while (is(*s, cBlank))
                    ++s;
                if (*s == '+' || *s == '-') {
                    cursor_ = s;
                    return fail(Failure::Syntax);
                }
                // "-" waits for its operand (and the operand's word operators); "+"
                // changes nothing.
                if (c == '-') {
                    ++top;
                    top->left = 0.0;
                    top->op = Code::Negate;
                    top->level = static_cast<std::int8_t>(levelOf(Code::Negate));
                }
            } else {
                break;
            }
        }
        { // any other operand, and the forms of '%i' that are not the plain one
            top_ = top;
            cursor_ = s;
            const Number n = otherOperand();
            if (!n.ok()) return false;
            v = n.value;
            s = cursor_;
            code = token_.code;
        }
    operandRead: // the operand is in v, the token after it in code
        // After the operand: its word operators, the operations it completes (its sign
        // first), and the brackets it closes.
        int level;
        for (;;) {
            if (code >= Code::And) {
                cursor_ = s;
                token_.code = code;
                top_ = top;
                const Number n = logicalTail(v);
                if (!n.ok()) return false;
                v = n.value;
                s = cursor_;
                code = token_.code;
            }
            level = levelOf(code);
            while (top->level >= level) {
                const Number n = apply(top->op, top->left, v);
                if (!n.ok()) [[unlikely]] {
                    cursor_ = s;
                    return fail(Failure::Calculation);
                }
                v = n.value;
                --top;
            }
            if (level != 0 || top->op != Code::Open) break;
            // A group ends at its ")" and counts as the operand of what stands before it.
            if (code != Code::Close) {
                cursor_ = s;
                return fail(Failure::Syntax);
            }
            --depth_;
            --top;
            code = scanOperator(s);
        }
        if (level == 0) {
            cursor_ = s;
            token_.code = code;
            top_ = base;
            out = v;
            return true;
        }
        ++top;
        top->left = v;
        top->op = code;
        top->level = static_cast<std::int8_t>(levelOf(code));
    }
}

Number Parser::otherOperand() {
    next();
    double v;
    if (!primary(v)) return Number::failed(failure_);
    return Number::of(v);
}

// logical = primary {("and" | "or" | "xor") primary}, after its first primary (`left`)
Number Parser::logicalTail(double left) {
    while (token_.code >= Code::And) {
        const Code op = token_.code;
        next();
        double right;
        if (!primary(right)) return Number::failed(failure_);
        const bool a = left != 0.0, b = right != 0.0;
        left = (op == Code::And ? a && b : op == Code::Or ? a || b : a != b) ? 1.0 : 0.0;
    }
    return Number::of(left);
}

// primary = number | hexadecimal | "pi" | "e" | "(" comparison ")"
//         | "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ]
//         | function "(" comparison {"," comparison} ")"
bool Parser::primary(double& out) {
    switch (token_.code) {
    case Code::Int:
    case Code::Real:
        if (token_.outOfRange) return fail(Failure::Calculation);
        out = token_.value;
        next();
        return true;
    case Code::Hex:
        out = token_.value;
        next();
        return true;
    case Code::Percent:
        return argument(out);
    case Code::Open:
        return group(out);
    case Code::Name:
        if (token_.name == Name::Pi || token_.name == Name::E) {
            out = token_.name == Name::Pi ? kPi : kE;
            next();
            return true;
        }
        if (isFunction(token_.name)) return function(token_.name, out);
        break;
    default:
        break;
    }
    return fail(Failure::Syntax);
}

// group = "(" comparison ")"
bool Parser::group(double& out) {
    if (!enter()) return false;
    if (!comparison(out)) return false;
    if (!at(Code::Close)) return fail(Failure::Syntax);
    leave();
    next();
    return true;
}

// argument = "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ]
bool Parser::argument(double& out) {
    int i;
    std::int64_t number;
    const char* end = shortInteger(cursor_, number);
    // The usual '%1': the integer token read in place, unless an "x" follows: '%0x1' is a
    // hexadecimal literal there, which the scanner reads.
    if (end && end != cursor_ && *end != 'x') {
        cursor_ = end;
        if (number > argumentCount_) return fail(Failure::Syntax);
        i = static_cast<int>(number);
    } else {
        next();
        if (!at(Code::Int) || token_.outOfRange || token_.value > argumentCount_)
            return fail(Failure::Syntax);
        i = static_cast<int>(token_.value);
    }
    next(); // tells the four forms apart; in the plain form it stays the current token
    if (i == 0) {
        out = lastResult_;
        return true;
    }
    if (at(Code::OpenSquare)) return indexed(i, out);
    if (at(Code::Open)) return called(i, out);
    const Number n = args_.argument(i);
    if (!n.ok()) return fail(n.failure);
    out = n.value;
    return true;
}

// indexed = "[" comparison ["," comparison] "]"   (after "%" integer)
bool Parser::indexed(int i, double& out) {
    if (!enter()) return false;
    double x;
    if (!comparison(x)) return false;
    Number item;
    if (at(Code::Comma)) {
        const Collection matrix = args_.matrix(i);
        if (!matrix.object) return fail(Failure::Calculation);
        double y;
        if (!comparison(y)) return false;
        if (!at(Code::CloseSquare)) return fail(Failure::Syntax);
        std::int64_t ix, iy;
        if (!toInt64(x, ix) || !toInt64(y, iy)) return fail(Failure::Calculation);
        item = args_.matrixCell(matrix, static_cast<std::int32_t>(static_cast<std::uint32_t>(ix)),
                                static_cast<std::int32_t>(static_cast<std::uint32_t>(iy)));
    } else {
        const Collection array = args_.array(i);
        if (!array.object) return fail(Failure::Calculation);
        if (!at(Code::CloseSquare)) return fail(Failure::Syntax);
        item = args_.arrayItem(array, x);
    }
    if (!item.ok()) return fail(item.failure);
    leave();
    next();
    out = item.value;
    return true;
}

// called = "(" comparison ")"   (after "%" integer)
bool Parser::called(int i, double& out) {
    if (!enter()) return false;
    double x;
    if (!comparison(x)) return false;
    if (!at(Code::Close)) return fail(Failure::Syntax);
    const Number answer = args_.call(i, x);
    if (!answer.ok()) return fail(answer.failure);
    leave();
    next();
    out = answer.value;
    return true;
}

// function = name "(" comparison {"," comparison} ")"
// with one argument, two ("atan", "log"), one or two ("round", "frac", "trunc") or one
// and more ("min", "max").
bool Parser::function(Name f, double& out) {
    next();
    if (!at(Code::Open)) return fail(Failure::Syntax);
    if (!enter()) return false;
    double x;
    if (!comparison(x)) return false;
    double y = 1.0;
    switch (f) {
    case Name::Atan:
    case Name::Log:
        if (!at(Code::Comma)) return fail(Failure::Syntax);
        if (!comparison(y)) return false;
        break;
    case Name::Round:
    case Name::Frac:
    case Name::Trunc:
        if (at(Code::Comma)) {
            if (!comparison(y)) return false;
        }
        break;
    case Name::Min:
    case Name::Max:
        while (at(Code::Comma)) {
            if (!comparison(y)) return false;
            if (f == Name::Min ? y < x : y > x) x = y;
        }
        break;
    default:
        break;
    }
    if (!at(Code::Close)) return fail(Failure::Syntax);
    const Number v = applyFunction(f, x, y, options_.angleFactor);
    if (!v.ok()) return fail(v.failure);
    leave();
    next();
    out = v.value;
    return true;
}

} // namespace

[[gnu::flatten]] Outcome evaluate(std::string_view stored, const Options& options,
                                  ArgumentProvider& args) {
    if (stored.empty() || stored.back() != kEndOfText || stored.size() - 1 > kMaxFormulaLength)
        return {Failure::Syntax, 0, 0.0};
    Parser parser(stored.data(), options, args);
    double value = 0.0;
    if (!parser.comparison(value)) return parser.failed();
    if (!parser.atEnd()) {
        parser.fail(Failure::Syntax);
        return parser.failed();
    }
    return {Failure::None, parser.position(), value};
}

} // namespace fli::formula
