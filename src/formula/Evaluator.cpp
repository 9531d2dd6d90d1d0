#include "Evaluator.h"

#include "DecimalBuilder.h"
#include "NumberText.h"

#include <array>
#include <cmath>
#include <cstring>

namespace fli::formula {

namespace {

// ---- characters -----------------------------------------------------------------------

// cTail: a character that continues a number literal after its first digits.
// cForm: a character that, right after the digits of '%i', asks for the full reading: a
// bracket of another form than the plain argument, or the "x" that makes '%0x1' a
// hexadecimal literal (no integer, so a syntax error) rather than '%0' and a name.
enum CharClass : std::uint8_t {
    cBlank = 1,
    cDigit = 2,
    cIdent = 4,
    cHex = 8,
    cTail = 16,
    cForm = 32,
};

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
    for (char c : {'.', 'e', 'E', ' ', '\t'})
        t[static_cast<unsigned char>(c)] |= cTail;
    t['['] = t['('] = cForm;
    t['x'] |= cForm;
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

// One code per token: the kind, and for delimiters and operators which one.
enum class Code : std::uint8_t {
    End,
    Invalid,
    Int,  // integer literal
    Real, // real literal
    Hex,  // hexadecimal literal
    Name, // any other identifier: a constant, a function or unknown
    Percent,
    Open,
    Close,
    Comma,
    OpenSquare,
    CloseSquare,
    // binary operators, loosest first
    Equal,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Plus,
    Minus,
    Times,
    Divide,
    Div,
    Mod,
    Power,
    Negate, // no token: the sign before an operand, waiting for the operand
    // word operators of the logical level
    And,
    Or,
    Xor,
};

// The binary level of each code: 1 comparison, 2 additive, 3 multiplicative, 4 power,
// 0 for every token that is no binary operator; 5 for the sign, which applies before
// any binary operator.
constexpr std::uint8_t kLevel[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
                                   1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 5, 0, 0, 0};
static_assert(sizeof kLevel == std::size_t(Code::Xor) + 1);

inline int levelOf(Code c) {
    return kLevel[static_cast<std::size_t>(c)];
}

// The binary operators written with a sign character.
inline bool isSign(Code c) {
    return (c >= Code::Plus && c <= Code::Divide) || c == Code::Power;
}

// Value-initialised (Token{}) it is the end, with no name, in range, of value 0; the
// pass's own current token starts uninitialised, as every path writes it before use.
struct Token {
    Code code;
    Name name;       // of a Name token
    bool outOfRange; // a number literal beyond the double range
    double value;    // number and hexadecimal literals
};

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// Nearest 64-bit integer, ties to even; false for a magnitude of 2^63 or more.
inline bool toInt64(double v, std::int64_t& out) {
    const auto whole = toInt64HalfEven(v);
    if (!whole) return false;
    out = *whole;
    return true;
}

// A calculation's result must be a finite double: an infinity or a not-a-number means
// a division by zero, an invalid operation or an overflow just happened.
inline Number checked(double v) {
    return std::isfinite(v) ? Number::of(v) : Number::failed(Failure::Calculation);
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
        : begin_(text), cursor_(text), argumentCount_(options.argumentCount),
          lastResult_(options.lastResult), options_(options), args_(args) {}

    void next() { token_ = scan(cursor_); }
    // Reads a comparison from the unread text at the cursor; leaves the token after it
    // as the current one.
    bool comparison(double& out);

    bool atEnd() const { return token_.code == Code::End; }
    int position() const { return static_cast<int>(cursor_ - begin_); }
    [[gnu::noinline, gnu::cold]] bool fail(Failure f) {
        failure_ = f;
        failurePosition_ = position();
        return false;
    }
    Outcome failed() const { return {failure_, failurePosition_, 0.0}; }

private:
    // Reads the token at `s` and moves `s` past it. Inlined into the hot loop, where
    // the cursor and the token stay in registers.
    [[gnu::always_inline]] Token scan(const char*& s);
    // The token after an operand, as scan() reads it, with the usual operators (and the
    // end) tried first, except that an operator sign followed by "+" or "-" is returned
    // as the operator. Only the code is returned; a token that needs more (a number, a
    // name) is left complete in token_.
    [[gnu::always_inline]] Code scanOperator(const char*& s);
    // An operand that the hot loop of comparison() does not read itself, through
    // primary(): reads from cursor_ and leaves the token after the operand in token_.
    [[gnu::noinline]] Number otherOperand();
    // The longer tokens: each reads from `s` and leaves the end in rareEnd_.
    [[gnu::noinline]] Token scanHex(const char* s);
    [[gnu::noinline]] Token scanName(const char* s);
    [[gnu::noinline]] Token scanNumber(const char* s);
    Number logicalTail(double left);
    bool primary(double& out);
    bool argument(double& out);
    // The rarer forms stay out of line so that the hot functions keep small frames.
    [[gnu::noinline]] bool indexed(int i, double& out);
    [[gnu::noinline]] bool called(int i, double& out);
    [[gnu::noinline]] bool function(Name f, double& out);
    [[gnu::noinline]] bool group(double& out);

    // The binary operations; a failure is always a calculation error, which the caller
    // reports where the pass stands.
    static Number apply(Code op, double a, double b);
    [[gnu::noinline]] static Number whole(Code op, double a, double b);
    [[gnu::noinline]] static Number power(double x, double y);
    bool compute(Name f, double x, double y, double& out);

    bool at(Code c) const { return token_.code == c; }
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

    const char* const begin_;
    // The next unread character and the current token, for the parts that are not the
    // hot loop of comparison(); it keeps its own copies and hands them over around calls.
    const char* cursor_;
    Token token_;
    // The waiting operators of every comparison under way, shared so that the nested
    // ones (function arguments, indexes) continue above the one that reads them.
    Waiting* top_ = stack_; // stack_[0] stays unused
    const char* rareEnd_;   // where the last long token ended
    int depth_ = 0;
    Failure failure_; // set with the failure position when the pass fails
    int failurePosition_;
    const int argumentCount_;
    const double lastResult_;
    const Options& options_;
    ArgumentProvider& args_;
    Waiting stack_[kStackSize];
};

// The common number literal read at once: up to 15 digits followed by a character that
// cannot continue a number literal. Returns the end, or null when the full rules of
// scanNumber are needed (the end equals `s` when there is no digit at all).
inline const char* shortInteger(const char* s, std::int64_t& value) {
    std::uint64_t m = 0; // wraps harmlessly on long runs, which are refused below
    const char* p = s;
    for (unsigned d; (d = unsigned(static_cast<unsigned char>(*p)) - '0') < 10; ++p)
        m = m * 10 + d;
    if (p - s > 15 || is(*p, cTail)) return nullptr;
    value = static_cast<std::int64_t>(m);
    return p;
}

// The plain '%i' read in place after the "%": the number and its end, or null when
// argument() has to read it (no digits, a long number, another form, a hexadecimal prefix or a
// blank next).
inline const char* plainArgument(const char* s, std::int64_t& number) {
    const unsigned d = unsigned(static_cast<unsigned char>(*s)) - '0';
    if (d < 10 && !(kClass[static_cast<unsigned char>(s[1])] & (cDigit | cTail | cForm))) {
        number = d;
        return s + 1;
    }
    const char* end = shortInteger(s, number);
    return end && end != s && !is(*end, cForm) ? end : nullptr;
}

// What a token starting with a character is.
enum Start : std::uint8_t {
    sOther,
    sEnd,
    sBlank,
    sDollar,
    sZero,
    sDigit,
    sPoint,
    sName,
    sDelim,
    sAngle,
    sSign,
};

constexpr std::array<std::uint8_t, 256> makeStarts() {
    std::array<std::uint8_t, 256> t{};
    t[static_cast<unsigned char>(kEndOfText)] = sEnd;
    t[' '] = t['\t'] = sBlank;
    t['$'] = sDollar;
    t['0'] = sZero;
    for (int c = '1'; c <= '9'; ++c)
        t[c] = sDigit;
    t['.'] = sPoint;
    for (int c = 0; c < 256; ++c)
        if (kClass[c] & cIdent) t[c] = sName;
    for (char c : {'%', '(', ')', ',', '[', ']', '='})
        t[static_cast<unsigned char>(c)] = sDelim;
    t['<'] = t['>'] = sAngle;
    for (char c : {'*', '+', '-', '/', '^'})
        t[static_cast<unsigned char>(c)] = sSign;
    return t;
}
constexpr std::array<std::uint8_t, 256> kStart = makeStarts();

constexpr std::array<Code, 256> makeCharCodes() {
    std::array<Code, 256> t{};
    t['%'] = Code::Percent;
    t['('] = Code::Open;
    t[')'] = Code::Close;
    t[','] = Code::Comma;
    t['['] = Code::OpenSquare;
    t[']'] = Code::CloseSquare;
    t['='] = Code::Equal;
    t['<'] = Code::Less;
    t['>'] = Code::Greater;
    t['+'] = Code::Plus;
    t['-'] = Code::Minus;
    t['*'] = Code::Times;
    t['/'] = Code::Divide;
    t['^'] = Code::Power;
    return t;
}
// The code of each one-character delimiter and operator sign.
constexpr std::array<Code, 256> kCharCode = makeCharCodes();

// Reads the token at `s`. The stored text ends with kEndOfText, which no rule below
// steps over, so the scan never leaves the text.
inline Token Parser::scan(const char*& s) {
    Token t{};
    for (;;) {
        switch (kStart[static_cast<unsigned char>(*s)]) {
        case sBlank:
            ++s;
            continue;
        case sEnd: // the position stays: every further read gives the end again
            t.code = Code::End;
            return t;
        case sDelim:
            t.code = kCharCode[static_cast<unsigned char>(*s)];
            ++s;
            return t;
        case sAngle: // "<=" and ">="
            if (s[1] == '=') {
                t.code = *s == '<' ? Code::LessEqual : Code::GreaterEqual;
                s += 2;
            } else {
                t.code = kCharCode[static_cast<unsigned char>(*s)];
                ++s;
            }
            return t;
        case sSign: {
            // Two signs in a row are not allowed: '2*-3' must be '2*(-3)'.
            const Code sign = kCharCode[static_cast<unsigned char>(*s)];
            ++s;
            while (is(*s, cBlank))
                ++s;
            t.code = (*s == '+' || *s == '-') ? Code::Invalid : sign;
            return t;
        }
        case sZero:
            if (s[1] == 'x') {
                t = scanHex(s + 2);
                s = rareEnd_;
                return t;
            }
            [[fallthrough]];
        case sDigit: {
            std::int64_t v;
            if (const char* end = shortInteger(s, v)) {
                t.code = Code::Int;
                t.value = double(v);
                s = end;
                return t;
            }
            t = scanNumber(s);
            s = rareEnd_;
            return t;
        }
        case sPoint:
            t = scanNumber(s);
            s = rareEnd_;
            return t;
        case sDollar:
            t = scanHex(s + 1);
            s = rareEnd_;
            return t;
        case sName:
            t = scanName(s);
            s = rareEnd_;
            return t;
        default: // the position does not move
            t.code = Code::Invalid;
            return t;
        }
    }
}

inline Code Parser::scanOperator(const char*& s) {
    while (*s == ' ')
        ++s;
    const auto c = static_cast<unsigned char>(*s);
    if (kStart[c] == sSign) {
        // Two signs in a row make an invalid token ('2*-3' must be '2*(-3)'), which
        // comparison() finds when it reads the operand.
        ++s;
        while (is(*s, cBlank))
            ++s;
        return kCharCode[c];
    }
    if (c == ')') {
        ++s;
        return Code::Close;
    }
    if (c == static_cast<unsigned char>(kEndOfText)) return Code::End; // the position stays
    token_ = scan(s);
    return token_.code;
}

// A hexadecimal literal after its prefix. Only the last eight digits count: the value is
// 32-bit two's complement.
Token Parser::scanHex(const char* s) {
    const char* digits = s;
    std::uint32_t v = 0;
    for (; is(*s, cHex); ++s) {
        const char d = *s;
        v = (v << 4) | std::uint32_t(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
    }
    Token t{};
    t.code = s == digits ? Code::Invalid : Code::Hex;
    t.value = double(static_cast<std::int32_t>(v));
    rareEnd_ = s;
    return t;
}

// A name: the longest run of letters, "_", Cyrillic letters and digits.
Token Parser::scanName(const char* s) {
    const char* start = s;
    for (++s; is(*s, CharClass(cIdent | cDigit)); ++s) {
    }
    rareEnd_ = s;
    Token t{};
    const Name name = lookUp(start, s);
    switch (name) {
    case Name::Div:
        t.code = Code::Div;
        break;
    case Name::Mod:
        t.code = Code::Mod;
        break;
    case Name::And:
        t.code = Code::And;
        break;
    case Name::Or:
        t.code = Code::Or;
        break;
    case Name::Xor:
        t.code = Code::Xor;
        break;
    default:
        t.code = Code::Name;
        t.name = name;
        break;
    }
    return t;
}

// A number literal: digits, then "." and digits, then blanks, then "E" or "e" with an
// optional sign and at least one digit (blanks allowed around the sign).
Token Parser::scanNumber(const char* s) {
    Token t{};
    const char c = *s;
    const char* start = s;
    std::uint64_t m = 0;
    for (; is(*s, cDigit); ++s)
        m = m * 10 + std::uint64_t(*s - '0');
    int fractionDigits = 0;
    const bool point = *s == '.';
    bool real = point;
    if (point) {
        const char* fraction = ++s;
        for (; is(*s, cDigit); ++s)
            m = m * 10 + std::uint64_t(*s - '0');
        fractionDigits = int(s - fraction);
        if (c == '.' && fractionDigits == 0) { // a lone "."
            t.code = Code::Invalid;
            rareEnd_ = s;
            return t;
        }
    }
    const char* mantissaEnd = s;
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
            t.code = Code::Invalid;
            rareEnd_ = s;
            return t;
        }
        for (; is(*s, cDigit); ++s)
            DecimalBuilder::exponentDigit(exponent, *s);
        if (negative) exponent = -exponent;
    }
    t.code = real ? Code::Real : Code::Int;
    // Up to 19 digits fit the integer; past them, or with an inexact scaling, the digits
    // are read again the long way.
    const auto digits = (mantissaEnd - start) - (point ? 1 : 0);
    if (digits <= 19 && DecimalBuilder::exact(m, exponent - fractionDigits, t.value)) {
        t.outOfRange = false;
    } else {
        const auto value =
            decimalToReal(std::string_view(start, std::size_t(mantissaEnd - start)), exponent);
        t.outOfRange = !value;
        t.value = value.value_or(0.0);
    }
    rareEnd_ = s;
    return t;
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
    if (!compute(f, x, y, out)) return false;
    leave();
    next();
    return true;
}

Number Parser::apply(Code op, double a, double b) {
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
    default: // Div, Mod
        return whole(op, a, b);
    }
}

