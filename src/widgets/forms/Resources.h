// The program's own icon and bitmaps, looked up by resource name (ASCII letters compare
// without case). They are painted at build time (fli-make-icons) and carried as a Qt
// resource of raw pixels, read once on first use. Needs a QGuiApplication.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace fli {

class Runtime;

// The pictures are those of the scale of the screens (pictureScale): at 200 % the icon's
// sizes are twice as many pixels, and the logo is a picture of twice the pixels with a
// device pixel ratio of 2.
//
// "ICON0": the program's icon. A name the program does not carry (such as "ASMA") gives a
// null icon; the window then uses its owner's.
QIcon loadIcon(std::string_view name);

// "BITMAP0", "BITMAP1", "BITMAP2": the 140 x 69 logo, normal, under the mouse and pressed.
// Unknown names give a null pixmap.
QPixmap loadBitmap(const Runtime& runtime, std::string_view name);

} // namespace fli
