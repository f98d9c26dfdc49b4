#include "app/reading_window.h"

#include "app/fonts.h"
#include "app/geometry.h"
#include "app/photo.h"
#include "app/skin.h"
#include "app/text.h"
#include "form/reading_window.h"
#include "form/skin.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace app {

namespace {

QPolygonF polygonOf(const form::Quad& quad)
{
    QPolygonF polygon;
    for (const vision::Point& corner : quad)
        polygon << QPointF(corner.x, corner.y);
    return polygon;
}

} // namespace

PhotoView::PhotoView(std::optional<QImage> photo, const vision::Reading& reading, QWidget* parent)
    : QWidget(parent)
    , m_reading(reading)
{
    if (!photo)
        return;
    m_read = photo->size();
    const form::Rect& place = form::findReading(form::kPhoto)->rect;
    const QSize most(kDrawnScale * place.width, kDrawnScale * place.height);
    m_drawn = m_read.width() > most.width() || m_read.height() > most.height()
                  ? photo->scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  : std::move(*photo);
}

void PhotoView::choose(std::optional<std::size_t> chosen)
{
    m_chosen = chosen;
    update();
}

void PhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_drawn.isNull())
        return;
    const form::PhotoMarks marks = form::photoMarks(m_reading, m_chosen, m_read.width(), m_read.height(),
                                                    form::Rect{0, 0, width(), height()});
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRectF(marks.photoTopLeft.x, marks.photoTopLeft.y, m_read.width() * marks.photoScale,
                             m_read.height() * marks.photoScale),
                      m_drawn);
    using namespace form::skin;
    for (const auto& [colour, lineWidth] :
         {std::pair{kPhotoMarkShade, kPhotoMarkShadeWidth}, std::pair{kPhotoMark, kPhotoMarkWidth}}) {
        painter.setPen(QPen(toQColor(colour), lineWidth));
        if (marks.body)
            painter.drawPolygon(polygonOf(*marks.body));
        for (const form::Quad& band : marks.bands)
            painter.drawPolygon(polygonOf(band));
    }
}

namespace {

// A proposal's row: its swatches and summary, then its bands' names.
class ProposalDelegate final : public QStyledItemDelegate {
public:
    ProposalDelegate(const form::ReadingView& view, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), form::kProposalRow.height};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The row's ground, selection and focus as the style draws them, without its text.
        QStyleOptionViewItem ground = option;
        initStyleOption(&ground, index);
        ground.text.clear();
        const QWidget* list = option.widget;
        QStyle* style = list ? list->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &ground, painter, list);

        const auto row = static_cast<std::size_t>(index.row());
        if (row >= m_view.proposals.size())
            return;
        const form::ProposalView& proposal = m_view.proposals[row];
        const form::ProposalRowLayout& layout = form::kProposalRow;
        painter->save();
        const QRect r = option.rect;
        int x = r.left() + layout.padding;
        const int top = r.top() + layout.padding;
        for (const form::ProposalBand& band : proposal.bands) {
            const QRect swatch(x, top, layout.swatch, layout.swatch);
            painter->fillRect(swatch, toQColor(form::skin::kSwatchLine));
            const QRect inside = swatch.adjusted(form::skin::kLineWidth, form::skin::kLineWidth,
                                                 -form::skin::kLineWidth, -form::skin::kLineWidth);
            painter->fillRect(inside, toQColor(band.colour->colour));
            if (band.runnerUp) { // the runner-up in the swatch's lower right half
                QPainterPath half;
                half.moveTo(inside.topRight() + QPointF(1, 0));
                half.lineTo(inside.bottomRight() + QPointF(1, 1));
                half.lineTo(inside.bottomLeft() + QPointF(0, 1));
                half.closeSubpath();
                painter->fillPath(half, toQColor(band.runnerUp->colour));
            }
            x += layout.swatch + layout.swatchGap;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const bool usable = proposal.use.has_value();
        QPalette::ColorGroup group = usable ? QPalette::Active : QPalette::Disabled;
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const QFontMetrics metrics(option.font);
        const int firstHeight = layout.secondLine - layout.padding;
        const QRect first(x, top, r.right() - layout.padding - x, firstHeight);
        painter->drawText(first, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(qtText(proposal.summary), Qt::ElideRight, first.width()));
        const QRect second(r.left() + layout.padding, r.top() + layout.secondLine,
                           r.width() - 2 * layout.padding, r.height() - layout.secondLine - 1);
        painter->drawText(second, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(qtText(proposal.names), Qt::ElideRight, second.width()));
        painter->restore();
    }

private:
    const form::ReadingView& m_view;
};

} // namespace

