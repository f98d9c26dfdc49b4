#pragma once
// Photos for the reading window (app/reading_window.h), as the desktop hands them over: a file
// chosen in the file dialog, dropped on the window, or an image on the clipboard. Decoded by
// Qt's image readers, turned as its EXIF orientation says, into the RGBA pixels the photo
// reader takes (vision/image.h), which scales a large photo down itself.

#include "vision/image.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace app {

// The photo in the file, RGBA8888; nothing when no image reader can decode it.
std::optional<QImage> decodePhoto(const QString& path);

// Whether a drop or the clipboard offers a photo: an image, or a local file the image readers
// know by its name (JPEG or PNG), and no text of its own but the file's name.
bool offersPhoto(const QMimeData& data);
// The photo it offers, decoded; nothing when it offers none or its file is no image.
std::optional<QImage> photoOf(const QMimeData& data);

// The pixels of an RGBA8888 image, for the reader.
vision::Image pixelsOf(const QImage& rgba);

// Opens the file dialog for a photo (form/reading_window.h: its title and filter) beside
// parent, and hands the path chosen to chosen once it closes; nothing when none was. The
// dialog is the desktop's, or Qt's own where the desktop has none; it runs beside the window,
// whose timers go on. It opens in the folder of the last photo chosen while the program runs,
// else the user's pictures folder, else the home folder.
void askForPhoto(QWidget& parent, std::function<void(const QString& path)> chosen);

} // namespace app
