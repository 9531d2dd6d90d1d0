#include "Export.h"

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
    runtime.copyToClipboard(
        {Runtime::ClipboardItem::Kind::Png, std::string(png.constData(), std::size_t(png.size()))});
}

std::string saveFailureReason(const std::string& path, int error) {
    const QFileInfo info(QString::fromStdString(path));
    // Checked first: the system's own number for these two is often lost on the way
    // through the temporary file.
    if (info.isDir()) return "Это имя папки, а не файла.";
    if (!info.absoluteDir().exists()) return "Такой папки нет.";
    // The folder is there: from here on the system's own reason, in Russian where we have
    // a text for it (worded as a Russian desktop words it), else in the system's words.
    switch (error) {
    case EACCES:
    case EPERM:
        return "Нет прав на запись в эту папку.";
    case ENOSPC:
        return "На диске нет места.";
    case EDQUOT:
        return "Превышена квота на диске.";
    case EFBIG:
        return "Файл больше, чем позволяет система.";
    case EROFS:
        return "Диск доступен только для чтения.";
    case ENAMETOOLONG:
        return "Слишком длинное имя файла.";
    case ENOENT: // a folder that takes no new files, as /proc
        return "Нет такого файла или каталога.";
    case ENOTDIR:
        return "Часть пути не является папкой.";
    case EISDIR:
        return "Это имя папки, а не файла.";
    case EINVAL:
        return "Система не принимает такое имя файла.";
    case ELOOP:
        return "Слишком много символьных ссылок в пути.";
    case EMFILE:
    case ENFILE:
        return "Слишком много открытых файлов.";
    case EBUSY:
    case ETXTBSY:
        return "Файл занят.";
    case ENOMEM:
        return "Недостаточно памяти.";
    case EOPNOTSUPP:
        return "Файловая система не поддерживает эту операцию.";
    case EIO:
        return "Ошибка ввода-вывода.";
    case 0:
        return "Ошибка записи.";
    default:
        return "Ошибка записи: " + std::string(std::strerror(error)) + " (код системы " +
               std::to_string(error) + ").";
    }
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
    if (ok) return true;
    // The path as the file system spells it: it may hold letters Windows-1251 has not.
    runtime.messageBoxUtf8(owner, "Файл не сохранён",
                           "Не удалось сохранить файл\n" + path + "\n\n" +
                               saveFailureReason(path, error));
    return false;
}

bool saveThroughDialog(Runtime& runtime, Element* owner, const Runtime::SaveQuestion& question,
                       const std::function<QByteArray()>& bytes) {
    const std::string path = runtime.saveFileName(owner, question);
    if (path.empty()) return false;
    return writeWholeFile(runtime, owner, path, bytes());
}

} // namespace fli
