#pragma once
// What a band page's read-back says of its value besides its caption, the same for every front
// end: its tooltip, and its description for assistive technology (form/series_texts.h), both
// from the check of the value in the series of the page's tolerance (band/read_back.h). The
// handlers hand it each check they compute; a check equal to the last one changes nothing and
// makes no text, so the polling costs nothing here; a change is kept and told to the front end,
// which shows the new texts. With no value shown, the tooltip is empty and the description is
// what the read-back is ("Renklerden okunan değer"), as at start.

#include "band/series.h"

#include <functional>
#include <optional>
#include <string>

namespace form {

class ReadBackNote {
public:
    ReadBackNote();

    void setCheck(const std::optional<band::SeriesCheck>& check);

    const std::optional<band::SeriesCheck>& check() const { return m_check; }
    const std::string& toolTip() const { return m_toolTip; }
    const std::string& description() const { return m_description; }

    // After each real change.
    std::function<void()> onChanged;

private:
    std::optional<band::SeriesCheck> m_check;
    std::string m_toolTip;
    std::string m_description;
};

} // namespace form
