#pragma once
// A label that works as a link to a web page.

#include <QLabel>

#include <functional>

namespace app {

// The link of the about page: looks like a link and reports a click.
class LinkLabel final : public QLabel {
public:
    explicit LinkLabel(QWidget* parent);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace app
