#pragma once
// The program's one window, in the browser. Its fields are its controls, named as in the window
// description (form/window.h: Edit1, renk1, Panel4, Timer2 ...). Its behaviour is the host's
// (form/host.h), the same as on the desktop: this class asks the page script for an element of
// each control's kind, adds the control to the host with its event slots, and tells the host
// what the page tells it. The page script hands every event of an element to the method of
// that event below, by the control's name.

#include "form/host.h"
#include "web/controls.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace web {

class TForm1 final : private form::Window, private form::ErrorOutput {
public:
    // page: the page script's makers (web/site/page.js): make(kind, name, parent) gives an
    // element of that kind under the parent's, and the page's services.
    explicit TForm1(val page);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

#include "form/window_fields.inc"

    // The window's box stands in the page: the show event of the page in front.
    void shown();

    // A value field's events; true asks the page to cancel the event's default.
    bool keyDown(const std::string& field, const std::string& key, bool ctrl, bool alt, bool meta);
    bool beforeInput(const std::string& field, const std::string& inputType, const std::string& data);
    void input(const std::string& field, bool composing);
    void compositionEnd(const std::string& field);
    void paste(const std::string& field, const std::string& text);
    void endRun(const std::string& field);
    // The user chose another item of a selector's list.
    void chosen(const std::string& selector);
    // A tab was clicked; a key went down on the tab strip (true: it was the strip's).
    void tabClicked(int index);
    bool tabKey(const std::string& key);
    void linkClicked(const std::string& link);
    // A click at (x, y), as fractions of the frame's width and height, and whether a band lies
    // there (the pointer's hand, the tooltip).
    void frameClicked(const std::string& frame, double x, double y);
    bool bandUnder(const std::string& frame, double x, double y) const;
    // A band's menu: opened on its indicator, or a choice in it by the item's index.
    void openBandMenu(const std::string& indicator);
    void chooseBand(const std::string& indicator, int item);
    // The value field's own menu (form/value_menu.h): its edit items, then a submenu a band of
    // its page; and a choice of an edit item in it.
    void openValueMenu(const std::string& field);
    void menuCommand(const std::string& field, int command);
    void errorBoxClosed() { m_host.errors().boxClosed(); }

    // For tests: the model field of that name's text.
    std::string modelText(const std::string& name) const;

private:
    template <typename Kind>
    Kind& control(std::string_view name) const;
    void createControls();
    void selectPage(int index, bool focus);
    const form::SettableBand* bandAt(const std::string& frame, double x, double y) const;
    // A band's items for the page's menus.
    val bandItems(std::string_view indicator);

    // form::Window: the caption is the document's title.
    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    // form::ErrorOutput: the page's error box, and the console.
    void showBox(std::string_view title, std::string_view text) override;
    void log(std::string_view line) noexcept override;

    val m_page;
    std::string m_caption; // the title's text, blanks at its ends and all
    form::ChangeMonitor m_monitor;
    form::Host m_host;
    std::map<std::string, std::unique_ptr<Control>, std::less<>> m_controls;
    std::map<std::string, std::unique_ptr<ModelField>, std::less<>> m_modelFields;
    std::map<std::string, std::unique_ptr<MessageTimer>, std::less<>> m_timers;
};

} // namespace web
