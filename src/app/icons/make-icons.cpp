// Paints the program's pictures at build time:
//   fli-make-icons OUTDIR  ->  OUTDIR/hicolor/<n>x<n>/apps/APPID.png, the icon for the
//                              desktop's icon theme, one PNG per size, for installing;
//                              OUTDIR/pictures/pictures.argb, the icon sizes of the program's
//                              windows and the logo's three states in one sheet of raw
//                              pixels, for the program's own resource.
#include "ProgramIdentity.h"
#include "widgets/core/VisualElement.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& dir, const QString& file) {
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + file, "PNG");
}

// The pictures the program reads at every start, as the painted pixels themselves: the
// sheet's width and height, then its rows of premultiplied 32-bit ARGB words, all in this
// machine's byte order, which is the program's (it is built on it). The program takes them
// straight from its resource, with nothing to decode: decoding a PNG, even one of stored
// blocks, cost more than all the rest of reading the pictures.
bool saveRawSheet(const QImage& picture, const QString& dir, const QString& file) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), 4 * image.width());
    if (!QDir().mkpath(dir)) return false;
    QSaveFile out(dir + QLatin1Char('/') + file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fli-make-icons OUTDIR\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder, which a build outside a desktop session has not, and says
    // so in the build's output: a private one serves this run.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);
    // The logo's text in the fonts the program's windows use.
    fli::installFontSubstitutions();
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (!save(fli::paintProgramIcon(size),
                  QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size),
                  QStringLiteral(FLI_APP_ID ".png")))
            return 1;
    }
    return saveRawSheet(fli::paintPictureSheet(), out + QStringLiteral("/pictures"),
                        QStringLiteral("pictures.argb"))
               ? 0
               : 1;
}
