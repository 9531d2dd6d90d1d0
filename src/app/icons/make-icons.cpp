// Paints the program's pictures at build time:
//   fli-make-icons OUTDIR  ->  OUTDIR/hicolor/<n>x<n>/apps/APPID.png, the icon for the
//                              desktop's icon theme, one PNG per size, for installing;
//                              OUTDIR/pictures/*.png, the icon sizes of the program's windows
//                              and the logo's three states, for the program's own resource.
#include "app/AppId.h"
#include "widgets/core/VisualElement.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& dir, const QString& file) {
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + file, "PNG", 100);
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
    const QString pictures = out + QStringLiteral("/pictures");
    for (int size : fli::kWindowIconSizes)
        if (!save(fli::paintProgramIcon(size), pictures, fli::iconFileName(size))) return 1;
    for (fli::LogoState state : {fli::LogoState::Normal, fli::LogoState::Hover, fli::LogoState::Pressed})
        if (!save(fli::paintLogo(state), pictures, fli::logoFileName(state))) return 1;
    return 0;
}
