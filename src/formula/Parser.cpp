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
#include <initializer_list>

namespace fli::formula {

namespace {

using namespace detail;

// ---- binding levels -------------------------------------------------------------------

// The operations that wait on the stack are the binary operators, under their tokens'
// codes, and the sign before an operand, which is no token: the parser's own code, the
// highest a Code can hold, beyond every token's.
constexpr Code kNegate = static_cast<Code>(UINT8_MAX);

// How tightly an operator waiting on the stack binds, loosest first. The sign before an
// operand binds tighter than every binary operator. The word operators bind tighter still
// ('-1 and 1' is -(1 and 1)) and never wait: they join an operand as soon as it is read
// (isLogical()).
enum Level : std::int8_t {
    kMark = -1, // a mark on the stack of waiting operators, which no operator reaches
    kNoOperator = 0,
    kComparison,
    kAdditive,
    kMultiplicative,
    kPower,
    kSign,
};

constexpr std::array<std::int8_t, 256> makeLevels() {
    std::array<std::int8_t, 256> t{}; // kNoOperator
    const auto set = [&t](std::initializer_list<Code> codes, Level level) {
        for (Code c : codes)
            t[static_cast<std::uint8_t>(c)] = level;
    };
    set({Code::Equal, Code::Less, Code::Greater, Code::LessEqual, Code::GreaterEqual}, kComparison);
    set({Code::Plus, Code::Minus}, kAdditive);
    set({Code::Times, Code::Divide, Code::Div, Code::Mod}, kMultiplicative);
    set({Code::Power}, kPower);
    set({kNegate}, kSign);
    return t;
}
// Indexed by every value that a Code can hold, so neither the order nor the number of the
// codes can shift a level, and kNegate has one.
constexpr std::array<std::int8_t, 256> kLevels = makeLevels();

int levelOf(Code c) {
    return kLevels[static_cast<std::uint8_t>(c)];
}

// The word operators of the logical level, which join an operand's primaries before
// anything else happens to it. One range check while they stand together in Code.
bool isLogical(Code c) {
    return c == Code::And || c == Code::Or || c == Code::Xor;
}

// The integer of a '%i' read in place after the "%", the one rule for both places that
// read it: the number and its end, or null when it is to be read as tokens (no digits, a
// long number, an index or a call, a hexadecimal prefix or a blank next). The hot loop
// takes the plain form itself; argument() reads every form.
const char* plainArgument(const char* s, std::int64_t& number) {
    const unsigned d = unsigned(static_cast<unsigned char>(*s)) - '0';
    if (d < 10 && !(kClass[static_cast<unsigned char>(s[1])] & (cDigit | cTail | cForm))) {
        number = d;
        return s + 1;
    }
    const char* end = shortInteger(s, number);
    return end && end != s && !is(*end, cForm) ? end : nullptr;
}

// ---- the parser -----------------------------------------------------------------------

class Parser {
public:
    Parser(const char* text, const Options& options, ArgumentProvider& args)
        : scanner_(text), argumentCount_(options.argumentCount), lastResult_(options.lastResult),
          options_(options), args_(args) {}

    // Reads a comparison from the unread text at the cursor; leaves the token after it
    // as the current one.
    bool comparison(double& out);

    bool atEnd() const { return scanner_.at(Code::End); }
    int position() const { return scanner_.position(); }
    // Records the failure where the pass stands; always false, which the reading
    // functions return on.
    bool fail(Failure f) {
        record(f);
        return false;
    }
    Outcome failed() const { return {failure_, failurePosition_, 0.0}; }

private:
    // An operator waiting for its right operand, or a mark: the bottom of a comparison
    // (op End) or an open bracket (op Open).
    struct Waiting {
        double left;
        Code op;
        std::int8_t level; // levelOf(op), or kMark
    };
    // An operand read by the hot loop: its value and the code of the token after it.
    struct Operand {
        double value;
        Code next;
    };

    // The two halves of comparison()'s hot loop, inlined into it; `s` is its cursor and
    // `top` its top of the stack.
    [[gnu::always_inline]] bool operand(const char*& s, Waiting*& top, Operand& o);
    [[gnu::always_inline]] bool completeOperand(const char*& s, Waiting*& top, Operand& o,
                                                int& level);
    static void push(Waiting*& top, double left, Code op, int level) {
        ++top;
        top->left = left;
        top->op = op;
        top->level = static_cast<std::int8_t>(level);
    }
    static void pushMark(Waiting*& top, Code mark) {
        ++top;
        top->op = mark;
        top->level = kMark;
    }

    // An operand that the hot loop does not read itself, through primary(): reads at the
    // cursor and leaves the token after the operand as the current one.
    [[gnu::noinline]] Number otherOperand();
    Number logicalTail(double left);
    bool primary(double& out);
    bool argument(double& out);
    // The rarer forms stay out of line so that the hot functions keep small frames.
    [[gnu::noinline]] bool indexed(int i, double& out);
    [[gnu::noinline]] bool called(int i, double& out);
    [[gnu::noinline]] bool function(Name f, double& out);
    [[gnu::noinline]] bool group(double& out);

