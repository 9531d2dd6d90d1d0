// Windows-1251, the single-byte code page of every text inside the program.
#pragma once

#include <string>
#include <string_view>

namespace fli {

// The Unicode code point of a Windows-1251 byte (0 for the one unassigned byte, 0x98).
char32_t cp1251ToUnicode(unsigned char byte);
// The Windows-1251 byte of a code point, or '?' when the code page has none.
char unicodeToCp1251(char32_t codePoint);

std::string cp1251ToUtf8(std::string_view text);
// Malformed UTF-8 sequences and characters without a Windows-1251 code become '?'.
std::string utf8ToCp1251(std::string_view text);

// Lower-cases the ASCII letters only (names compare this way).
std::string asciiLower(std::string_view text);

} // namespace fli
