#pragma once
// A label that works as a link to a web page.

#include <QLabel>

#include <functional>

namespace app {

// The link of the about page: looks like a link and reports a click. The second click of a
// double-click is no click of its own.
class LinkLabel final : public QLabel {
public:
    explicit LinkLabel(QWidget* parent);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false; // the left button went down on the link as a single press
};

} // namespace app
