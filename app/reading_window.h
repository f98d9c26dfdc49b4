#pragma once
// The reading window (form/reading_window.h) in Qt: a dialog modal to the main window, its
// controls made from the description in its order, which is the Tab order. The photo is drawn
// fitted into its place with the body found and the chosen proposal's bands marked over it;
// each proposal is a row of the list, its swatches, summary and names drawn as
// form::kProposalRow lays them out, read by assistive technology as its bands, value and how
// sure it is, its reason where it cannot be used as its description. Enter is "Kullan" while
// the chosen proposal can be used, Escape "İptal"; a double click on a row that can be used
// uses it.

#include "form/reading.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace app {

// The photo fitted whole into its place, the body found and the chosen proposal's bands
// marked over it; assistive technology gets it as a picture.
class PhotoView final : public QWidget {
public:
    PhotoView(std::optional<QImage> photo, const vision::Reading& reading, QWidget* parent);
    // Marks that proposal's bands (none: the first's).
    void choose(std::optional<std::size_t> chosen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The photo as drawn: at most kDrawnScale times its place's size, so that a large photo
    // is not kept whole nor scaled down at every paint; its size as read, for the marks.
    static constexpr int kDrawnScale = 3;
    QImage m_drawn;
    QSize m_read;
    const vision::Reading& m_reading;
    std::optional<std::size_t> m_chosen;
};

class ReadingWindow final : public QDialog {
public:
    // What "Kullan" does with the chosen proposal (form::Host::use).
    using Use = std::function<void(const form::ProposalUse&)>;
    // The photo and what the reader made of it; no photo: the file could be decoded by no
    // image reader, and the window says so.
    ReadingWindow(std::optional<QImage> photo, vision::Reading reading, Use use, QWidget* parent);

    // What it shows, for the tests.
    const form::ReadingView& view() const { return m_view; }

private:
    void choose(int row);
    void useChosen();

    const vision::Reading m_reading;
    const form::ReadingView m_view;
    const bool m_unreadable;
    Use m_use;
    PhotoView* m_photo = nullptr;
    QListWidget* m_proposals = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_hint = nullptr;
    QPushButton* m_useButton = nullptr;
};

// Reads the photo (none: it could not be decoded) and opens the reading window over parent,
// beside its event loop; it goes once closed.
ReadingWindow* openReading(QWidget& parent, std::optional<QImage> photo, ReadingWindow::Use use);

} // namespace app
