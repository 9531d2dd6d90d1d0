// Paints the program's pictures at build time:
//   fli-make-icons OUTDIR  ->  OUTDIR/hicolor/<n>x<n>/apps/APPID.png, the icon for the
//                              desktop's icon theme, one PNG per size, for installing;
//                              OUTDIR/pictures/pictures.argb, the icon sizes of the program's
//                              windows and the logo's three states in one sheet of raw
//                              pixels, for the program's own resource, with the logo
//                              once in every language the program speaks, and the same
//                              at twice the pixels in OUTDIR/pictures/pictures@2x.argb;
//                              OUTDIR/pictures/logo-words.txt, the words on each of those
//                              logos, in the sheet's order, by which the program finds the
//                              logo of its language.
#include "ProgramIdentity.h"
#include "app/language/Language.h"
#include "widgets/core/VisualElement.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

bool save(const QImage& image, const QString& dir, const QString& file) {
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + file, "PNG");
}

bool saveBytes(const QByteArray& bytes, const QString& dir, const QString& file) {
    if (!QDir().mkpath(dir)) return false;
    QSaveFile out(dir + QLatin1Char('/') + file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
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
    return saveBytes(bytes, dir, file);
}

// The logo's words in Russian, then in each catalogue's language.
std::vector<fli::LogoWords> logoWords() {
    std::vector<fli::LogoWords> words{fli::sourceLogoWords()};
    for (const fli::Language language : {fli::Language::Ukrainian, fli::Language::English}) {
        const std::unique_ptr<QTranslator> catalogue = fli::programCatalogue(language);
        fli::LogoWords w = fli::sourceLogoWords();
        if (catalogue) {
            const QString name = catalogue->translate("Logo", fli::kLogoName);
            const QString subtitle = catalogue->translate("Logo", fli::kLogoSubtitle);
            if (!name.isEmpty()) w.name = name;
            if (!subtitle.isEmpty()) w.subtitle = subtitle;
        }
        words.push_back(w);
    }
    return words;
}

// One line a logo: its name, a tab, its subtitle (UTF-8).
QByteArray wordsText(const std::vector<fli::LogoWords>& words) {
    QByteArray text;
    for (const fli::LogoWords& w : words)
        text += (w.name + QLatin1Char('\t') + w.subtitle + QLatin1Char('\n')).toUtf8();
    return text;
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
    const std::vector<fli::LogoWords> words = logoWords();
    const QString pictures = out + QStringLiteral("/pictures");
    for (int scale : fli::kPictureScales) {
        const QString file = scale == 1 ? QStringLiteral("pictures.argb")
                                        : QStringLiteral("pictures@%1x.argb").arg(scale);
        if (!saveRawSheet(fli::paintPictureSheet(words, scale), pictures, file)) return 1;
    }
    return saveBytes(wordsText(words), pictures, QStringLiteral("logo-words.txt")) ? 0 : 1;
}
