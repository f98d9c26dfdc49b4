#include "app/clipboard.h"

#include "app/x11_selection.h"
#include "form/value_rules.h"

#include <QGuiApplication>
#include <QMimeData>

namespace app {
namespace {

constexpr auto kPasteHead = static_cast<qsizetype>(form::kPasteHeadUnits);
// The UTF-8 bytes that hold the head's units with room to spare: a UTF-16 unit takes at most
// three of them, so a character cut off at their end lies past the head.
constexpr std::size_t kPasteHeadBytes = 4 * form::kPasteHeadUnits;

} // namespace

std::string pasteHead(const QString& text)
{
    return QString::fromStdU32String(text.left(kPasteHead).toStdU32String()).toStdString();
}

std::string clipboardHead(QClipboard::Mode mode)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // What the program itself offers is in its own memory, and its owner, the event loop this
    // paste holds up, could not answer a request over the display.
    const bool ours = mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!ours) {
        const std::string_view selection = mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
        if (const std::optional<QString> head = x11SelectionHead(selection, kPasteHeadBytes))
            return pasteHead(*head);
    }
    return pasteHead(clipboard->text(mode));
}

bool clipboardHasText()
{
    // The formats on offer, not the text itself.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered && offered->hasText();
}

} // namespace app
