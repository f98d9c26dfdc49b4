#include "app/clipboard.h"

#include "form/value_rules.h"

#include <QGuiApplication>
#include <QMimeData>

namespace app {
namespace {

constexpr auto kPasteHead = static_cast<qsizetype>(form::kPasteHeadUnits);

} // namespace

std::string pasteHead(const QString& text)
{
    return QString::fromStdU32String(text.left(kPasteHead).toStdU32String()).toStdString();
}

std::string clipboardHead(QClipboard::Mode mode) { return pasteHead(QGuiApplication::clipboard()->text(mode)); }

bool clipboardHasText()
{
    // The formats on offer, not the text itself.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered && offered->hasText();
}

} // namespace app
