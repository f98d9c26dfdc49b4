#pragma once
// The about page's link: a label that works as a link to a web page.

#include <QLabel>

#include <functional>
#include <optional>

namespace app {

// The link of the about page: looks like a link and reports a click; the second click of a
// double-click is no click of its own. It takes the focus by Tab, shows it with a focus frame
// around its text, and opens on the keys of form/link.h (Enter or Space, unmodified) as on a
// click: once per press, when the key goes down; a key held down opens nothing more until it
// has come up.
class Link final : public QLabel {
public:
    explicit Link(QWidget* parent);
    std::function<void()> onClick;
    // Opens the link as a click does; for the keyboard and assistive technology.
    void activate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isHeldKey(const QKeyEvent& event) const;

    bool m_pressed = false; // the left button went down on the link as a single press
    int m_heldKey = 0;      // the key whose press opened the link, while it is down; 0 for none
    // The time of a release of m_heldKey; unset while the key is down. The key counts as down
    // again if a press of it follows at this very time (see keyReleaseEvent).
    std::optional<quint64> m_releasedAt;
};

} // namespace app
