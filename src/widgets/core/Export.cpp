#include "Export.h"

#include "QtText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace fli {

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void copyPicture(Runtime& runtime, const QImage& image) {
    const QByteArray png = pngBytes(image);
    runtime.copyToClipboard({.kind = Runtime::ClipboardItem::Kind::Png,
                             .png = std::string(png.constData(), std::size_t(png.size()))});
}

namespace {

// Why a file could not be saved, as the Russian original; null for a reason without a text
// of ours.
const char* knownSaveFailure(const std::string& path, int error) {
    const QFileInfo info(QString::fromStdString(path));
    // Checked first: the system's own number for these two is often lost on the way
    // through the temporary file.
    if (info.isDir()) return QT_TRANSLATE_NOOP("SaveFailure", "Это имя папки, а не файла.");
    if (!info.absoluteDir().exists()) return QT_TRANSLATE_NOOP("SaveFailure", "Такой папки нет.");
    // The folder is there: from here on the system's own reason, in our words where we
    // have a text for it (worded as the desktop words it), else in the system's words.
    switch (error) {
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("SaveFailure", "Нет прав на запись в эту папку.");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("SaveFailure", "На диске нет места.");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("SaveFailure", "Превышена квота на диске.");
    case EFBIG:
        return QT_TRANSLATE_NOOP("SaveFailure", "Файл больше, чем позволяет система.");
    case EROFS:
        return QT_TRANSLATE_NOOP("SaveFailure", "Диск доступен только для чтения.");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("SaveFailure", "Слишком длинное имя файла.");
    case ENOENT: // a folder that takes no new files, as /proc
        return QT_TRANSLATE_NOOP("SaveFailure", "Нет такого файла или каталога.");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("SaveFailure", "Часть пути не является папкой.");
    case EISDIR:
        return QT_TRANSLATE_NOOP("SaveFailure", "Это имя папки, а не файла.");
    case EINVAL:
        return QT_TRANSLATE_NOOP("SaveFailure", "Система не принимает такое имя файла.");
    case ELOOP:
        return QT_TRANSLATE_NOOP("SaveFailure", "Слишком много символьных ссылок в пути.");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("SaveFailure", "Слишком много открытых файлов.");
    case EBUSY:
    case ETXTBSY:
        return QT_TRANSLATE_NOOP("SaveFailure", "Файл занят.");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("SaveFailure", "Недостаточно памяти.");
    case EOPNOTSUPP:
        return QT_TRANSLATE_NOOP("SaveFailure", "Файловая система не поддерживает эту операцию.");
    case EIO:
        return QT_TRANSLATE_NOOP("SaveFailure", "Ошибка ввода-вывода.");
    case 0:
        return QT_TRANSLATE_NOOP("SaveFailure", "Ошибка записи.");
    default:
        return nullptr;
    }
}

} // namespace

std::string saveFailureReason(const Runtime& runtime, const std::string& path, int error) {
    if (const char* known = knownSaveFailure(path, error))
        return cp1251ToUtf8(runtime.localText("SaveFailure", known));
    //: %1 is the system's own words for the failure, %2 its number.
    return toQString(runtime.localText("SaveFailure", "Ошибка записи: %1 (код системы %2)."))
        .arg(QString::fromLocal8Bit(std::strerror(error)))
        .arg(error)
        .toStdString();
}

bool writeWholeFile(Runtime& runtime, Element* owner, const std::string& path,
                    const QByteArray& bytes) {
    QSaveFile file(QString::fromStdString(path));
    errno = 0;
    // Unbuffered, so that a short write (a full disk) shows in the count written here.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok) ok = file.write(bytes) == bytes.size();
    // errno is read at once: cancelling removes the temporary file, which may set it anew.
    int error = errno;
    if (ok) {
        ok = file.commit();
        error = errno;
    } else {
        file.cancelWriting();
    }
    if (ok) {
        runtime.fileSaved(path);
        return true;
    }
    // The path as the file system spells it: it may hold letters Windows-1251 has not.
    //: %1 is the file's path, %2 why it could not be saved.
    const QString text =
        toQString(runtime.localText("SaveFailure", "Не удалось сохранить файл\n%1\n\n%2"))
            .arg(QString::fromStdString(path),
                 QString::fromStdString(saveFailureReason(runtime, path, error)));
    runtime.messageBoxUtf8(owner,
                           cp1251ToUtf8(runtime.localText("SaveFailure", "Файл не сохранён")),
                           text.toStdString());
    return false;
}

bool saveThroughDialog(Runtime& runtime, Element* owner, const Runtime::SaveQuestion& question,
                       const std::function<QByteArray()>& bytes) {
    const std::string path = runtime.saveFileName(owner, question);
    if (path.empty()) return false;
    return writeWholeFile(runtime, owner, path, bytes());
}

} // namespace fli
