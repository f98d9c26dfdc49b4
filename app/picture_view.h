#pragma once
// The window's pictures: the resistor of the band pages and the signature of the about page.

#include <QImage>
#include <QWidget>

namespace app {

// A picture. Every pixel of the colour of its bottom-left pixel is left out, so the ground
// behind shows through. Stretched to the widget, or drawn unscaled from its top left corner
// and cut to the widget.
class PictureView final : public QWidget {
public:
    enum class Fit { Stretch, Unscaled };
    PictureView(QWidget* parent, const QImage& picture, Fit fit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    Fit m_fit;
};

// The picture with its ground made transparent.
QImage withTransparentGround(const QImage& picture);

} // namespace app
