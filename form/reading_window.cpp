#include "form/reading_window.h"

#include <algorithm>
#include <array>

namespace form {
namespace {

constexpr auto kReadingControls = std::to_array<ReadingEntry>({
    {.name = kPhoto,
     .kind = ReadingKind::Photo,
     .rect = {8, 24, 200, 152},
     .accessibleName = "Fotoğraf",
     .description = "Bulunan direncin gövdesi çerçeveli, bantları işaretli"},
    {.name = "ProposalsPrompt",
     .kind = ReadingKind::Label,
     .rect = {216, 8, 256, 13},
     .text = "Öneriler :",
     .labelFor = kProposals},
    {.name = kProposals, .kind = ReadingKind::List, .rect = {216, 24, 256, 152}},
    {.name = kReadingLine, .kind = ReadingKind::Label, .rect = {8, 184, 464, 13}, .live = true},
    {.name = kReadingHint, .kind = ReadingKind::Label, .rect = {8, 199, 464, 26}},
    {.name = kCamera,
     .kind = ReadingKind::Button,
     .rect = {8, 231, 75, 23},
     .text = "Kamera",
     .browserOnly = true},
    {.name = kChoosePhoto,
     .kind = ReadingKind::Button,
     .rect = {89, 231, 90, 23},
     .text = "Fotoğraf Seç",
     .browserOnly = true},
    {.name = kUse, .kind = ReadingKind::Button, .rect = {316, 231, 75, 23}, .text = "Kullan"},
    {.name = kCancel, .kind = ReadingKind::Button, .rect = {397, 231, 75, 23}, .text = "İptal"},
});

} // namespace

std::span<const ReadingEntry> readingControls() { return kReadingControls; }

const ReadingEntry* findReading(std::string_view name)
{
    const auto found = std::find_if(kReadingControls.begin(), kReadingControls.end(),
                                    [&](const ReadingEntry& e) { return e.name == name; });
    return found == kReadingControls.end() ? nullptr : &*found;
}

} // namespace form
