#include "app/picture_view.h"

#include <QPainter>

namespace app {

QImage withTransparentGround(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = image.pixel(0, image.height() - 1);
    image.setAlphaChannel(
        image.createMaskFromColor(ground, Qt::MaskOutColor).convertToFormat(QImage::Format_Grayscale8));
    return image;
}

PictureView::PictureView(QWidget* parent, const QImage& picture, Fit fit)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fit == Fit::Stretch) {
        // Smooth, so the picture stays clean at any scale factor of the screen.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

} // namespace app
