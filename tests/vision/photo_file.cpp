/*
 * Decodes a photo to RGBA8888 and exposes its pixels through a pointer into the QImage, which must
 * therefore outlive the view.
 */
#include "tests/vision/photo_file.h"

#include <QImageReader>

namespace vision::testing {

std::optional<QImage> loadPhoto(const QString& path, QString& error)
{
    QImageReader reader(path);
    // Set before read(), which applies the orientation.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGBA8888);
}

Image viewOf(const QImage& rgba)
{
    return {rgba.constBits(), rgba.width(), rgba.height(), static_cast<std::ptrdiff_t>(rgba.bytesPerLine())};
}

} // namespace vision::testing
