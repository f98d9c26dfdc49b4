#pragma once
// The window's containers: the frames of the pages, drawn in the skin's colours (form/skin.h).
// The page control is Qt's tab widget and its pages plain widgets.

#include <QGroupBox>

namespace app {

// A frame with its caption in a strip of the accent across its top and a thin line around.
class Frame final : public QGroupBox {
public:
    Frame(const QString& caption, QWidget* parent);
    // The font the title is drawn in: the frame's, narrowed where the title would not fit.
    QFont titleFont() const;
    // The width the title may take: the strip's, less a margin at either end.
    int titleRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
