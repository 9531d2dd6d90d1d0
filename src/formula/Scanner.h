// The formula language's scanner: reads one token at a time from a stored formula (a
// text that ends with kEndOfText). The tokens of the usual formulas (blanks, signs,
// brackets, short integers) are read inline from tables, where the parser's hot loop
// keeps the cursor in a register; the longer ones (hexadecimal and long or real literals,
// names) are read out of line, in Scanner.cpp.
#pragma once

#include "Evaluator.h"
#include "Names.h"

#include <array>
#include <cstdint>

namespace fli::formula::detail {

// ---- characters -----------------------------------------------------------------------

// cTail: a character that continues a number literal after its first digits.
// cForm: a character that, right after the digits of an integer, makes them part of
// another form: a bracket ('%1[', '%1(') or the "x" of a hexadecimal prefix ('0x1').
enum CharClass : std::uint8_t {
    cBlank = 1,
    cDigit = 2,
    cIdent = 4,
    cHex = 8,
    cTail = 16,
    cForm = 32,
    cSign = 64, // "+" or "-", which may stand before an operand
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
    t['+'] = t['-'] = cSign;
    return t;
}
inline constexpr std::array<std::uint8_t, 256> kClass = makeClasses();

inline bool is(char c, CharClass k) {
    return kClass[static_cast<unsigned char>(c)] & k;
}

// ---- tokens ---------------------------------------------------------------------------

// One code per token: the kind, and for delimiters and operators which one. The parser
// gives each operator its binding level by name, so the order here does not change the
// language; the logical word operators stand together only to be told apart at once.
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
    // operators written with signs
    Equal,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    // the word operators
    Div,
    Mod,
    And,
    Or,
    Xor,
};

// Value-initialised (Token{}) it is the end, with no name, in range, of value 0; the
// pass's own current token starts uninitialised, as every path writes it before use.
struct Token {
    Code code;
    Name name;       // of a Name token
    bool outOfRange; // a number literal beyond the double range
    double value;    // number and hexadecimal literals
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

// Moves `s` past the "+", "-", "*", "/" or "^" at it and the blanks after it. Two signs in
// a row are not allowed, whether the first is an operator or stands before an operand:
// '2*-3' must be '2*(-3)' and '--3' must be '-(-3)'. True when another "+" or "-" follows.
inline bool skipSign(const char*& s) {
    for (;;) { // one test for the usual case, neither a blank nor a sign
        const std::uint8_t k = kClass[static_cast<unsigned char>(*++s)];
        if (!(k & (cBlank | cSign))) return false;
        if (k & cSign) return true;
    }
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
inline constexpr std::array<std::uint8_t, 256> kStart = makeStarts();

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
inline constexpr std::array<Code, 256> kCharCode = makeCharCodes();

// ---- the scanner ----------------------------------------------------------------------

class Scanner {
public:
    explicit Scanner(const char* text) : begin_(text), cursor_(text) {}

    // Reads the token at the cursor into the current token.
    void next() { token_ = scan(cursor_); }
    const Token& token() const { return token_; }
    bool at(Code c) const { return token_.code == c; }
    // The number of characters before the next unread one.
    int position() const { return static_cast<int>(cursor_ - begin_); }

    // The parser's hot loop reads with its own copy of the cursor, which stays in a
    // register there, and keeps only the code of its look-ahead token (scanOperator). It
    // takes the cursor here and hands it back, with that code, before anything else reads.
    const char* cursor() const { return cursor_; }
    void moveTo(const char* s) { cursor_ = s; }
    void resume(const char* s, Code current) {
        cursor_ = s;
        token_.code = current;
    }

    // The token after an operand, read at `s` as scan() reads it, with the usual
    // operators (and the end) tried first. Only the code is returned; a token that
    // carries more (a number, a name) is also left complete as the current token.
    [[gnu::always_inline]] Code scanOperator(const char*& s);

private:
    // Reads the token at `s` and moves `s` past it. Inlined into the parser's hot loop,
    // where the cursor and the token stay in registers.
    [[gnu::always_inline]] Token scan(const char*& s);
    // An operator sign, or Invalid when another sign follows it (skipSign).
    static Code sign(const char*& s) {
        const Code code = kCharCode[static_cast<unsigned char>(*s)];
        return skipSign(s) ? Code::Invalid : code;
    }
    // The longer tokens: each reads from `s` and leaves the end in rareEnd_.
    [[gnu::noinline]] Token scanHex(const char* s);
    [[gnu::noinline]] Token scanName(const char* s);
    [[gnu::noinline]] Token scanNumber(const char* s);

    const char* const begin_;
    const char* cursor_; // the next unread character
    Token token_;
    const char* rareEnd_; // where the last long token ended
};

// Reads the token at `s`. The stored text ends with kEndOfText, which no rule below
// steps over, so the scan never leaves the text.
inline Token Scanner::scan(const char*& s) {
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
        case sSign:
            t.code = sign(s);
            return t;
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

inline Code Scanner::scanOperator(const char*& s) {
    while (*s == ' ')
        ++s;
    const auto c = static_cast<unsigned char>(*s);
    if (kStart[c] == sSign) return sign(s);
    if (c == ')') {
        ++s;
        return Code::Close;
    }
    if (c == static_cast<unsigned char>(kEndOfText)) return Code::End; // the position stays
    token_ = scan(s);
    return token_.code;
}

} // namespace fli::formula::detail
