// Windows-1251, the single-byte code page of every text inside the program, and the type
// that carries such a text. A Cp1251Text is made only by converting UTF-8, by taking bytes
// that already are in the code page (a TData String, a table cell), or from an ASCII
// literal, which reads the same in both; it leaves only as UTF-8 or as those bytes. Mixed
// with a UTF-8 std::string, it does not compile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace fli {

namespace detail {
// Called only where a literal given as ASCII holds another character: the compiler
// names it in its error, since it is not constexpr.
void literalIsNotAscii();
} // namespace detail

// A string literal of ASCII characters only, checked while compiling: a Cyrillic
// literal is UTF-8 in the source and must be converted.
class AsciiLiteral {
public:
    template <std::size_t N> consteval AsciiLiteral(const char (&text)[N]) : text_(text, N - 1) {
        for (const char c : text_)
            if (static_cast<unsigned char>(c) >= 0x80) detail::literalIsNotAscii();
    }
    constexpr std::string_view view() const { return text_; }

private:
    std::string_view text_;
};

class Cp1251Text {
public:
    Cp1251Text() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): ASCII reads the same in both.
    Cp1251Text(AsciiLiteral ascii) : bytes_(ascii.view()) {}

    // Bytes that already are Windows-1251: a TData String, a table cell, a Windows-1251
    // byte that a catalogue gave.
    static Cp1251Text fromBytes(std::string bytes) {
        Cp1251Text text;
        text.bytes_ = std::move(bytes);
        return text;
    }

    // A whole number's decimal digits, ASCII.
    static Cp1251Text number(long long value) { return fromBytes(std::to_string(value)); }

    const std::string& bytes() const& { return bytes_; }
    std::string bytes() && { return std::move(bytes_); }
    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }
    char back() const { return bytes_.back(); }

    Cp1251Text& operator=(AsciiLiteral ascii) {
        bytes_ = ascii.view();
        return *this;
    }
    Cp1251Text& operator+=(const Cp1251Text& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    Cp1251Text& operator+=(AsciiLiteral more) {
        bytes_ += more.view();
        return *this;
    }
    friend Cp1251Text operator+(Cp1251Text a, const Cp1251Text& b) { return a += b; }
    friend Cp1251Text operator+(Cp1251Text a, AsciiLiteral b) { return a += b; }
    friend Cp1251Text operator+(AsciiLiteral a, const Cp1251Text& b) { return Cp1251Text(a) += b; }
    friend bool operator==(const Cp1251Text&, const Cp1251Text&) = default;

private:
    std::string bytes_;
};

// The Unicode code point of a Windows-1251 byte (0 for the one unassigned byte, 0x98).
char32_t cp1251ToUnicode(unsigned char byte);
// The Windows-1251 byte of a code point, or '?' when the code page has none.
char unicodeToCp1251(char32_t codePoint);

std::string cp1251ToUtf8(const Cp1251Text& text);
// The same for bytes that are Windows-1251 by definition: a TData String, a table cell.
std::string cp1251BytesToUtf8(std::string_view bytes);
// Malformed UTF-8 sequences and characters without a Windows-1251 code become '?'.
Cp1251Text utf8ToCp1251(std::string_view text);

// Lower-cases the ASCII letters only (names compare this way).
std::string asciiLower(std::string_view text);

} // namespace fli
