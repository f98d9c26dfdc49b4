#pragma once
// The whole window on in-memory controls: every control the handlers use, by its name in the
// window description, wired from the same binding table and run by the same handlers as the
// real window. A program that drives the real window can run this beside it and compare the
// two control by control. The program does not link it.

#include "band/testing/model_controls.h"
#include "form/handlers.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace form {

class ModelWindow final : private Controls, private Window {
public:
    explicit ModelWindow(Services services = {});
    ModelWindow(const ModelWindow&) = delete;
    ModelWindow& operator=(const ModelWindow&) = delete;

    Handlers& handlers() { return m_handlers; }

    template <typename Control>
    using ByName = std::map<std::string, Control, std::less<>>;
    ByName<band::ModelEdit>& edits() { return m_edits; }
    ByName<band::ModelSelector>& selectors() { return m_selectors; }
    const ByName<band::ModelLabel>& labels() const { return m_labels; }
    const ByName<band::ModelPanel>& panels() const { return m_panels; }
    const ByName<band::ModelTimer>& timers() const { return m_timers; }

    // One tick of every polling timer that is enabled, in the order of the description.
    void tickPolling();
    // The show event of a page, by its name.
    void show(std::string_view page);

    // The window's caption, as the marquee turns it.
    std::string title;

private:
    band::Edit& edit(std::string_view name) override;
    band::Selector& selector(std::string_view name) override;
    band::Label& label(std::string_view name) override;
    band::Panel& panel(std::string_view name) override;
    band::Timer& timer(std::string_view name) override;
    std::string caption() const override { return title; }
    void setCaption(std::string_view text) override { title = text; }

    ByName<band::ModelEdit> m_edits;
    ByName<band::ModelSelector> m_selectors;
    ByName<band::ModelLabel> m_labels;
    ByName<band::ModelPanel> m_panels;
    ByName<band::ModelTimer> m_timers;
    ByName<std::function<void()>> m_events; // "Timer2 Timer", "bsSkinTabSheet1 Show" ...
    Handlers m_handlers;
};

} // namespace form
