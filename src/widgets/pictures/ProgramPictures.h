// The painters of the program's own pictures: the icon and the logo button's three states.
// They run at build time (fli-make-icons writes their PNGs, which the program carries as a
// Qt resource), so the program paints no text before its first paint and the pictures are
// the same on every machine. Needs a QGuiApplication (the logo has text).
#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace fli {

// The sizes of the icon the program carries for its windows.
inline constexpr std::array<int, 5> kWindowIconSizes = {16, 24, 32, 48, 64};

// The program's icon painted at `size` x `size` pixels.
QImage paintProgramIcon(int size);

enum class LogoState { Normal, Hover, Pressed };

// The 140 x 69 logo in one of its three states.
QImage paintLogo(LogoState state);

// The names of their PNG files, which the program's resource keeps under ":/pictures/":
// "icon0-16.png" for the icon's 16-pixel size, "bitmap0.png" to "bitmap2.png" for the logo
// (the bitmap resource names the scheme asks for).
QString iconFileName(int size);
QString logoFileName(LogoState state);

} // namespace fli
