// The program's own icon and bitmaps, looked up by resource name (ASCII letters compare
// without case). They are painted once, on first use, so the pictures are the same on every
// machine and the repository holds no image files. Needs a QGuiApplication.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace fli {

// "ICON0": the program's icon. A name the program does not carry (such as "ASMA") gives a
// null icon; the window then uses its owner's.
QIcon loadIcon(std::string_view name);

// The program's icon painted at `size` x `size` pixels (for the desktop's icon theme).
QImage paintProgramIcon(int size);

// "BITMAP0", "BITMAP1", "BITMAP2": the 140 x 69 logo, normal, under the mouse and pressed.
// Unknown names give a null pixmap.
QPixmap loadBitmap(std::string_view name);

} // namespace fli
