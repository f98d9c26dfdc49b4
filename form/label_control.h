#pragma once
// The band side of a front end's label (band/controls.h), the same for every front end: the
// caption it shows, in UTF-8. A write of the caption it shows changes nothing, repaints nothing
// and raises nothing; a change is kept, told to the monitor, which wakes the polling timers,
// then to the front end, which shows the new caption and tells assistive technology the
// label's new name (a label is named by its text alone). A read-back's label also holds what it
// says of its value besides (note(), form/read_back_note.h), which the handlers write.

#include "band/controls.h"
#include "form/polling.h"
#include "form/read_back_note.h"

#include <functional>
#include <string>
#include <string_view>

namespace form {

class LabelControl final : public band::Label {
public:
    // Showing caption from the start, as its element does.
    explicit LabelControl(ChangeMonitor& monitor, std::string_view caption = {})
        : m_monitor(monitor)
        , m_caption(caption)
    {
    }

    std::string_view caption() const { return m_caption; }
    void setCaption(std::string_view caption) override;

    // After each real change.
    std::function<void()> onChanged;

    // A read-back's tooltip and description; no other label's is ever written.
    ReadBackNote& note() { return m_note; }
    const ReadBackNote& note() const { return m_note; }

private:
    ChangeMonitor& m_monitor;
    std::string m_caption;
    ReadBackNote m_note;
};

} // namespace form
