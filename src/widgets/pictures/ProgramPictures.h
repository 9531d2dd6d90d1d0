// The painters of the program's own pictures: the icon and the logo button's three states.
// They run at build time (fli-make-icons writes them as one sheet of raw pixels, which the
// program carries as a Qt resource), so the program paints no text before its first paint and the pictures
// are the same on every machine. Needs a QGuiApplication (the logo has text).
#pragma once

#include <QImage>
#include <QRect>

#include <array>

namespace fli {

// The sizes of the icon the program carries for its windows.
inline constexpr std::array<int, 5> kWindowIconSizes = {16, 24, 32, 48, 64};

// The program's icon painted at `size` x `size` pixels.
QImage paintProgramIcon(int size);

enum class LogoState { Normal, Hover, Pressed };

// The 140 x 69 logo in one of its three states.
QImage paintLogo(LogoState state);

// All of them in one sheet, so that the program reads one resource at start instead of
// eight (each has a cost of its own, beside the pixels): the logo's states one
// under another, the icon's window sizes in a column to their right, the rest transparent.
QImage paintPictureSheet();
// Where each picture lies in the sheet.
QRect logoRect(LogoState state);
QRect iconRect(int size);

} // namespace fli
