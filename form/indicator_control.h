#pragma once
// The band side of a front end's band indicator (band/controls.h): the colour it paints, kept
// while it is hidden and black at start, and whether it shows. A real change is told to the
// monitor, which wakes the polling timers, then to the front end, which repaints, shows or
// hides its element and tells assistive technology the indicator's new name.

#include "band/colour_table.h"
#include "band/controls.h"
#include "form/polling.h"

#include <functional>
#include <string_view>

namespace form {

class IndicatorControl final : public band::Panel {
public:
    explicit IndicatorControl(ChangeMonitor& monitor)
        : m_monitor(monitor)
    {
    }

    band::Colour colour() const override { return m_colour; }
    bool visible() const { return m_visible; }
    void setColour(band::Colour colour) override;
    void setVisible(bool visible) override;

    // What assistive technology calls it: the name of the colour it shows; none while hidden.
    std::string_view accessibleName() const;

    // After each real change: the colour or the visibility.
    std::function<void()> onChanged;

private:
    void changed();

    ChangeMonitor& m_monitor;
    band::Colour m_colour = band::kBlack;
    bool m_visible = false;
};

} // namespace form
