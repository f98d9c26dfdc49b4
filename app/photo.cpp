#include "app/photo.h"

#include "app/text.h"
#include "form/reading_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace app {
namespace {

// The local image file a drop or the clipboard names: one file, of a name the dialog offers.
std::optional<QString> photoFile(const QMimeData& data)
{
    if (!data.hasUrls() || data.urls().size() != 1)
        return std::nullopt;
    const QUrl url = data.urls().front();
    if (!url.isLocalFile())
        return std::nullopt;
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    for (const QString& pattern : qtText(form::kPhotoPatterns).split(u' '))
        if (pattern.mid(2) == suffix) // "*.jpg"
            return url.toLocalFile();
    return std::nullopt;
}

} // namespace

std::optional<QImage> decodePhoto(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGBA8888);
}

bool offersPhoto(const QMimeData& data)
{
    // A spreadsheet's cells come as their text and a picture of them: the text is what was
    // meant. A file manager's file comes with its name or address as its text.
    if (const std::optional<QString> file = photoFile(data)) {
        const QString text = data.hasText() ? data.text().trimmed() : QString();
        return text.isEmpty() || text == *file || QUrl(text) == QUrl::fromLocalFile(*file);
    }
    return data.hasImage() && !data.hasText();
}

std::optional<QImage> photoOf(const QMimeData& data)
{
    if (!offersPhoto(data))
        return std::nullopt;
    if (const std::optional<QString> file = photoFile(data))
        return decodePhoto(*file);
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGBA8888);
}

vision::Image pixelsOf(const QImage& rgba)
{
    return {rgba.constBits(), rgba.width(), rgba.height(), static_cast<std::ptrdiff_t>(rgba.bytesPerLine())};
}

void askForPhoto(QWidget& parent, std::function<void(const QString& path)> chosen)
{
    // Kept while the program runs, never saved.
    static QString lastFolder;
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(&parent, qtText(form::kPhotoDialogTitle), folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(qtText(form::kPhotoFilterName) + QStringLiteral(" (") +
                          qtText(form::kPhotoPatterns) + u')');
    QObject::connect(dialog, &QFileDialog::fileSelected, &parent,
                     [chosen = std::move(chosen)](const QString& path) {
                         lastFolder = QFileInfo(path).absolutePath();
                         chosen(path);
                     });
    dialog->open();
}

} // namespace app
