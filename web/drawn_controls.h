#pragma once
// The controls that only show: labels, pictures and band indicators. A label and an indicator
// offer the band library's control interfaces (control()), which keep the promise of
// band/controls.h: a write of what a control already shows changes nothing and tells the page
// nothing; every real change is told to the ChangeMonitor, which wakes the polling timers.

#include "band/controls.h"
#include "form/indicator_control.h"
#include "form/label_control.h"
#include "form/polling.h"
#include "web/element.h"

namespace web {

using form::ChangeMonitor;

// A label: plain text, its lines as the text breaks them. One that is not of fixed size
// follows its text from its place; a read-back is a live region that says its note too, a
// prompt names its field.
class Label final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Label;
    Label(const form::Entry& entry, ChangeMonitor& monitor);
    form::LabelControl& control() { return m_control; }

private:
    form::LabelControl m_control;
};

// A picture, drawn by the page from its file for the arrangement shown, its ground transparent
// (form::skin::clearGround, applied as the file was drawn); the resistor stretched to its place,
// the signature unscaled.
class Picture final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Picture;
    explicit Picture(const form::Entry& entry);
};

// A band indicator (form/indicator_control.h): a button that opens its band's menu, painted in
// the colour it shows and named by it, described by its place; hidden, it is out of the page.
class Indicator final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Indicator;
    Indicator(const form::Entry& entry, ChangeMonitor& monitor);
    band::Panel& control() { return m_control; }

private:
    void changed() const;
    form::IndicatorControl m_control;
};

} // namespace web
