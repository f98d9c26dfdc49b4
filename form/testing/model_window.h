#pragma once
// The whole window on in-memory controls: every control of the window description by its
// name, hosted by the same host (form/host.h), wired from the same binding table and run by the
// same handlers as the real window. A program that drives the real window can run this beside
// it and compare the two control by control. The program does not link it.

#include "band/testing/model_controls.h"
#include "form/host.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace form {

class ModelWindow final : private Window, private ErrorOutput {
public:
    explicit ModelWindow(Services services = {});
    ModelWindow(const ModelWindow&) = delete;
    ModelWindow& operator=(const ModelWindow&) = delete;

    Host& host() { return m_host; }
    Handlers& handlers() { return m_host.handlers(); }

    template <typename Control>
    using ByName = std::map<std::string, Control, std::less<>>;
    // The value fields, with the band side every front end's value field has.
    ByName<ValueFieldControl>& fields() { return m_fields; }
    // The model fields.
    ByName<band::ModelEdit>& edits() { return m_edits; }
    ByName<band::ModelSelector>& selectors() { return m_selectors; }
    const ByName<band::ModelLabel>& labels() const { return m_labels; }
    const ByName<band::ModelPanel>& panels() const { return m_panels; }
    const ByName<band::ModelTimer>& timers() const { return m_timers; }
    // The read-backs' notes (form/read_back_note.h), by the read-backs' names.
    ByName<ReadBackNote>& notes() { return m_notes; }

    // One tick of every polling timer that is enabled, in the order of the description.
    void tickPolling();
    // The page of that name comes to the front; the first call shows the window with it.
    void show(std::string_view page);
    // A character typed into a value field, through its key press; 0 when it was swallowed.
    char32_t keyPress(std::string_view field, char32_t key);

    // The window's caption, as the marquee turns it.
    std::string title;
    // The texts of the error boxes opened, and the lines logged, in order.
    std::vector<std::string> boxes;
    std::vector<std::string> logged;

private:
    std::string caption() const override { return title; }
    void setCaption(std::string_view text) override { title = text; }
    void showBox(std::string_view, std::string_view text) override { boxes.emplace_back(text); }
    void log(std::string_view line) noexcept override;

    ChangeMonitor m_monitor;
    ByName<ValueFieldControl> m_fields;
    ByName<band::ModelEdit> m_edits;
    ByName<band::ModelSelector> m_selectors;
    ByName<band::ModelLabel> m_labels;
    ByName<band::ModelPanel> m_panels;
    ByName<band::ModelTimer> m_timers;
    ByName<ReadBackNote> m_notes;
    ByName<std::function<void()>> m_events;              // the timers' ticks and the link's click
    ByName<std::function<void(char32_t&)>> m_keyPresses; // the value fields'
    Host m_host;
    bool m_shown = false;
};

} // namespace form
