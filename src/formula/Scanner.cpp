#include "Scanner.h"

#include "DecimalBuilder.h"

#include <cstring>

namespace fli::formula::detail {

namespace {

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
