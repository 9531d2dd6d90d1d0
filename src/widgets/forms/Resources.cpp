#include "Resources.h"

#include "runtime/Cp1251.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace fli {

namespace {

// The sheet of the scale in use, read on first use and kept: QImage needs no platform
// resources, so it may outlive the application object.
struct Pictures {
    int scale = pictureScale(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    std::array<QImage, kWindowIconSizes.size()> icon; // each `scale` times its logical size
    QImage sheet;
    // The words on each of the sheet's logos, "name<TAB>subtitle", in the sheet's order.
    QStringList logoWords;
    Pictures() {
        // The sheet's width and height, then its premultiplied ARGB rows, as fli-make-icons
        // wrote them, stored uncompressed: the pixels are read where they lie, and each
        // picture copied out of them. The other scale's sheet is never touched.
        const QResource resource(scale == 1 ? QStringLiteral(":/pictures/pictures.argb")
                                            : QStringLiteral(":/pictures/pictures@2x.argb"));
        const uchar* bytes = resource.data();
        std::uint32_t size[2] = {0, 0};
        if (bytes && resource.size() >= qint64(sizeof size)) std::memcpy(size, bytes, sizeof size);
        const qint64 rowBytes = 4 * qint64(size[0]);
        if (resource.compressionAlgorithm() != QResource::NoCompression ||
            resource.size() != qint64(sizeof size) + rowBytes * size[1])
            return; // not the sheet this program was built with: no pictures
        sheet = QImage(bytes + sizeof size, int(size[0]), int(size[1]), rowBytes,
                       QImage::Format_ARGB32_Premultiplied);
        for (std::size_t i = 0; i < icon.size(); ++i)
            icon[i] = sheet.copy(iconRect(kWindowIconSizes[i], scale));
        const QResource words(QStringLiteral(":/pictures/logo-words.txt"));
        if (words.data() && words.compressionAlgorithm() == QResource::NoCompression)
            logoWords = QString::fromUtf8(reinterpret_cast<const char*>(words.data()),
                                          qsizetype(words.size()))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The logo whose words are the person's language's, else the first (Russian) one.
    QImage logo(const Runtime& runtime, LogoState state) const {
        const QString wanted = toQString(runtime.localText("Logo", kLogoName)) + QLatin1Char('\t') +
                               toQString(runtime.localText("Logo", kLogoSubtitle));
        const int found = int(logoWords.indexOf(wanted));
        if (sheet.isNull()) return {};
        QImage image = sheet.copy(logoRect(state, std::max(found, 0), scale));
        image.setDevicePixelRatio(scale);
        return image;
    }
};

const Pictures& pictures() {
    static const Pictures all;
    return all;
}

} // namespace

QIcon loadIcon(std::string_view name) {
    if (asciiLower(name) != "icon0") return {};
    // Each picture by its size in pixels, as an icon chooses among them for the size and
    // the scale it is drawn at.
    QIcon icon;
    for (const QImage& image : pictures().icon)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QPixmap loadBitmap(const Runtime& runtime, std::string_view name) {
    const std::string key = asciiLower(name);
    if (key == "bitmap0") return QPixmap::fromImage(pictures().logo(runtime, LogoState::Normal));
    if (key == "bitmap1") return QPixmap::fromImage(pictures().logo(runtime, LogoState::Hover));
    if (key == "bitmap2") return QPixmap::fromImage(pictures().logo(runtime, LogoState::Pressed));
    return {};
}

} // namespace fli
