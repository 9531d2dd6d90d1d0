// Taking results out of the program: pictures for the clipboard, and files the person
// names in the save dialog, written whole or not at all. Every way out goes through the
// runtime, so that tests see what would reach the desktop.
#pragma once

#include "runtime/Runtime.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <string>

namespace fli {

// The picture as a PNG file: every pixel as it is, whatever its size.
QByteArray pngBytes(const QImage& image);

// Puts a picture onto the clipboard, as PNG.
void copyPicture(Runtime& runtime, const QImage& image);

// Writes `bytes` to `path` (UTF-8) through a temporary file that replaces the old one
// only once it is complete: a failure leaves an existing file exactly as it was. On
// failure one message box, owned by `owner`'s window, names the path and the reason.
bool writeWholeFile(Runtime& runtime, Element* owner, const std::string& path,
                    const QByteArray& bytes);

// Asks where to save through the runtime's save dialog and writes what `bytes` makes
// there. False when the person cancelled or the file could not be written.
bool saveThroughDialog(Runtime& runtime, Element* owner, const Runtime::SaveQuestion& question,
                       const std::function<QByteArray()>& bytes);

// Why a file could not be written, as one sentence (UTF-8): the name is a folder, the
// folder is missing, or the meaning of the system's error number `error` (0 when
// unknown), in Russian where there is a text for it, else in the system's own words.
std::string saveFailureReason(const Runtime& runtime, const std::string& path, int error);

} // namespace fli
