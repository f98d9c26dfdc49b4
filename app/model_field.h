#pragma once
// A hidden model field of the window (form/text_control.h) with the name the description
// gives it, for those who look the window's parts up by name.

#include "app/text.h"
#include "form/text_control.h"

#include <QObject>

namespace app {

// Nobody sees a model field, so it is no widget: nothing draws it, no focus reaches it, and
// assistive technology neither finds it nor hears of its changes.
class ModelField final : public QObject {
public:
    ModelField(QObject* parent, form::ChangeMonitor& monitor)
        : QObject(parent)
        , m_control(monitor)
    {
    }
    form::ModelField& control() { return m_control; }
    QString text() const { return qtText(m_control.text()); }

private:
    form::ModelField m_control;
};

} // namespace app
