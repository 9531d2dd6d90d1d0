// The painters of the program's own pictures: the icon and the logo button's three states.
// They run at build time (fli-make-icons writes them as one sheet of raw pixels, which the
// program carries as a Qt resource), so the program paints no text before its first paint and the
// pictures are the same on every machine. Needs a QGuiApplication (the logo has text).
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace fli {

// The sizes of the icon the program carries for its windows, in logical pixels.
inline constexpr std::array<int, 5> kWindowIconSizes = {16, 24, 32, 48, 64};

// The scales the program carries its pictures at: 1, and 2 for a screen at 200 %. Each
// scale has a sheet of its own, so that a program reads only the pictures of its scale.
inline constexpr std::array<int, 2> kPictureScales = {1, 2};

// The scale whose pictures suit a screen at `devicePixelRatio`: 2 above 1, since a
// picture made smaller stays sharper than one made larger.
constexpr int pictureScale(double devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}

// The program's icon painted at `size` x `size` pixels.
QImage paintProgramIcon(int size);

enum class LogoState { Normal, Hover, Pressed };

// The logo's words: the program's name and what it is, in the person's language. The
// Russian originals stand here for the catalogues.
struct LogoWords {
    QString name;
    QString subtitle;
};
inline constexpr const char* kLogoName = QT_TRANSLATE_NOOP("Logo", "ФЛИ-2011");
inline constexpr const char* kLogoSubtitle = QT_TRANSLATE_NOOP("Logo", "калькулятор вкладов");
// The Russian originals.
LogoWords sourceLogoWords();

// The 140 x 69 logo in one of its three states, with `words` on it, drawn at `scale`:
// 280 x 138 pixels at 2, the same picture with twice the detail.
QImage paintLogo(LogoState state, const LogoWords& words, int scale = 1);

// All of them at `scale` in one sheet, so that the program reads one resource at start
// instead of many (each has a cost of its own, beside the pixels): the icon's window sizes
// in a column on the left, then for each of `logos` a column of the logo's states one
// under another, the rest transparent.
QImage paintPictureSheet(const std::vector<LogoWords>& logos, int scale = 1);
// Where each picture lies in the sheet at `scale`, in its pixels: the logo in `state` with
// the words `logo` of them, the icon of `size` logical pixels.
QRect logoRect(LogoState state, int logo, int scale = 1);
QRect iconRect(int size, int scale = 1);

} // namespace fli
