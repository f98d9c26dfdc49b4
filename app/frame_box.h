#pragma once
// The frames of the pages, drawn in the skin's colours.

#include <QGroupBox>

namespace app {

// A frame with its caption in a strip across its top (kStripHeight pixels) and a thin line
// around, in the palette's accent (Highlight, HighlightedText) and line (Mid) colours.
class FrameBox final : public QGroupBox {
public:
    static constexpr int kStripHeight = 22;
    static constexpr int kTitleMargin = 6; // between the strip's ends and the title
    FrameBox(const QString& caption, QWidget* parent);
    // The font the title is drawn in: the frame's, narrowed where the title would not fit.
    QFont titleFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