    [[gnu::noinline, gnu::cold]] void record(Failure f) {
        failure_ = f;
        failurePosition_ = position();
    }
    // A failure where the hot loop's cursor `s` stands.
    bool failAt(const char* s, Failure f) {
        scanner_.moveTo(s);
        return fail(f);
    }
    // One level deeper into brackets, function arguments and indexes; past kMaxNesting a
    // calculation error where the cursor `s` stands.
    bool enter(const char* s) {
        if (depth_ >= kMaxNesting) [[unlikely]]
            return failAt(s, Failure::Calculation);
        ++depth_;
        return true;
    }
    bool enter() { return enter(scanner_.cursor()); }
    void leave() { --depth_; }

    // Levels rise strictly from a mark upwards, so a mark has at most four operators
    // and a sign above it. Every mark but the first comes with a nesting level (enter()).
    static constexpr int kStackSize = 1 + (kMaxNesting + 1) * 6;

    Scanner scanner_;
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

// The binary operations and the sign; a failure is always a calculation error, which
// the caller reports where the pass stands.
inline Number apply(Code op, double a, double b) {
    // The arithmetic first, each a compare away rather than behind a jump table.
    // A division by zero gives an infinity or a not-a-number, as every overflow does.
    if (op == Code::Times) return checked(a * b);
    if (op == Code::Divide) return checked(a / b);
    if (op == Code::Plus) return checked(a + b);
    if (op == Code::Minus) return checked(a - b);
    if (op == kNegate) return Number::of(-b);
    switch (op) {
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
// mark on the stack that its ")" takes off again.
bool Parser::comparison(double& out) {
    Waiting* const base = top_;
    Waiting* top = base;
    pushMark(top, Code::End);
    const char* s = scanner_.cursor();
    for (;;) {
        Operand o;
        if (!operand(s, top, o)) return false;
        int level;
        if (!completeOperand(s, top, o, level)) return false;
        if (level == kNoOperator) {
            scanner_.resume(s, o.next);
            top_ = base;
            out = o.value;
            return true;
        }
        push(top, o.value, o.next, level);
    }
}

// The operand at `s`, after the blanks, the signs and the brackets that open before it
// ("-" and "(" wait on the stack), and the code of the token after it. The usual operands
// (short integers and the plain '%i') are read here, the rest through primary().
inline bool Parser::operand(const char*& s, Waiting*& top, Operand& o) {
    for (;;) {
        const char c = *s;
        if (c == '%') {
            std::int64_t number;
            const char* end = plainArgument(s + 1, number);
            if (!end || number > argumentCount_) break; // another form of '%i'
            s = end;
            o.next = scanner_.scanOperator(s);
            if (number == 0) {
                o.value = lastResult_;
                return true;
            }
            const Number a = args_.argument(static_cast<int>(number));
            if (!a.ok()) return failAt(s, a.failure);
            o.value = a.value;
            return true;
        }
        if (unsigned(static_cast<unsigned char>(c)) - unsigned('1') < 9) {
            std::int64_t number;
            const char* end = shortInteger(s, number);
            if (!end) break;
            s = end;
            o.value = double(number);
            o.next = scanner_.scanOperator(s);
            return true;
        }
        if (is(c, cBlank)) {
            ++s;
        } else if (c == '(') {
            if (!enter(++s)) return false;
            pushMark(top, Code::Open);
        } else if (c == '+' || c == '-') {
            if (skipSign(s)) return failAt(s, Failure::Syntax);
            // "-" waits for its operand (and the operand's word operators); "+" changes
            // nothing.
            if (c == '-') push(top, 0.0, kNegate, levelOf(kNegate));
        } else {
            break;
        }
    }
    top_ = top;
    scanner_.moveTo(s);
    const Number n = otherOperand();
    if (!n.ok()) return false;
    o.value = n.value;
    s = scanner_.cursor();
    o.next = scanner_.token().code;
    return true;
}

// After the operand: its word operators, the operations it completes (its sign first),
// and the brackets it closes, each group's value becoming the operand of what stands
// before the group. `level` is the level of the operator after all that.
inline bool Parser::completeOperand(const char*& s, Waiting*& top, Operand& o, int& level) {
    for (;;) {
        if (isLogical(o.next)) {
            scanner_.resume(s, o.next);
            top_ = top;
            const Number n = logicalTail(o.value);
            if (!n.ok()) return false;
            o.value = n.value;
            s = scanner_.cursor();
            o.next = scanner_.token().code;
        }
        level = levelOf(o.next);
        for (; top->level >= level; --top) {
            const Number n = apply(top->op, top->left, o.value);
            if (!n.ok()) [[unlikely]]
                return failAt(s, Failure::Calculation);
            o.value = n.value;
        }
        if (level != kNoOperator || top->op != Code::Open) return true;
        if (o.next != Code::Close) return failAt(s, Failure::Syntax);
        leave();
        --top;
        o.next = scanner_.scanOperator(s);
    }
}

Number Parser::otherOperand() {
    scanner_.next();
    double v;
    if (!primary(v)) return Number::failed(failure_);
    return Number::of(v);
}

// logical = primary {("and" | "or" | "xor") primary}, after its first primary (`left`)
Number Parser::logicalTail(double left) {
    while (isLogical(scanner_.token().code)) {
        const Code op = scanner_.token().code;
        scanner_.next();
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
    const Token& t = scanner_.token();
    switch (t.code) {
    case Code::Int:
    case Code::Real:
        if (t.outOfRange) return fail(Failure::Calculation);
        out = t.value;
        scanner_.next();
        return true;
    case Code::Hex:
        out = t.value;
        scanner_.next();
        return true;
    case Code::Percent:
        return argument(out);
    case Code::Open:
        return group(out);
    case Code::Name:
        if (t.name == Name::Pi || t.name == Name::E) {
            out = t.name == Name::Pi ? kPi : kE;
            scanner_.next();
            return true;
        }
        if (isFunction(t.name)) return function(t.name, out);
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
    if (!scanner_.at(Code::Close)) return fail(Failure::Syntax);
    leave();
    scanner_.next();
    return true;
}

// argument = "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ]
bool Parser::argument(double& out) {
    int i;
    std::int64_t number;
    // The integer read in place as the hot loop reads it; the rest as a token ('%0x1' is a
    // hexadecimal literal there, which fails below).
    if (const char* end = plainArgument(scanner_.cursor(), number)) {
        scanner_.moveTo(end);
        if (number > argumentCount_) return fail(Failure::Syntax);
        i = static_cast<int>(number);
    } else {
        scanner_.next();
        const Token& t = scanner_.token();
        if (t.code != Code::Int || t.outOfRange || t.value > argumentCount_)
            return fail(Failure::Syntax);
        i = static_cast<int>(t.value);
    }
    scanner_.next(); // tells the four forms apart; in the plain form it stays the current token
    if (i == 0) {
        out = lastResult_;
        return true;
    }
    if (scanner_.at(Code::OpenSquare)) return indexed(i, out);
    if (scanner_.at(Code::Open)) return called(i, out);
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
    if (scanner_.at(Code::Comma)) {
        const Collection matrix = args_.matrix(i);
        if (!matrix.object) return fail(Failure::Calculation);
        double y;
        if (!comparison(y)) return false;
        if (!scanner_.at(Code::CloseSquare)) return fail(Failure::Syntax);
        std::int64_t ix, iy;
        if (!toInt64(x, ix) || !toInt64(y, iy)) return fail(Failure::Calculation);
        item = args_.matrixCell(matrix, static_cast<std::int32_t>(static_cast<std::uint32_t>(ix)),
                                static_cast<std::int32_t>(static_cast<std::uint32_t>(iy)));
    } else {
        const Collection array = args_.array(i);
        if (!array.object) return fail(Failure::Calculation);
        if (!scanner_.at(Code::CloseSquare)) return fail(Failure::Syntax);
        item = args_.arrayItem(array, x);
    }
    if (!item.ok()) return fail(item.failure);
    leave();
    scanner_.next();
    out = item.value;
    return true;
}

// called = "(" comparison ")"   (after "%" integer)
bool Parser::called(int i, double& out) {
    if (!enter()) return false;
    double x;
    if (!comparison(x)) return false;
    if (!scanner_.at(Code::Close)) return fail(Failure::Syntax);
    const Number answer = args_.call(i, x);
    if (!answer.ok()) return fail(answer.failure);
    leave();
    scanner_.next();
    out = answer.value;
    return true;
}

// function = name "(" comparison {"," comparison} ")"
// with one argument, two ("atan", "log"), one or two ("round", "frac", "trunc") or one
// and more ("min", "max").
bool Parser::function(Name f, double& out) {
    scanner_.next();
    if (!scanner_.at(Code::Open)) return fail(Failure::Syntax);
    if (!enter()) return false;
    double x;
    if (!comparison(x)) return false;
    double y = 1.0;
    switch (f) {
    case Name::Atan:
    case Name::Log:
        if (!scanner_.at(Code::Comma)) return fail(Failure::Syntax);
        if (!comparison(y)) return false;
        break;
    case Name::Round:
    case Name::Frac:
    case Name::Trunc:
        if (scanner_.at(Code::Comma)) {
            if (!comparison(y)) return false;
        }
        break;
    case Name::Min:
    case Name::Max:
        while (scanner_.at(Code::Comma)) {
            if (!comparison(y)) return false;
            if (f == Name::Min ? y < x : y > x) x = y;
        }
        break;
    default:
        break;
    }
    if (!scanner_.at(Code::Close)) return fail(Failure::Syntax);
    const Number v = applyFunction(f, x, y, options_.angleFactor);
    if (!v.ok()) return fail(v.failure);
    leave();
    scanner_.next();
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
