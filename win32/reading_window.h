#pragma once
// The reading window (form/reading_window.h) in Win32: a window over the program's window,
// which stays disabled while it is open, with the photo and the marks over it, the proposals'
// list, the line, the hint and the buttons made from its description; what it shows and what
// its choice does are form/reading.h's. The keys are a dialog's, through IsDialogMessage: Tab
// and Shift+Tab go round the list and the buttons, Enter is the focused button or "Kullan",
// Escape "İptal". To a screen reader the list is named by its prompt and each row by what it
// shows, its bands, value and how sure; the row chosen is described by why it cannot be used,
// where it cannot.

#include "form/reading.h"
#include "win32/child_window.h"
#include "win32/photo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace win32 {

inline constexpr wchar_t kReadingClass[] = L"Zerelvo.Reading";
inline constexpr wchar_t kReadingPhotoClass[] = L"Zerelvo.ReadingPhoto";

class ReadingWindow final : public WindowObject {
public:
    // What the user chose as the window closed: the proposal's use ("Kullan"), or nothing
    // ("İptal", Escape, the close box).
    using Closed = std::function<void(std::optional<form::ProposalUse>)>;

    // Opens the window over owner, centred on it, with the reading of photo; no photo: a file
    // that could not be decoded, which the line says. closed is called once, as it closes.
    ReadingWindow(HWND owner, Context& context, std::optional<Photo> photo, Closed closed);
    ~ReadingWindow() override;

    // The dialog's keys for the window's messages; true when the message was taken.
    bool preTranslate(MSG& message);

    // The control of the description of that name; nullptr for none (the browser's buttons).
    HWND control(std::string_view name) const;
    const vision::Reading& reading() const { return m_reading; }
    const form::ReadingView& view() const { return m_view; }
    std::optional<std::size_t> chosen() const { return m_chosen; }

    long accessibleRole() const override { return ROLE_SYSTEM_DIALOG; }
    std::optional<std::wstring> accessibleName() const override;
    bool describesWindowObject() const override { return true; }
    form::ErrorReporter* errorReporter() override { return m_context.errors; }

    static void registerClasses(HINSTANCE instance);

private:
    class PhotoView;
    class ProposalList;

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void createControls();
    void choose(std::optional<std::size_t> row);
    void tellChosenRow();
    void close(bool use);
    void drawRow(const DRAWITEMSTRUCT& item);
    // The default button's id: the focused button, else "Kullan"; shown as the default.
    int defaultButton() const;
    void showDefault();

    Context& m_context;
    HWND m_owner;
    std::optional<Photo> m_photo;
    vision::Reading m_reading;
    form::ReadingView m_view;
    std::optional<std::size_t> m_chosen;
    Closed m_closed;
    std::vector<std::pair<std::string_view, HWND>> m_controls;
    std::unique_ptr<PhotoView> m_photoView;
    std::unique_ptr<ProposalList> m_list;
    HBRUSH m_ground = nullptr;
    bool m_closing = false;
};

} // namespace win32
