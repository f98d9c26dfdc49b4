#pragma once
// The box that shows an error that escaped a handler (form::ErrorReporter decides when, and
// what it says): captioned with the application's title, one Turkish button. It opens once the
// failing work has returned (a message posted to the window), so nothing runs inside a
// half-finished handler; while it is open the title goes on turning and the other timers go
// on ticking.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace win32 {

class ErrorBox {
public:
    // owner gets showMessage when a box is to open, and hands it to showPending(); closed runs
    // when the user has closed the box.
    ErrorBox(HWND owner, UINT showMessage, std::function<void()> closed)
        : m_owner(owner)
        , m_showMessage(showMessage)
        , m_closed(std::move(closed))
    {
    }

    // Has a box open with text, captioned title, as soon as the failing work has returned;
    // throws when it cannot.
    void show(std::string_view title, std::string_view text);
    // Opens the box asked for last; returns when it is closed.
    void showPending();

private:
    struct Box {
        std::wstring title;
        std::wstring text;
    };

    const HWND m_owner;
    const UINT m_showMessage;
    const std::function<void()> m_closed;
    std::optional<Box> m_pending;
};

} // namespace win32
