#include "Scanner.h"

#include "DecimalBuilder.h"

#include <cstring>

namespace fli::formula::detail {

namespace {

// The words a name can be, each with its token: the word operators as operator codes,
// the constants and functions as Name tokens. Their letters are lower case.
struct Word {
    const char* text;
    Code code;
    Name name = Name::Unknown;
};

constexpr Word kWords[] = {
    {"div", Code::Div},
    {"mod", Code::Mod},
    {"and", Code::And},
    {"or", Code::Or},
    {"xor", Code::Xor},
    {"pi", Code::Name, Name::Pi},
    {"e", Code::Name, Name::E},
    {"cos", Code::Name, Name::Cos},
    {"sin", Code::Name, Name::Sin},
    {"tg", Code::Name, Name::Tg},
    {"ctg", Code::Name, Name::Ctg},
    {"arccos", Code::Name, Name::Arccos},
    {"arcsin", Code::Name, Name::Arcsin},
    {"arctg", Code::Name, Name::Arctg},
    {"arcctg", Code::Name, Name::Arcctg},
    {"atan", Code::Name, Name::Atan},
    {"ch", Code::Name, Name::Ch},
    {"sh", Code::Name, Name::Sh},
    {"th", Code::Name, Name::Th},
    {"cth", Code::Name, Name::Cth},
    {"arcch", Code::Name, Name::Arcch},
    {"arcsh", Code::Name, Name::Arcsh},
    {"arcth", Code::Name, Name::Arcth},
    {"arccth", Code::Name, Name::Arccth},
    {"log", Code::Name, Name::Log},
    {"lg", Code::Name, Name::Lg},
    {"ln", Code::Name, Name::Ln},
    {"exp", Code::Name, Name::Exp},
    {"sqr", Code::Name, Name::Sqr},
    {"sqrt", Code::Name, Name::Sqrt},
    {"abs", Code::Name, Name::Abs},
    {"sign", Code::Name, Name::Sign},
    {"round", Code::Name, Name::Round},
    {"frac", Code::Name, Name::Frac},
    {"trunc", Code::Name, Name::Trunc},
    {"min", Code::Name, Name::Min},
    {"max", Code::Name, Name::Max},
};

// The token of a name. Names compare with their ASCII letters lower-cased; Cyrillic
// letters stay as they are. Any other name is a Name token of Name::Unknown.
Token lookUp(const char* begin, const char* end) {
    constexpr std::size_t kLongest = 6;
    Token t{};
    t.code = Code::Name;
    const auto length = static_cast<std::size_t>(end - begin);
    if (length > kLongest) return t;
    char lower[kLongest + 1];
    for (std::size_t i = 0; i < length; ++i) {
        char c = begin[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    lower[length] = '\0';
    for (const Word& w : kWords)
        if (std::strcmp(w.text, lower) == 0) {
            t.code = w.code;
            t.name = w.name;
            break;
        }
    return t;
}

} // namespace

// A hexadecimal literal after its prefix. Only the last eight digits count: the value is
// 32-bit two's complement.
Token Scanner::scanHex(const char* s) {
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
Token Scanner::scanName(const char* s) {
    const char* start = s;
    for (++s; is(*s, CharClass(cIdent | cDigit)); ++s) {
    }
    rareEnd_ = s;
    return lookUp(start, s);
}

// A number literal: digits, then "." and digits, then blanks, then "E" or "e" with an
// optional sign and at least one digit (blanks allowed around the sign).
Token Scanner::scanNumber(const char* s) {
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

} // namespace fli::formula::detail
