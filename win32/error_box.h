#pragma once
// The box that shows an error that escaped a handler: captioned with the application's title,
// the Turkish sentence first and the technical text after it, one Turkish button. It opens once
// the failing handler has returned (a message posted to the window), so nothing runs inside a
// half-finished handler; while it is open the title goes on turning and the other timers go
// on ticking, and one box is open at a time.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

class ErrorBox {
public:
    // owner gets showMessage when a box is to open, and hands it to showPending().
    ErrorBox(HWND owner, UINT showMessage)
        : m_owner(owner)
        , m_showMessage(showMessage)
    {
    }

    void report(std::string_view sentence, std::string_view technical);
    // Opens the box for the error reported last; returns when it is closed.
    void showPending();
    bool isOpen() const { return m_open; }

private:
    struct Error {
        std::wstring sentence;
        std::wstring technical;
    };

    const HWND m_owner;
    const UINT m_showMessage;
    std::optional<Error> m_pending;
    bool m_open = false;
};

} // namespace win32
