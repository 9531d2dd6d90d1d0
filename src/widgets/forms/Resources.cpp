#include "Resources.h"

#include "runtime/Cp1251.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QImage>
#include <QImageReader>

#include <array>
#include <string>

namespace fli {

namespace {

// Decoded on first use and kept: QImage needs no platform resources, so it may outlive
// the application object.
struct Pictures {
    std::array<QImage, kWindowIconSizes.size()> icon;
    std::array<QImage, 3> logo;
    Pictures() {
        // Read as the PNG it is: left to find out the format, the reader would first load
        // every image format plug-in there is and ask each of them.
        QImageReader reader(QStringLiteral(":/pictures/pictures.png"), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage sheet = reader.read();
        for (std::size_t i = 0; i < icon.size(); ++i)
            icon[i] = sheet.copy(iconRect(kWindowIconSizes[i]));
        for (std::size_t i = 0; i < logo.size(); ++i)
            logo[i] = sheet.copy(logoRect(LogoState(i)));
    }
};

const Pictures& pictures() {
    static const Pictures all;
    return all;
}

} // namespace

QIcon loadIcon(std::string_view name) {
    if (asciiLower(name) != "icon0") return {};
    QIcon icon;
    for (const QImage& image : pictures().icon)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QPixmap loadBitmap(std::string_view name) {
    const std::string key = asciiLower(name);
    const auto& logo = pictures().logo;
    if (key == "bitmap0") return QPixmap::fromImage(logo[0]);
    if (key == "bitmap1") return QPixmap::fromImage(logo[1]);
    if (key == "bitmap2") return QPixmap::fromImage(logo[2]);
    return {};
}

} // namespace fli
