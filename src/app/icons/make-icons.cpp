// Paints the program's pictures at build time:
//   fli-make-icons OUTDIR  ->  OUTDIR/hicolor/<n>x<n>/apps/APPID.png, the icon for the
//                              desktop's icon theme, one PNG per size, for installing;
//                              OUTDIR/pictures/pictures.png, the icon sizes of the program's
//                              windows and the logo's three states in one sheet, for the
//                              program's own resource.
#include "app/AppId.h"
#include "widgets/core/VisualElement.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& dir, const QString& file) {
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + file, "PNG");
}

void appendBigEndian(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= std::uint8_t(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    appendBigEndian(png, std::uint32_t(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png += typed;
    appendBigEndian(png, crc32(typed));
}

// The pictures the program decodes at every start, as PNG that decodes the fastest: 8-bit
// RGBA rows without a filter, in stored (uncompressed) deflate blocks. A few tens of
// kilobytes in the program; decoding them is then little more than a copy (Qt's own writer
// filters and compresses, which costs three times as much to undo).
bool saveUncompressed(const QImage& picture, const QString& dir, const QString& file) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.append('\0'); // filter type: none
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            rows.append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
            rows.append(char(qAlpha(p)));
        }
    }
    QByteArray zlib("\x78\x01", 2); // deflate, 32 KiB window, no dictionary
    std::uint32_t a = 1, b = 0;     // Adler-32 of the rows
    qsizetype pos = 0;
    do {
        const auto n = std::uint16_t(std::min<qsizetype>(rows.size() - pos, 65535));
        const bool last = pos + n == rows.size();
        zlib.append(char(last ? 1 : 0)); // a stored block, the last one or not
        zlib.append(char(n & 0xFF)).append(char(n >> 8));
        zlib.append(char(~n & 0xFF)).append(char((~n >> 8) & 0xFF));
        zlib.append(rows.constData() + pos, n);
        pos += n;
    } while (pos < rows.size());
    for (const char c : rows) {
        a = (a + std::uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    appendBigEndian(zlib, (b << 16) | a);

    QByteArray header;
    appendBigEndian(header, std::uint32_t(image.width()));
    appendBigEndian(header, std::uint32_t(image.height()));
    header.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", {});

    if (!QDir().mkpath(dir)) return false;
    QSaveFile out(dir + QLatin1Char('/') + file);
    return out.open(QIODevice::WriteOnly) && out.write(png) == png.size() && out.commit();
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
        if (!save(fli::paintProgramIcon(size), QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size),
                  QStringLiteral(FLI_APP_ID ".png")))
            return 1;
    }
    return saveUncompressed(fli::paintPictureSheet(), out + QStringLiteral("/pictures"),
                            QStringLiteral("pictures.png"))
               ? 0
               : 1;
}
