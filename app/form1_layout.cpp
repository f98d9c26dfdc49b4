// The window built from its description (form/window.h): one Qt widget for each control, made
// parent first in the description's order, which is also the stacking order.

#include "app/form1.h"

#include "app/accessibility.h"
#include "app/fonts.h"
#include "app/value_menu.h"
#include "band/tolerance.h"
#include "form/window.h"

#include <QEvent>
#include <QTabWidget>

#include <map>

namespace app {
namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QRect qtRect(const form::Rect& r) { return {r.left, r.top, r.width, r.height}; }

Qt::Alignment alignment(form::Align align)
{
    switch (align) {
    case form::Align::TopCentre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case form::Align::Centre:
        return Qt::AlignCenter;
    case form::Align::TopLeft:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QImage picture(form::Picture which)
{
    // Decoded once for both resistors.
    static const QImage resistor = withTransparentGround(QImage(QStringLiteral(":/pictures/resistor.bmp")));
    if (which == form::Picture::Resistor)
        return resistor;
    return withTransparentGround(QImage(QStringLiteral(":/pictures/signature.bmp")));
}

// Holds the window to its fixed dialog frame: a maximised or full-screen state is taken back as
// soon as it comes. The window asks for no maximise (see createControls), but not every title
// bar can be told: Qt's own on Wayland draws a maximise button on every window and maximises
// on a click, and a window manager may offer the command whatever the window asks.
class FixedFrame final : public QObject {
    static constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && (window->windowState() & kRefused)) {
            // Once the platform has finished telling the change; a minimised window stays so.
            QMetaObject::invokeMethod(
                window, [window] { window->setWindowState(window->windowState() & ~kRefused); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void TForm1::createControls()
{
    // Before the first control: a change of a control may already ask for its interface.
    installAccessibleInterfaces();
    ChangeMonitor& m = m_monitor;

    setObjectName(text(form::kWindowName));
    setWindowTitle(text(form::kCaption));
    setFont(qtFont(form::kWindowFont));

    std::map<std::string_view, QWidget*> made{{std::string_view(), this}};
    for (const form::Entry& c : form::controls()) {
        QWidget* parent = made.at(c.parent);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case form::Kind::PageControl:
            widget = new QTabWidget(parent);
            break;
        case form::Kind::Page:
            widget = new QWidget;
            static_cast<QTabWidget*>(parent)->addTab(widget, text(c.text));
            break;
        case form::Kind::Frame: {
            auto* frame = new FrameBox(text(c.text), parent);
            frame->setAlignment(alignment(c.align) & Qt::AlignHorizontal_Mask);
            widget = frame;
            break;
        }
        case form::Kind::Label: {
            auto* label = new FormLabel(parent, m, !c.fixedSize);
            label->setAlignment(alignment(c.align));
            widget = label;
            break;
        }
        case form::Kind::Link: {
            auto* link = new LinkLabel(parent);
            link->setText(text(c.text));
            QPalette palette = link->palette();
            palette.setColor(QPalette::WindowText, toQColor(form::kLinkColour));
            link->setPalette(palette);
            link->setAlignment(Qt::AlignCenter);
            widget = link;
            break;
        }
        case form::Kind::ValueField: {
            auto* field = new ValueEdit(parent, m);
            addMenuKey(*field);
            widget = field;
            break;
        }
        case form::Kind::Selector: {
            auto* selector =
                new FormSelector(parent, m, band::toleranceItems(), band::kDefaultToleranceIndex);
            selector->setMaxVisibleItems(form::kSelectorRows);
            widget = selector;
            break;
        }
        case form::Kind::Picture:
            widget = new PictureView(parent, picture(c.picture),
                                     c.picture == form::Picture::Resistor ? PictureView::Fit::Stretch
                                                                          : PictureView::Fit::Unscaled);
            break;
        case form::Kind::Indicator:
            widget = new BandIndicator(parent, m);
            widget->hide();
            break;
        case form::Kind::ModelField: // no widget: no place, no look, not on screen
            (new ModelField(this, m))->setObjectName(text(c.name));
            continue;
        }
        widget->setObjectName(text(c.name));
        if (c.kind != form::Kind::Page)
            widget->setGeometry(qtRect(c.rect));
        if (c.font)
            widget->setFont(qtFont(*c.font));
        if (auto* label = dynamic_cast<FormLabel*>(widget))
            label->control().setCaption(c.text);
        if (c.kind == form::Kind::Link) {
            // The link keeps its centre as it follows its text's width.
            const int width = widget->sizeHint().width();
            widget->setGeometry(c.rect.left + (c.rect.width - width) / 2, c.rect.top, width, c.rect.height);
        }
        // What assistive technology says besides what the control shows (app/accessibility.h).
        widget->setAccessibleDescription(text(c.description));
        if (!c.accessibleName.empty())
            widget->setAccessibleName(text(c.accessibleName));
        made[c.name] = widget;
    }
    // The prompts name their fields, once both stand.
    for (const form::Entry& c : form::controls())
        if (!c.labelFor.empty())
            static_cast<QLabel*>(made.at(c.name))->setBuddy(made.at(c.labelFor));

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    for (const form::TimerSpec& t : form::timers()) {
        auto* timer = new MessageTimer(t.intervalMs, t.polls ? &m : nullptr, this);
        timer->setObjectName(text(t.name));
    }

#define FORM_CONTROL(name) name = child<std::remove_pointer_t<decltype(name)>>(#name);
#define FORM_MODEL_FIELD FORM_CONTROL
#define FORM_TIMER FORM_CONTROL
#include "form/window_fields.inc" // every field, by its name in the description
#undef FORM_CONTROL
#undef FORM_MODEL_FIELD
#undef FORM_TIMER

    // The window holds its caption as its name while the title bar scrolls.
    setAccessibleName(text(form::kCaption));
    bsSkinPageControl1->setCurrentIndex(0);
    // A fixed dialog frame: minimise and close, no maximise, no resizing. On X11 the window
    // manager reads this from the Motif hints (no maximise function) and the size hints (the
    // least size is the largest); openbox then allows neither maximising nor resizing, though
    // with minimise between its maximise button and the title it keeps that button, disabled.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(form::kClientWidth, form::kClientHeight);
    installEventFilter(new FixedFrame(this));
    setWindowIconText(text(form::kApplicationTitle));
}

} // namespace app
