#pragma once
// The controls that only show: labels, pictures and band indicators. None takes the focus or
// a click of its own: a click on a band's place goes to the frame beneath (app/band_menu.h). Each that the
// band logic writes offers the band library's control interface (control()), which keeps the promise of
// band/controls.h: a write of what a control already shows changes nothing, repaints nothing and raises
// nothing; every real change is told to the ChangeMonitor, which wakes the polling timers
// (form/label_control.h, form/indicator_control.h).

#include "band/controls.h"
#include "form/indicator_control.h"
#include "form/label_control.h"
#include "form/polling.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace app {

using form::ChangeMonitor;

// A label. Always plain text, never rich text, whatever reaches it. A label that is not of
// fixed size fits itself to its text on every change. Within its room, the width the
// description gives it, it narrows its font to fit a text that would run past it (a wider
// face standing in for Liberation Sans), from the moment it is seen or measured: a label on a
// page not yet shown is fitted when the page first is, or its size asked for, so that the
// start neither lays out its text nor loads its face for it (the notice's small face alone is
// some two million instructions). A label without room, one that grows with what the program
// writes into it, keeps its font. A read-back shows its note (form/read_back_note.h) as its tooltip and its
// accessible description, whose change the toolkit tells assistive technology.
class Label final : public QLabel {
public:
    Label(QWidget* parent, ChangeMonitor& monitor, bool autoSize, int room);
    form::LabelControl& control() { return m_control; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showText(const QString& text);
    void fitFont();

    form::LabelControl m_control;
    const bool m_autoSize;
    const int m_room;          // pixels; 0 for none
    bool m_fitPending = false; // its text was written while it could not be seen
};

// A picture, its ground transparent (form::skin::clearGround), stretched to the widget or
// drawn unscaled from its top left corner and cut to the widget.
class Picture final : public QWidget {
public:
    enum class Fit { Stretch, Unscaled };
    Picture(QWidget* parent, const QImage& picture, Fit fit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    Fit m_fit;
};

// The picture with its ground made transparent.
QImage withTransparentGround(const QImage& picture);

// A band indicator: a plain filled rectangle over the resistor picture (form/indicator_control.h).
// For assistive technology, a button that opens its band's menu.
class Indicator final : public QWidget {
public:
    Indicator(QWidget* parent, ChangeMonitor& monitor);
    form::IndicatorControl& control() { return m_control; }
    band::Colour colour() const { return m_control.colour(); }
    // What assistive technology calls it: its colour's name while shown.
    std::string_view accessibleName() const { return m_control.accessibleName(); }
    // Opens its band's menu below it, the colour it shows the current item: assistive
    // technology's action.
    std::function<void()> openMenu;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();

    form::IndicatorControl m_control;
};

} // namespace app
