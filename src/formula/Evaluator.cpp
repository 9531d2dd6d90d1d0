#include "Evaluator.h"

#include "DecimalBuilder.h"
#include "NumberText.h"

#include <array>
#include <cmath>
#include <cstring>

namespace fli::formula {

namespace {

// ---- characters -----------------------------------------------------------------------

enum CharClass : std::uint8_t { cBlank = 1, cDigit = 2, cIdent = 4, cHex = 8 };

constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> t{};
    t[' '] = t['\t'] = cBlank;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = cDigit | cHex;
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] = cIdent;
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = cIdent;
    for (int c = 'A'; c <= 'F'; ++c)
        t[c] |= cHex;
    for (int c = 'a'; c <= 'f'; ++c)
        t[c] |= cHex;
    t['_'] = cIdent;
    for (int c = 192; c <= 255; ++c)
        t[c] = cIdent; // Cyrillic letters in Windows-1251
    return t;
}
constexpr std::array<std::uint8_t, 256> kClass = makeClasses();

inline bool is(char c, CharClass k) {
    return kClass[static_cast<unsigned char>(c)] & k;
}

// ---- names ----------------------------------------------------------------------------

enum class Name : std::uint8_t {
    Unknown,
    Div,
    Mod,
    And,
    Or,
    Xor, // word operators
    Pi,
    E, // constants
    // Functions; the order of this list is the order of the table below.
    Cos,
    Sin,
    Tg,
    Ctg,
    Arccos,
    Arcsin,
    Arctg,
    Arcctg,
    Atan,
    Ch,
    Sh,
    Th,
    Cth,
    Arcch,
    Arcsh,
    Arcth,
    Arccth,
    Log,
    Lg,
    Ln,
    Exp,
    Sqr,
    Sqrt,
    Abs,
    Sign,
    Round,
    Frac,
    Trunc,
    Min,
    Max,
};

struct NameEntry {
    const char* text;
    Name name;
};

constexpr NameEntry kNames[] = {
    {"div", Name::Div},       {"mod", Name::Mod},     {"and", Name::And},
    {"or", Name::Or},         {"xor", Name::Xor},     {"pi", Name::Pi},
    {"e", Name::E},           {"cos", Name::Cos},     {"sin", Name::Sin},
    {"tg", Name::Tg},         {"ctg", Name::Ctg},     {"arccos", Name::Arccos},
    {"arcsin", Name::Arcsin}, {"arctg", Name::Arctg}, {"arcctg", Name::Arcctg},
    {"atan", Name::Atan},     {"ch", Name::Ch},       {"sh", Name::Sh},
    {"th", Name::Th},         {"cth", Name::Cth},     {"arcch", Name::Arcch},
    {"arcsh", Name::Arcsh},   {"arcth", Name::Arcth}, {"arccth", Name::Arccth},
    {"log", Name::Log},       {"lg", Name::Lg},       {"ln", Name::Ln},
    {"exp", Name::Exp},       {"sqr", Name::Sqr},     {"sqrt", Name::Sqrt},
    {"abs", Name::Abs},       {"sign", Name::Sign},   {"round", Name::Round},
    {"frac", Name::Frac},     {"trunc", Name::Trunc}, {"min", Name::Min},
    {"max", Name::Max},
};