ReadingWindow::ReadingWindow(std::optional<QImage> photo, vision::Reading reading, Use use, QWidget* parent)
    : QDialog(parent)
    , m_reading(std::move(reading))
    , m_view(form::readingView(m_reading))
    , m_unreadable(!photo)
    , m_use(std::move(use))
{
    setWindowTitle(qtText(form::kReadingTitle));
    setFont(qtFont(form::kWindowFont));
    setFixedSize(form::kReadingWidth, form::kReadingHeight);
    setWindowModality(Qt::WindowModal);

    QLabel* prompt = nullptr;
    QWidget* named = nullptr;
    for (const form::ReadingEntry& c : form::readingControls()) {
        if (c.browserOnly)
            continue;
        QWidget* widget = nullptr;
        switch (c.kind) {
        case form::ReadingKind::Photo:
            widget = m_photo = new PhotoView(std::move(photo), m_reading, this);
            widget->setFocusPolicy(Qt::NoFocus);
            break;
        case form::ReadingKind::Label: {
            auto* label = new QLabel(qtText(c.text), this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(c.name == form::kReadingHint);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (!c.labelFor.empty())
                prompt = label;
            if (c.name == form::kReadingLine)
                m_line = label;
            if (c.name == form::kReadingHint)
                m_hint = label;
            widget = label;
            break;
        }
        case form::ReadingKind::List:
            widget = m_proposals = new QListWidget(this);
            m_proposals->setItemDelegate(new ProposalDelegate(m_view, m_proposals));
            m_proposals->setUniformItemSizes(true);
            m_proposals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_proposals->setSelectionMode(QAbstractItemView::SingleSelection);
            named = widget;
            break;
        case form::ReadingKind::Button: {
            auto* button = new QPushButton(qtText(c.text), this);
            if (c.name == form::kUse) {
                m_useButton = button;
                button->setDefault(true);
                connect(button, &QPushButton::clicked, this, &ReadingWindow::useChosen);
            } else if (c.name == form::kCancel) {
                button->setAutoDefault(false);
                connect(button, &QPushButton::clicked, this, &QDialog::reject);
            }
            widget = button;
            break;
        }
        }
        widget->setObjectName(qtText(c.name));
        widget->setGeometry(qtRect(c.rect));
        if (!c.accessibleName.empty())
            widget->setAccessibleName(qtText(c.accessibleName));
        widget->setAccessibleDescription(qtText(c.description));
    }
    if (prompt && named) {
        prompt->setBuddy(named);
        // Qt's item views take no name from their buddy, as its other controls do.
        named->setAccessibleName(prompt->text());
    }

    for (const form::ProposalView& proposal : m_view.proposals) {
        auto* item = new QListWidgetItem(qtText(proposal.summary), m_proposals);
        // A reader hears the row's bands, value and how sure it is; why it cannot be used after.
        item->setData(Qt::AccessibleTextRole, qtText(proposal.spoken));
        item->setData(Qt::AccessibleDescriptionRole, qtText(proposal.whyNot));
        // The row whole, where its names run past its width.
        item->setToolTip(proposal.whyNot.empty() ? qtText(proposal.spoken)
                                                 : qtText(proposal.spoken) + u'\n' + qtText(proposal.whyNot));
    }
    connect(m_proposals, &QListWidget::currentRowChanged, this, &ReadingWindow::choose);
    connect(m_proposals, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && m_proposals->row(item) == m_proposals->currentRow() && m_useButton->isEnabled())
            useChosen();
    });
    if (m_view.proposals.empty()) {
        choose(-1);
        // Said as the window opens, with the focus on İptal: there is nothing else in it.
        setAccessibleDescription(m_hint->text().isEmpty() ? m_line->text()
                                                          : m_line->text() + u' ' + m_hint->text());
        findChild<QPushButton*>(qtText(form::kCancel))->setFocus();
    } else {
        m_proposals->setCurrentRow(0);
        m_proposals->setFocus();
    }
}

void ReadingWindow::choose(int row)
{
    std::optional<std::size_t> chosen;
    if (row >= 0)
        chosen = static_cast<std::size_t>(row);
    const form::ReadingState state = form::readingState(m_view, chosen);
    m_line->setText(m_unreadable ? qtText(form::kUnreadableLine) : qtText(state.line));
    m_hint->setText(m_unreadable ? QString() : qtText(state.hint));
    m_useButton->setEnabled(state.canUse);
    m_photo->choose(chosen);
}

void ReadingWindow::useChosen()
{
    const int row = m_proposals->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_view.proposals.size())
        return;
    const std::optional<form::ProposalUse>& use = m_view.proposals[static_cast<std::size_t>(row)].use;
    if (!use)
        return;
    // Closed first, so that the page it writes is no longer held under a modal window.
    const form::ProposalUse chosen = *use;
    const Use then = m_use;
    accept();
    then(chosen);
}

ReadingWindow* openReading(QWidget& parent, std::optional<QImage> photo, ReadingWindow::Use use)
{
    vision::Reading reading;
    if (photo)
        reading = vision::readResistor(pixelsOf(*photo));
    auto* window = new ReadingWindow(std::move(photo), std::move(reading), std::move(use), &parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

} // namespace app