// "div" and "mod": both operands to the nearest 64-bit integer (ties to even), the
// quotient truncated toward zero, the remainder with the sign of the dividend.
Number Parser::whole(Code op, double a, double b) {
    std::int64_t x, y;
    if (!toInt64(a, x) || !toInt64(b, y) || y == 0) return Number::failed(Failure::Calculation);
    if (y == -1) // the one quotient that leaves the 64-bit range
        return Number::of(op == Code::Div ? -double(x) : 0.0);
    return Number::of(double(op == Code::Div ? x / y : x % y));
}

// x^y: whole exponents (in 32 bits) by repeated squaring, others as e^(y·ln x).
Number Parser::power(double x, double y) {
    constexpr Number failed = Number::failed(Failure::Calculation);
    std::int64_t whole;
    if (!toInt64(y, whole)) return failed;
    const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
    if (double(n) == y) {
        std::uint32_t m = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
        double base = x;
        if (n < 0) {
            if (x == 0.0) return failed;
            base = 1.0 / x;
            if (!std::isfinite(base)) return failed;
        }
        double result = 1.0;
        while (m != 0) {
            if (m & 1u) result *= base;
            m >>= 1;
            if (m != 0) base *= base;
        }
        return checked(result);
    }
    if (x == 0.0 && y > 0.0) return Number::of(0.0);
    // The logarithm of a negative base is invalid, of 0 a division by zero.
    if (x <= 0.0) return failed;
    return checked(std::pow(x, y));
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
    // The defining formulas of several functions cancel or overflow in their intermediate
    // steps where the true value is an ordinary number (1 - x² near 1, e^x near the top,
    // x² for huge x); the library's forms compute the same values without that loss and
    // fail only where the value itself is undefined or beyond the double range.
    case Name::Arccos: // atan2(√(1 − x²), x): NaN, a failure, beyond ±1
        v = std::acos(x) / k;
        break;
    case Name::Arcsin: // atan2(x, √(1 − x²))
        v = std::asin(x) / k;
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
    case Name::Ch: // (w + 1/w) / 2 with w = e^x
        v = std::cosh(x);
        break;
    case Name::Sh: // (w − 1/w) / 2
        v = std::sinh(x);
        break;
    case Name::Th: // (w − 1) / (w + 1) with w = e^(2x)
        v = std::tanh(x);
        break;
    case Name::Cth: // (w + 1) / (w − 1): 1 / th, which fails at 0
        v = 1.0 / std::tanh(x);
        break;
    case Name::Arcch: // ln(x + √(x² − 1)): NaN, a failure, below 1
        v = std::acosh(x);
        break;
    case Name::Arcsh: // ln(x + √(x² + 1))
        v = std::asinh(x);
        break;
    case Name::Arcth: // ln((1 + x) / (1 − x)) / 2: ±infinity at ±1, NaN beyond
        v = std::atanh(x);
        break;
    case Name::Arccth: {
        // ln((x + 1) / (x − 1)) / 2 = ln(1 + 2 / (|x| − 1)) / 2 with the sign of x; |x| − 1
        // is exact near 1, where 1/x would lose the digits that count. An infinity at ±1
        // and a NaN inside (−1, 1) are the failures.
        const double r = 0.5 * std::log1p(2.0 / (std::fabs(x) - 1.0));
        v = x < 0.0 ? -r : r;
        break;
    }
    case Name::Log: { // log(b, x)
        // The logarithm of a base of 0 is already a division by zero: x / −infinity
        // would hide it as a finite −0.
        const double base = std::log2(x);
        if (!std::isfinite(base)) return fail(Failure::Calculation);
        v = std::log2(y) / base;
        break;
    }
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
        double q = 0.0;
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
        double q = 0.0;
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
