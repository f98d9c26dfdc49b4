#pragma once
// A photo file decoded by Qt's image readers into the pixels the reader takes, turned as its
// EXIF orientation says, as a desktop front end would hand it over.

#include "vision/image.h"

#include <QImage>
#include <QString>

#include <optional>

namespace vision::testing {

// RGBA8888; nothing, and why in error, when the file cannot be read as an image.
std::optional<QImage> loadPhoto(const QString& path, QString& error);
Image viewOf(const QImage& rgba);

} // namespace vision::testing
