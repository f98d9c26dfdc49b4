#pragma once
// The window's containers: the page control, whose pages are plain widgets, and the frames of
// the pages, drawn in the skin's colours (form/skin.h).

#include <QGroupBox>
#include <QTabWidget>

namespace app {

// A page of the page control: a plain widget under its tab.
using Page = QWidget;

// The tab strip and its pages. The strip is named, for assistive technology, after the tab in
// front; when another page comes to the front (Ctrl+Tab, a click), a reader is told its new name
// before the page comes up and the focus moves, so the focus that passes over the strip, or
// rests on it, names the page that came up rather than the one that went.
class PageControl final : public QTabWidget {
public:
    explicit PageControl(QWidget* parent);
};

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
