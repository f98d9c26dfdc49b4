// The window built from its description (form/window.h): one Qt widget for each control, made
// parent first in the order form::creationOrder() gives, which is also the stacking order, each
// handed to the host (form/host.h) under its name with its event slots.

#include "app/form1.h"

#include "app/accessibility.h"
#include "app/band_menu.h"
#include "app/fonts.h"
#include "app/geometry.h"
#include "app/photo.h"
#include "app/skin.h"
#include "app/text.h"
#include "app/value_menu.h"
#include "form/link.h"
#include "form/window.h"

#include <QEvent>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace app {
namespace {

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

// How a control of this kind takes the focus, if it takes it at all (form::takesFocus): the
// link and the tab strip by Tab alone, so that a click opens the link or turns the page without
// moving the focus; the fields and selectors by Tab and click, never by the wheel, which
// turned over a selector on the way down the page would otherwise focus it and change the
// choice.
Qt::FocusPolicy focusPolicyOf(form::Kind kind)
{
    if (!form::takesFocus(kind))
        return Qt::NoFocus;
    if (kind == form::Kind::Link || kind == form::Kind::PageControl)
        return Qt::TabFocus;
    return Qt::StrongFocus;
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

// Whether the frame holds band indicators: the resistor's result frame of a band page.
bool holdsBands(std::string_view frame)
{
    return std::ranges::any_of(form::settableBands(), [frame](const form::SettableBand& band) {
        return form::find(band.indicator)->parent == frame;
    });
}

// The control of that name made for the description, as the class of its field.
template <typename Control>
Control* made(const std::map<std::string_view, QObject*>& named, std::string_view name)
{
    const auto found = named.find(name);
    auto* control = found == named.end() ? nullptr : dynamic_cast<Control*>(found->second);
    if (!control)
        qFatal("The window has no control %.*s of the kind its field holds", int(name.size()), name.data());
    return control;
}

} // namespace

void TForm1::createControls()
{
    // Before the first control: a change of a control may already ask for its interface.
    installAccessibleInterfaces();
    form::ChangeMonitor& m = m_monitor;

    setObjectName(qtText(form::kWindowName));
    setWindowTitle(qtText(form::kCaption));
    setFont(qtFont(form::kWindowFont));

    std::map<std::string_view, QObject*> named{{std::string_view(), this}};
    const auto parentOf = [&](const form::Entry& c) { return static_cast<QWidget*>(named.at(c.parent)); };
    for (const form::Entry* made : form::creationOrder()) {
        const form::Entry& c = *made;
        QWidget* widget = nullptr;
        Label* label = nullptr;
        switch (c.kind) {
        case form::Kind::PageControl:
            widget = new PageControl(parentOf(c));
            break;
        case form::Kind::Page:
            widget = new QWidget;
            static_cast<QTabWidget*>(parentOf(c))->addTab(widget, qtText(c.text));
            break;
        case form::Kind::Frame: {
            auto* frame = new Frame(qtText(c.text), parentOf(c));
            frame->setAlignment(static_cast<int>((alignment(c.align) & Qt::AlignHorizontal_Mask).toInt()));
            if (holdsBands(c.name))
                addBandPlaces(*frame, m_host);
            widget = frame;
            break;
        }
        case form::Kind::Label:
            // A label measured for its text in the description, or of fixed size, keeps to its
            // width; one that grows with what the program writes into it has no such room.
            label =
                new Label(parentOf(c), m, !c.fixedSize, c.fixedSize || !c.text.empty() ? c.rect.width : 0);
            label->setAlignment(alignment(c.align));
            m_host.add(c.name, label->control());
            widget = label;
            break;
        case form::Kind::Link: {
            auto* link = new Link(parentOf(c));
            link->setText(qtText(c.text));
            QPalette palette = link->palette();
            palette.setColor(QPalette::WindowText, toQColor(form::kLinkColour));
            link->setPalette(palette);
            link->setAlignment(Qt::AlignCenter);
            m_host.addClick(c.name, link->onClick);
            widget = link;
            break;
        }
        case form::Kind::ValueField: {
            auto* field = new ValueField(parentOf(c), m);
            addMenuKey(*field);
            field->menuItems = [this, name = c.name](const form::EditState& state) {
                return m_host.valueMenu(name, state);
            };
            field->onChoose = [this](const form::MenuEntry& item) { m_host.choose(item); };
            field->onPhoto = [this](const QMimeData& offered) { readPhoto(photoOf(offered)); };
            m_host.add(c.name, field->control());
            m_host.addKeyPress(c.name, field->onKeyPress);
            widget = field;
            break;
        }
        case form::Kind::Selector: {
            auto* selector = new Selector(parentOf(c), m);
            selector->setMaxVisibleItems(form::kSelectorRows);
            m_host.add(c.name, selector->control());
            widget = selector;
            break;
        }
        case form::Kind::Picture:
            widget = new Picture(parentOf(c), picture(c.picture),
                                 c.picture == form::Picture::Resistor ? Picture::Fit::Stretch
                                                                      : Picture::Fit::Unscaled);
            break;
        case form::Kind::Indicator: {
            auto* indicator = new Indicator(parentOf(c), m);
            indicator->hide(); // as its control starts
            if (const form::SettableBand* band = form::settableBand(c.name)) {
                indicator->openMenu = [this, indicator, band] {
                    popupBandMenu(m_host, *band, *indicator->parentWidget(),
                                  indicator->mapToGlobal(QPoint(0, indicator->height())), true);
                };
            }
            m_host.add(c.name, indicator->control());
            widget = indicator;
            break;
        }
        case form::Kind::ModelField: { // no widget: no place, no look, not on screen
            auto* field = new ModelField(this, m);
            field->setObjectName(qtText(c.name));
            m_host.add(c.name, field->control(), &field->control().onChange);
            named[c.name] = field;
            continue;
        }
        }
        widget->setObjectName(qtText(c.name));
        if (c.kind != form::Kind::Page)
            widget->setGeometry(qtRect(c.rect));
        if (c.font)
            widget->setFont(qtFont(*c.font));
        widget->setFocusPolicy(focusPolicyOf(c.kind));
        if (label)
            label->control().setCaption(c.text);
        if (c.kind == form::Kind::Link) // as wide as its text, about the centre of its place
            widget->setGeometry(
                qtRect(form::linkPlace(c.rect, widget->fontMetrics().horizontalAdvance(qtText(c.text)))));
        // What assistive technology says besides what the control shows (app/accessibility.h).
        widget->setAccessibleDescription(qtText(c.description));
        if (!c.accessibleName.empty())
            widget->setAccessibleName(qtText(c.accessibleName));
        named[c.name] = widget;
    }
    // The prompts name their fields, once both stand.
    for (const form::Entry& c : form::controls())
        if (!c.labelFor.empty())
            made<QLabel>(named, c.name)->setBuddy(made<QWidget>(named, c.labelFor));
    // Tab goes through the controls that take the focus in the description's order.
    QWidget* previous = nullptr;
    for (const form::Entry* c : form::focusOrder()) {
        auto* next = made<QWidget>(named, c->name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    for (const form::TimerSpec& t : form::timers()) {
        auto* timer = new MessageTimer(t.intervalMs, t.polls ? &m : nullptr, this);
        timer->setObjectName(qtText(t.name));
        m_host.add(t.name, *timer, timer->onTimer);
        named[t.name] = timer;
    }

#define FORM_CONTROL(kind, name) name = made<kind>(named, #name);
#define FORM_MODEL_FIELD(name) name = made<ModelField>(named, #name);
#define FORM_TIMER(name) name = made<MessageTimer>(named, #name);
#include "form/window_fields.inc" // every field, by its name in the description

    m_host.start();
    // A page's show event: at every change of the page in front, by mouse, keyboard or the
    // program; the host runs none for the page already in front, nor before the window shows.
    connect(bsSkinPageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_host.pageSelected(index))
            closeMenus();
    });

    // The window holds its caption as its name while the title bar scrolls.
    setAccessibleName(qtText(form::kCaption));
    bsSkinPageControl1->setCurrentIndex(0);
    // A fixed dialog frame: minimise and close, no maximise, no resizing. On X11 the window
    // manager reads this from the Motif hints (no maximise function) and the size hints (the
    // least size is the largest); openbox then allows neither maximising nor resizing, though
    // with minimise between its maximise button and the title it keeps that button, disabled.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(form::kClientWidth, form::kClientHeight);
    installEventFilter(new FixedFrame(this));
    setWindowIconText(qtText(form::kApplicationTitle));
}

} // namespace app
