// Fonts and colours as the schemes give them to visual elements.
#pragma once

#include "Cp1251.h"

#include <cstdint>
#include <string>

namespace fli {

// A 24-bit colour with red in the low byte (0x0000FF is red), or a system colour.
using Color = std::uint32_t;

// System colours are looked up when drawing; they carry the high byte 0xFF.
constexpr Color kSystemColor = 0xFF000000u;
constexpr Color clBtnFace = kSystemColor | 15u;
constexpr Color clWindow = kSystemColor | 5u;
constexpr Color clMenu = kSystemColor | 4u;
constexpr Color clHighlight = kSystemColor | 13u;
constexpr Color clHighlightText = kSystemColor | 14u;
constexpr Color cl3DDkShadow = kSystemColor | 21u;
constexpr Color clBlack = 0x000000u;
constexpr Color clWhite = 0xFFFFFFu;

constexpr Color rgb(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr bool isSystemColor(Color c) {
    return (c & kSystemColor) == kSystemColor;
}

enum FontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFontRec {
    Cp1251Text name{"MS Sans Serif"};
    int size = 8;           // points
    std::uint8_t style = 0; // FontStyle bits
    Color color = clBlack;
    std::uint8_t charset = 1; // 1 default, 204 Cyrillic
};

// The pixel height of a font, (points * dpi + 36) div 72: the size of the negative
// character height a font record asks for, as a positive number of pixels. The program
// always lays out at 96 dots per inch.
constexpr int fontPixelHeight(int points, int dpi = 96) {
    return (points * dpi + 36) / 72;
}

} // namespace fli
