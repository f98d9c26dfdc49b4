#pragma once
// The frames of the pages, drawn in the skin's colours.

#include <QGroupBox>

namespace app {

// A frame with its caption in a strip across its top (kStripHeight pixels) and a thin line
// around, in the palette's accent (Highlight, HighlightedText) and line (Mid) colours.
class FrameBox final : public QGroupBox {
public:
    static constexpr int kStripHeight = 22;
    FrameBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
