#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

using namespace fli;

// The program's text and UTF-8 do not mix: neither becomes the other without a
// conversion, and only an ASCII literal, the same in both, is taken as it stands.
template <class To, class From> constexpr bool assignable = requires(To& to, From from) {
    to = from;
};
template <class A, class B> constexpr bool comparable = requires(const A& a, const B& b) {
    a == b;
};
static_assert(!std::is_convertible_v<std::string, Cp1251Text>);
static_assert(!std::is_convertible_v<std::string_view, Cp1251Text>);
static_assert(!std::is_convertible_v<const char*, Cp1251Text>);
static_assert(!std::is_convertible_v<Cp1251Text, std::string>);
static_assert(!std::is_convertible_v<Cp1251Text, std::string_view>);
static_assert(!assignable<Cp1251Text, std::string>);
static_assert(!assignable<std::string, Cp1251Text>);
static_assert(!comparable<Cp1251Text, std::string>);
static_assert(std::is_convertible_v<AsciiLiteral, Cp1251Text>);

TEST(Cp1251, EveryAssignedByteSurvivesTheTripThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue; // the one byte without a character
        const std::string byte(1, char(b));
        SCOPED_TRACE(b);
        EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(Cp1251Text::fromBytes(byte))).bytes(), byte);
    }
}

TEST(Cp1251, ProgramTextsMapToTheirBytes) {
    EXPECT_EQ(utf8ToCp1251("€").bytes(), "\x88");
    EXPECT_EQ(utf8ToCp1251("Руб.").bytes(), "\xD0\xF3\xE1.");
    EXPECT_EQ(utf8ToCp1251("Ёё").bytes(), "\xA8\xB8");
    EXPECT_EQ(cp1251ToUtf8(Cp1251Text::fromBytes("\xC3\xF0\xE8\xE2.")), "Грив.");
}

struct BadCase {
    const char* name;
    std::string utf8;
    std::string expected;
};

TEST(Cp1251, CharactersWithoutACodeAndMalformedInputBecomeQuestionMarks) {
    const BadCase cases[] = {
        {"CJK character", "a中b", "a?b"},
        {"four-byte character", "\xF0\x9F\x98\x80", "?"},
        {"lone continuation byte", "\x80z", "?z"},
        {"truncated sequence at the end", "z\xD0", "z?"},
        {"sequence broken by ASCII",
         "\xD0"
         "A",
         "?A"},
        // An over-long form must not smuggle in an ASCII character such as '/' or NUL.
        {"over-long slash", "\xC0\xAF", "??"},
        {"over-long NUL", std::string("\xC0\x80", 2), "??"},
        {"over-long three-byte A", "\xE0\x81\x81", "???"},
        {"surrogate half", "\xED\xA0\x80", "???"},
        // Each limit from both sides: one "?" for a code that has no letter here, one per
        // byte for a malformed form.
        {"shortest two-byte form", "\xC2\x80", "?"},
        {"shortest three-byte form", "\xE0\xA0\x80", "?"},
        {"over-long four-byte form", "\xF0\x8F\xBF\xBF", "????"},
        {"shortest four-byte form", "\xF0\x90\x80\x80", "?"},
        {"last code before the surrogates", "\xED\x9F\xBF", "?"},
        {"last surrogate half", "\xED\xBF\xBF", "???"},
        {"first code after the surrogates", "\xEE\x80\x80", "?"},
        {"last code of Unicode", "\xF4\x8F\xBF\xBF", "?"},
        {"first value beyond Unicode", "\xF4\x90\x80\x80", "????"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToCp1251(c.utf8).bytes(), c.expected);
    }
}

TEST(Cp1251, AsciiLowerFoldsOnlyAsciiLetters) {
    EXPECT_EQ(asciiLower("Str_AZaz09"), "str_azaz09");
    EXPECT_EQ(asciiLower("@[`{"), "@[`{"); // the neighbours of A..Z and a..z
    // Cyrillic capitals (0xC0..0xDF) and Ё stay as they are.
    EXPECT_EQ(asciiLower("\xC1\xA8"), "\xC1\xA8");
}
