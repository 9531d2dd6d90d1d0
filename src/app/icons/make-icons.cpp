// Writes the program's icon into an icon theme folder, one PNG per size, for installing:
//   fli-make-icons OUTDIR  ->  OUTDIR/hicolor/<n>x<n>/apps/APPID.png
#include "app/AppId.h"
#include "widgets/forms/Resources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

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
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(dir)) return 1;
        if (!fli::paintProgramIcon(size).save(dir + QStringLiteral("/" FLI_APP_ID ".png")))
            return 1;
    }
    return 0;
}