// Names compare with their ASCII letters lower-cased; Cyrillic letters stay as they are.
Name lookUp(const char* begin, const char* end) {
    constexpr std::size_t kLongest = 6;
    const auto length = static_cast<std::size_t>(end - begin);
    if (length > kLongest) return Name::Unknown;
    char lower[kLongest + 1];
    for (std::size_t i = 0; i < length; ++i) {
        char c = begin[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    lower[length] = '\0';
    for (const NameEntry& e : kNames)
        if (std::strcmp(e.text, lower) == 0) return e.name;
    return Name::Unknown;
}

bool isFunction(Name n) {
    return n >= Name::Cos;
}

// ---- tokens ---------------------------------------------------------------------------

enum class Kind : std::uint8_t { End, Ident, Int, Real, Hex, Delim, Op, Invalid };

struct Token {
    Kind kind = Kind::End;
    char ch = 0; // a delimiter or operator sign; "<=" is '{' and ">=" is '}'
    Name name = Name::Unknown;
    bool outOfRange = false; // a number literal beyond the double range
    double value = 0.0;      // number and hexadecimal literals
};

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// Nearest 64-bit integer, ties to even; false for a magnitude of 2^63 or more.
inline bool toInt64(double v, std::int64_t& out) {
    if (!(std::fabs(v) < kTwoTo63)) return false;
    out = static_cast<std::int64_t>(std::nearbyint(v));
    return true;
}

// Logarithms go through log2, as the language defines them.
double ln(double x) {
    static const double log2e = std::log2(kE);
    return std::log2(x) / log2e;
}

// ---- the pass -------------------------------------------------------------------------

class Parser {
public:
    Parser(const char* text, const Options& options, ArgumentProvider& args)
        : begin_(text), cursor_(text), options_(options), args_(args) {}

    void next();
    bool comparison(double& out) { return binary(1, out); }

    bool atEnd() const { return token_.kind == Kind::End; }
    int position() const { return static_cast<int>(cursor_ - begin_); }
    bool fail(Failure f) {
        failure_ = f;
        failurePosition_ = position();
        return false;
    }
    Outcome failed() const { return {failure_, failurePosition_, 0.0}; }

private:
    bool binary(int minLevel, double& out);
    bool signedTerm(double& out);
    bool logical(double& out);
    bool primary(double& out);
    bool argument(double& out);
    bool indexed(int i, double& out);
    bool called(int i, double& out);
    bool function(Name f, double& out);

    bool apply(char op, double a, double b, double& out);
    bool power(double x, double y, double& out);
    bool compute(Name f, double x, double y, double& out);

    bool isDelim(char c) const { return token_.kind == Kind::Delim && token_.ch == c; }
    // A calculation's result must be a finite double: an infinity or a not-a-number
    // means a division by zero, an invalid operation or an overflow just happened.
    bool finite(double v, double& out) {
        if (!std::isfinite(v)) return fail(Failure::Calculation);
        out = v;
        return true;
    }
    bool enter() {
        if (depth_ >= kMaxNesting) return fail(Failure::Calculation);
        ++depth_;
        return true;
    }
    void leave() { --depth_; }

    const char* const begin_;
    const char* cursor_; // the next unread character
    Token token_;
    int depth_ = 0;
    Failure failure_ = Failure::None;
    int failurePosition_ = 0;
    const Options& options_;
    ArgumentProvider& args_;
};

// Reads the next token into token_. The stored text ends with kEndOfText, which no rule
// below steps over, so the scan never leaves the text.
void Parser::next() {
    const char* s = cursor_;
    while (is(*s, cBlank))
        ++s;
    Token& t = token_;
    const char c = *s;

    if (c == kEndOfText) {
        t.kind = Kind::End;
    } else if (c == '$' || (c == '0' && s[1] == 'x')) {
        // Only the last eight digits count: the value is 32-bit two's complement.
        s += c == '$' ? 1 : 2;
        const char* digits = s;
        std::uint32_t v = 0;
        for (; is(*s, cHex); ++s) {
            const char d = *s;
            v = (v << 4) | std::uint32_t(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
        }
        t.kind = s == digits ? Kind::Invalid : Kind::Hex;
        t.value = double(static_cast<std::int32_t>(v));
    } else if (is(c, cDigit) || c == '.') {
        DecimalBuilder number;
        bool real = false;
        for (; is(*s, cDigit); ++s)
            number.digit(*s, false);
        if (*s == '.') {
            ++s;
            real = true;
            const char* fraction = s;
            for (; is(*s, cDigit); ++s)
                number.digit(*s, true);
            if (c == '.' && s == fraction) { // a lone "."
                t.kind = Kind::Invalid;
                cursor_ = s;
                return;
            }
        }
        while (is(*s, cBlank))
            ++s;
        std::int64_t exponent = 0;
        if (*s == 'e' || *s == 'E') {
            // Blanks around the exponent's sign are dropped: '1 e 3' is 1000.
            real = true;
            ++s;
            while (is(*s, cBlank))
                ++s;
            bool negative = false;
            if (*s == '+' || *s == '-') negative = *s++ == '-';
            while (is(*s, cBlank))
                ++s;
            if (!is(*s, cDigit)) {
                t.kind = Kind::Invalid;
                cursor_ = s;
                return;
            }
            for (; is(*s, cDigit); ++s)
                DecimalBuilder::exponentDigit(exponent, *s);
            if (negative) exponent = -exponent;
        }
        const auto value = number.finish(false, exponent);
        t.kind = real ? Kind::Real : Kind::Int;
        t.outOfRange = !value;
        t.value = value.value_or(0.0);
    } else if (is(c, cIdent)) {
        const char* start = s;
        for (++s; is(*s, CharClass(cIdent | cDigit)); ++s) {
        }
        t.kind = Kind::Ident;
        t.name = lookUp(start, s);
    } else {
        switch (c) {
        case '%':
        case '(':
        case ')':
        case ',':
        case '[':
        case ']':
        case '=':
            t.kind = Kind::Delim;
            t.ch = c;
            ++s;
            break;
        case '<':
        case '>':
            t.kind = Kind::Delim;
            t.ch = c;
            if (*++s == '=') {
                t.ch = c == '<' ? '{' : '}';
                ++s;
            }
            break;
        case '*':
        case '+':
        case '-':
        case '/':
        case '^':
            // Two signs in a row are not allowed: '2*-3' must be '2*(-3)'.
            ++s;
            while (is(*s, cBlank))
                ++s;
            if (*s == '+' || *s == '-') {
                t.kind = Kind::Invalid;
            } else {
                t.kind = Kind::Op;
                t.ch = c;
            }
            break;
        default:
            t.kind = Kind::Invalid; // the position does not move
            break;
        }
    }
    cursor_ = s;
}

// The level of a binary operator token (0: none) and its operation character.
inline int binaryLevel(const Token& t, char& op) {
    switch (t.kind) {
    case Kind::Delim:
        op = t.ch;
        return (op == '=' || op == '<' || op == '>' || op == '{' || op == '}') ? 1 : 0;
    case Kind::Op:
        op = t.ch;
        return op == '^' ? 4 : (op == '*' || op == '/') ? 3 : 2;
    case Kind::Ident:
        if (t.name == Name::Div)
            op = 'd';
        else if (t.name == Name::Mod)
            op = 'm';
        else
            return 0;
        return 3;
    default:
        return 0;
    }
}

// comparison = additive {("=" | "<" | ">" | "<=" | ">=") additive}
// additive   = term {("+" | "-") term}
// term       = power {("*" | "/" | "div" | "mod") power}
// power      = signed {"^" signed}
// Every level is left-associative; `minLevel` 1 to 4 enters the grammar at that rule.
// An operation is carried out as soon as its right operand has been read.
bool Parser::binary(int minLevel, double& out) {
    if (!signedTerm(out)) return false;
    for (;;) {
        char op = 0;
        const int level = binaryLevel(token_, op);
        if (level < minLevel) return true; // also no operator (level 0)
        next();
        double right;
        if (!binary(level + 1, right)) return false;
        if (!apply(op, out, right, out)) return false;
    }
}

// signed = ["-" | "+"] logical
bool Parser::signedTerm(double& out) {
    if (token_.kind == Kind::Op && (token_.ch == '-' || token_.ch == '+')) {
        const bool negate = token_.ch == '-';
        next();
        if (!logical(out)) return false;
        if (negate) out = -out;
        return true;
    }
    return logical(out);
}

// logical = primary {("and" | "or" | "xor") primary}
bool Parser::logical(double& out) {
    if (!primary(out)) return false;
    while (token_.kind == Kind::Ident &&
           (token_.name == Name::And || token_.name == Name::Or || token_.name == Name::Xor)) {
        const Name op = token_.name;
        next();
        double right;
        if (!primary(right)) return false;
        const bool a = out != 0.0, b = right != 0.0;
        out = (op == Name::And ? a && b : op == Name::Or ? a || b : a != b) ? 1.0 : 0.0;
    }
    return true;
}

// primary = number | hexadecimal | "pi" | "e" | "(" comparison ")"
//         | "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ]
//         | function "(" comparison {"," comparison} ")"
bool Parser::primary(double& out) {
    switch (token_.kind) {
    case Kind::Int:
    case Kind::Real:
        if (token_.outOfRange) return fail(Failure::Calculation);
        out = token_.value;
        next();
        return true;
    case Kind::Hex:
        out = token_.value;
        next();
        return true;
    case Kind::Delim:
        if (token_.ch == '%') return argument(out);
        if (token_.ch != '(') break;
        if (!enter()) return false;
        next();
        if (!comparison(out)) return false;
        if (!isDelim(')')) return fail(Failure::Syntax);
        leave();
        next();
        return true;
    case Kind::Ident:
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

// argument = "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ]
bool Parser::argument(double& out) {
    next();
    if (token_.kind != Kind::Int || token_.outOfRange || token_.value > options_.argumentCount)
        return fail(Failure::Syntax);
    const int i = static_cast<int>(token_.value);
    next(); // tells the four forms apart; in the plain form it stays the current token
    if (i == 0) {
        out = options_.lastResult;
        return true;
    }
    if (isDelim('[')) return indexed(i, out);
    if (isDelim('(')) return called(i, out);
    const Number n = args_.argument(i);
    if (!n.ok()) return fail(n.failure);
    out = n.value;
    return true;
}

// indexed = "[" comparison ["," comparison] "]"   (after "%" integer)
bool Parser::indexed(int i, double& out) {
    if (!enter()) return false;
    next();
    double x;
    if (!comparison(x)) return false;
    Number item;
    if (isDelim(',')) {
        const Collection matrix = args_.matrix(i);
        if (!matrix.object) return fail(Failure::Calculation);
        next();
        double y;
        if (!comparison(y)) return false;
        if (!isDelim(']')) return fail(Failure::Syntax);
        std::int64_t ix, iy;
        if (!toInt64(x, ix) || !toInt64(y, iy)) return fail(Failure::Calculation);
        item = args_.matrixCell(matrix, static_cast<std::int32_t>(static_cast<std::uint32_t>(ix)),
                                static_cast<std::int32_t>(static_cast<std::uint32_t>(iy)));
    } else {
        const Collection array = args_.array(i);
        if (!array.object) return fail(Failure::Calculation);
        if (!isDelim(']')) return fail(Failure::Syntax);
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
    next();
    double x;
    if (!comparison(x)) return false;
    if (!isDelim(')')) return fail(Failure::Syntax);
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
    if (!isDelim('(')) return fail(Failure::Syntax);
    if (!enter()) return false;
    next();
    double x;
    if (!comparison(x)) return false;
    double y = 1.0;
    switch (f) {
    case Name::Atan:
    case Name::Log:
        if (!isDelim(',')) return fail(Failure::Syntax);
        next();
        if (!comparison(y)) return false;
        break;
    case Name::Round:
    case Name::Frac:
    case Name::Trunc:
        if (isDelim(',')) {
            next();
            if (!comparison(y)) return false;
        }
        break;
    case Name::Min:
    case Name::Max:
        while (isDelim(',')) {
            next();
            if (!comparison(y)) return false;
            if (f == Name::Min ? y < x : y > x) x = y;
        }
        break;
    default:
        break;
    }
    if (!isDelim(')')) return fail(Failure::Syntax);
    if (!compute(f, x, y, out)) return false;
    leave();
    next();
    return true;
}

bool Parser::apply(char op, double a, double b, double& out) {
    switch (op) {
    case '=':
        out = a == b;
        return true;
    case '<':
        out = a < b;
        return true;
    case '>':
        out = a > b;
        return true;
    case '{':
        out = a <= b;
        return true;
    case '}':
        out = a >= b;
        return true;
    case '+':
        return finite(a + b, out);
    case '-':
        return finite(a - b, out);
    case '*':
        return finite(a * b, out);
    case '/':
        if (b == 0.0) return fail(Failure::Calculation);
        return finite(a / b, out);
    case '^':
        return power(a, b, out);
    default: { // 'd' div, 'm' mod: whole numbers, truncated toward zero
        std::int64_t x, y;
        if (!toInt64(a, x) || !toInt64(b, y) || y == 0) return fail(Failure::Calculation);
        if (y == -1) { // the one quotient that leaves the 64-bit range
            out = op == 'd' ? -double(x) : 0.0;
            return true;
        }
        out = double(op == 'd' ? x / y : x % y);
        return true;
    }
    }
}

// x^y: whole exponents (in 32 bits) by repeated squaring, others as e^(y·ln x).
bool Parser::power(double x, double y, double& out) {
    std::int64_t whole;
    if (!toInt64(y, whole)) return fail(Failure::Calculation);
    const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
    if (double(n) == y) {
        std::uint32_t m = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
        double base = x;
        if (n < 0) {
            if (x == 0.0) return fail(Failure::Calculation);
            if (!finite(1.0 / x, base)) return false;
        }
        double result = 1.0;
        while (m != 0) {
            if (m & 1u) result *= base;
            m >>= 1;
            if (m != 0) base *= base;
        }
        return finite(result, out);
    }
    if (x == 0.0 && y > 0.0) {
        out = 0.0;
        return true;
    }
    // The logarithm of a negative base is invalid, of 0 a division by zero.
    if (x <= 0.0) return fail(Failure::Calculation);
    return finite(std::pow(x, y), out);
}

bool Parser::compute(Name f, double x, double y, double& out) {
    const double k = options_.angleFactor;
    double v = 0.0;
    switch (f) {
    case Name::Cos:
    case Name::Sin: {
        const double t = x * k;
        v = std::fabs(t) >= kTwoTo63 ? 0.0 : f == Name::Cos ? std::cos(t) : std::sin(t);
        break;
    }
    case Name::Tg:
    case Name::Ctg: {
        const double t = x * k;
        if (std::fabs(t) >= kTwoTo63) return fail(Failure::Calculation);
        const double tan = std::tan(t);
        if (f == Name::Tg) {
            v = tan;
        } else {
            if (tan == 0.0) return fail(Failure::Calculation);
            v = 1.0 / tan;
        }
        break;
    }
    case Name::Arccos:
        v = std::atan2(std::sqrt(1.0 - x * x), x) / k;
        break;
    case Name::Arcsin:
        v = std::atan2(x, std::sqrt(1.0 - x * x)) / k;
        break;
    case Name::Arctg:
        v = std::atan2(x, 1.0) / k;
        break;
    case Name::Arcctg:
        v = std::atan2(1.0, x) / k;
        break;
    case Name::Atan:
        v = std::atan2(x, y) / k;
        break;
    case Name::Ch:
    case Name::Sh: {
        const double w = std::exp(x);
        v = (f == Name::Ch ? w + 1.0 / w : w - 1.0 / w) / 2.0;
        break;
    }
    case Name::Th:
    case Name::Cth: {
        const double w = std::exp(2.0 * x);
        v = f == Name::Th ? (w - 1.0) / (w + 1.0) : (w + 1.0) / (w - 1.0);
        break;
    }
    case Name::Arcch:
        v = ln(x + std::sqrt(x * x - 1.0));
        break;
    case Name::Arcsh:
        v = ln(x + std::sqrt(x * x + 1.0));
        break;
    case Name::Arcth:
        v = ln((x + 1.0) / (1.0 - x)) / 2.0;
        break;
    case Name::Arccth:
        v = ln((x + 1.0) / (x - 1.0)) / 2.0;
        break;
    case Name::Log:
        v = std::log2(y) / std::log2(x);
        break; // log(b, x)
    case Name::Lg: {
        static const double log2of10 = std::log2(10.0);
        v = std::log2(x) / log2of10;
        break;
    }
    case Name::Ln:
        v = ln(x);
        break;
    case Name::Exp:
        v = std::exp(x);
        break;
    case Name::Sqr:
        v = x * x;
        break;
    case Name::Sqrt:
        v = std::sqrt(x);
        break;
    case Name::Abs:
        v = !(x >= 0.0) ? -x : x;
        break;
    case Name::Sign:
        v = x < 0.0 ? -1.0 : x > 0.0 ? 1.0 : x;
        break;
    case Name::Round:
    case Name::Trunc: {
        double q;
        if (!finite(x / y, q)) return false;
        std::int64_t whole;
        if (f == Name::Round) {
            if (!toInt64(q, whole)) return fail(Failure::Calculation);
        } else {
            if (!(std::fabs(q) < kTwoTo63)) return fail(Failure::Calculation);
            whole = static_cast<std::int64_t>(q); // toward zero
        }
        v = double(whole) * y;
        break;
    }
    case Name::Frac: {
        double q;
        if (!finite(x / y, q)) return false;
        v = (q - std::trunc(q)) * y;
        break;
    }
    case Name::Min:
    case Name::Max:
        v = x;
        break;
    default:
        return fail(Failure::Syntax);
    }
    return finite(v, out);
}

} // namespace

Outcome evaluate(std::string_view stored, const Options& options, ArgumentProvider& args) {
    if (stored.empty() || stored.back() != kEndOfText || stored.size() - 1 > kMaxFormulaLength)
        return {Failure::Syntax, 0, 0.0};
    Parser parser(stored.data(), options, args);
    parser.next();
    double value;
    if (!parser.comparison(value)) return parser.failed();
    if (!parser.atEnd()) {
        parser.fail(Failure::Syntax);
        return parser.failed();
    }
    return {Failure::None, parser.position(), value};
}

} // namespace fli::formula
