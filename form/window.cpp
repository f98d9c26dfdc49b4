#include "form/window.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace form {
namespace {

constexpr std::string_view kValuePrompt = "Ohm Cinsinden Değer :";
constexpr std::string_view kTolerancePrompt = "Tolerans (Seçiniz) :";
constexpr std::string_view kValuesFrame = "Değerler";
constexpr std::string_view kResultFrame = "Sonuç (Verilen Değere En Yakın Renkler)";
constexpr std::string_view kResistor = "Direnç";
constexpr std::string_view kNotice = "Zerelvo, bir direncin değerinden renk bantlarını bulan ücretsiz bir\n"
                                     "yardımcıdır. Program olduğu gibi sunulur; sonuçları kullanmadan\n"
                                     "önce kendiniz doğrulayınız. Ücretsiz olarak kopyalanıp dağıtılabilir,\n"
                                     "ancak satılamaz ve değiştirilerek başka ad altında yayılamaz.\n"
                                     "Yeni sürümler ve sorularınız için aşağıdaki adresi ziyaret ediniz:";

// The shapes that recur.
constexpr Entry prompt(std::string_view name, std::string_view parent, Rect rect, std::string_view text,
                       std::string_view field)
{
    return {.name = name,
            .kind = Kind::Label,
            .parent = parent,
            .rect = rect,
            .text = text,
            .font = &kLabelFont,
            .labelFor = field};
}
constexpr Entry bandName(std::string_view name, std::string_view parent, Rect rect, std::string_view place)
{
    return {.name = name,
            .kind = Kind::Label,
            .parent = parent,
            .rect = rect,
            .font = &kLabelFont,
            .description = place};
}
constexpr Entry readBack(std::string_view name, std::string_view parent, Rect rect)
{
    return {.name = name,
            .kind = Kind::Label,
            .parent = parent,
            .rect = rect,
            .font = &kLabelFont,
            .align = Align::TopCentre,
            .fixedSize = true,
            .description = kReadBackDescription,
            .live = true};
}
constexpr Entry indicator(std::string_view name, std::string_view parent, Rect rect, std::string_view band)
{
    return {.name = name,
            .kind = Kind::Indicator,
            .parent = parent,
            .rect = rect,
            .fixedSize = true,
            .description = band};
}
constexpr Entry resistor(std::string_view name, std::string_view parent)
{
    return {.name = name,
            .kind = Kind::Picture,
            .parent = parent,
            .rect = {147, 27, 145, 73},
            .fixedSize = true,
            .picture = Picture::Resistor,
            .accessibleName = kResistor};
}
constexpr Entry frame(std::string_view name, std::string_view parent, Rect rect, std::string_view title)
{
    return {.name = name,
            .kind = Kind::Frame,
            .parent = parent,
            .rect = rect,
            .text = title,
            .font = &kFrameFont,
            .fixedSize = true};
}
constexpr Entry field(std::string_view name, Kind kind, std::string_view parent, Rect rect)
{
    return {
        .name = name, .kind = kind, .parent = parent, .rect = rect, .font = &kFieldFont, .fixedSize = true};
}
constexpr Entry modelField(std::string_view name, Rect rect)
{
    return {.name = name, .kind = Kind::ModelField, .rect = rect, .fixedSize = true};
}
constexpr Entry page(std::string_view name, std::string_view caption)
{
    return {.name = name, .kind = Kind::Page, .parent = kPageControl, .text = caption};
}

constexpr auto kControls = std::to_array<Entry>({
    {.name = kPageControl,
     .kind = Kind::PageControl,
     .rect = {0, 0, 325, 226},
     .font = &kTabFont,
     .fixedSize = true},
    page("bsSkinTabSheet1", "4 Renk"),
    page("bsSkinTabSheet2", "5 Renk"),
    page("bsSkinTabSheet3", "Hakkında"),

    // Four-band page.
    frame("bsSkinGroupBox1", "bsSkinTabSheet1", {6, 8, 310, 187}, kValuesFrame),
    prompt("bsSkinStdLabel1", "bsSkinGroupBox1", {8, 28, 131, 13}, kValuePrompt, "Edit1"),
    prompt("bsSkinStdLabel2", "bsSkinGroupBox1", {8, 52, 111, 13}, kTolerancePrompt, "ComboBox1"),
    field("Edit1", Kind::ValueField, "bsSkinGroupBox1", {142, 27, 155, 18}),
    field("ComboBox1", Kind::Selector, "bsSkinGroupBox1", {142, 50, 155, 20}),
    frame("bsSkinGroupBox2", "bsSkinGroupBox1", {5, 73, 300, 106}, kResultFrame),
    resistor("Image2", "bsSkinGroupBox2"),
    readBack("ohhm", "bsSkinGroupBox2", {159, 80, 123, 13}),
    {.name = "bsSkinStdLabel3",
     .kind = Kind::Label,
     .parent = "bsSkinGroupBox2",
     .rect = {7, 40, 50, 52},
     .text = "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :",
     .font = &kLabelFont},
    bandName("renk1", "bsSkinGroupBox2", {60, 40, 5, 13}, "1.Renk"),
    bandName("renk2", "bsSkinGroupBox2", {60, 52, 5, 13}, "2.Renk"),
    bandName("renk3", "bsSkinGroupBox2", {60, 65, 5, 13}, "3.Renk"),
    bandName("renk4", "bsSkinGroupBox2", {60, 79, 5, 13}, "4.Renk"),
    indicator("Panel4", "bsSkinGroupBox2", {247, 45, 8, 32}, "4.Renk"),
    indicator("Panel3", "bsSkinGroupBox2", {216, 48, 7, 26}, "3.Renk"),
    indicator("Panel2", "bsSkinGroupBox2", {206, 48, 7, 26}, "2.Renk"),
    indicator("Panel1", "bsSkinGroupBox2", {188, 45, 7, 32}, "1.Renk"),

    // Five-band page.
    frame("bsSkinGroupBox4", "bsSkinTabSheet2", {6, 8, 310, 187}, kValuesFrame),
    prompt("bsSkinStdLabel4", "bsSkinGroupBox4", {8, 28, 131, 13}, kValuePrompt, "ohm2"),
    prompt("bsSkinStdLabel5", "bsSkinGroupBox4", {8, 52, 111, 13}, kTolerancePrompt, "Combobox2"),
    field("ohm2", Kind::ValueField, "bsSkinGroupBox4", {142, 27, 155, 18}),
    field("Combobox2", Kind::Selector, "bsSkinGroupBox4", {142, 50, 155, 20}),
    frame("bsSkinGroupBox5", "bsSkinGroupBox4", {5, 73, 300, 106}, kResultFrame),
    {.name = "bsSkinStdLabel7",
     .kind = Kind::Label,
     .parent = "bsSkinGroupBox5",
     .rect = {6, 32, 50, 65},
     .text = "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :\n5.Renk :",
     .font = &kLabelFont},
    bandName("label9", "bsSkinGroupBox5", {59, 32, 5, 13}, "1.Renk"),
    bandName("label10", "bsSkinGroupBox5", {59, 44, 5, 13}, "2.Renk"),
    bandName("label11", "bsSkinGroupBox5", {59, 57, 5, 13}, "3.Renk"),
    bandName("label12", "bsSkinGroupBox5", {59, 71, 5, 13}, "4.Renk"),
    bandName("label14", "bsSkinGroupBox5", {59, 84, 5, 13}, "5.Renk"),
    resistor("Image1", "bsSkinGroupBox5"),
    readBack("label13", "bsSkinGroupBox5", {161, 82, 121, 13}),
    indicator("Panel9", "bsSkinGroupBox5", {247, 45, 7, 32}, "5.Renk"),
    indicator("Panel8", "bsSkinGroupBox5", {227, 48, 7, 26}, "4.Renk"),
    indicator("Panel7", "bsSkinGroupBox5", {216, 48, 7, 26}, "3.Renk"),
    indicator("Panel6", "bsSkinGroupBox5", {206, 48, 7, 26}, "2.Renk"),
    indicator("Panel5", "bsSkinGroupBox5", {190, 45, 7, 32}, "1.Renk"),

    // About page.
    {.name = "Label15",
     .kind = Kind::Label,
     .parent = "bsSkinTabSheet3",
     .rect = {9, 16, 307, 65},
     .text = kNotice,
     .font = &kNoticeFont,
     .fixedSize = true},
    // The link's width follows its text, about the centre of this rectangle.
    {.name = "Label16",
     .kind = Kind::Link,
     .parent = "bsSkinTabSheet3",
     .rect = {81, 117, 157, 16},
     .text = "zerelvo.example",
     .font = &kLinkFont,
     .align = Align::TopCentre},
    {.name = "Image3",
     .kind = Kind::Picture,
     .parent = "bsSkinTabSheet3",
     .rect = {130, 153, 185, 33},
     .fixedSize = true,
     .picture = Picture::Signature,
     .accessibleName = "İmza"},
    // "Label1" until the credit line replaces it, as the window is first shown.
    {.name = "Label1",
     .kind = Kind::Label,
     .parent = "bsSkinTabSheet3",
     .rect = {9, 95, 302, 18},
     .text = "Label1",
     .font = &kTabFont,
     .align = Align::TopCentre,
     .fixedSize = true},
    {.name = "bsSkinGroupBox3",
     .kind = Kind::Frame,
     .parent = "bsSkinTabSheet3",
     .rect = {7, 140, 118, 58},
     .text = "Bilgisayarın Adı",
     .font = &kNameFrameFont,
     .align = Align::TopCentre,
     .fixedSize = true},
    // Fills the frame below its caption.
    {.name = "Label17",
     .kind = Kind::Label,
     .parent = "bsSkinGroupBox3",
     .rect = {1, 23, 116, 34},
     .font = &kLabelFont,
     .align = Align::Centre,
     .fixedSize = true},

    // Model fields, outside the client area.
    modelField("bant1", {384, 520, 25, 21}),
    modelField("bant2", {416, 520, 25, 21}),
    modelField("bant3", {464, 520, 145, 21}),
    modelField("Edit3", {488, 544, 25, 21}),
    modelField("Edit4", {520, 544, 25, 21}),
    modelField("Edit5", {552, 544, 25, 21}),
    modelField("Edit6", {584, 544, 137, 21}),
});

constexpr std::array<TimerSpec, 4> kTimers{{
    {"Timer1", 1, true},    // re-applies the four-band tolerance band while a value is present
    {"Timer2", 1, true},    // four-band read-back
    {"Timer3", 500, false}, // caption marquee
    {"Timer4", 1, true},    // five-band read-back
}};

} // namespace

int characterPixels(const Font& font)
{
    constexpr double kArialCellEm = 1.117;
    return font.height < 0 ? -font.height : static_cast<int>(std::lround(font.height / kArialCellEm));
}

std::span<const Entry> controls() { return kControls; }

std::vector<const Entry*> creationOrder()
{
    std::vector<const Entry*> order;
    for (const Entry& entry : kControls)
        order.push_back(&entry);
    // Each run of indicators of one parent, left to right.
    for (auto run = order.begin(); run != order.end();) {
        const auto isIndicatorOf = [&](const Entry* e) {
            return e->kind == Kind::Indicator && e->parent == (*run)->parent;
        };
        if (!isIndicatorOf(*run)) {
            ++run;
            continue;
        }
        const auto end = std::find_if_not(run, order.end(), isIndicatorOf);
        // By insertion, which keeps indicators of one place in their order: a run is a few
        // bands long, and a general sort would weigh more in the page's code than all of this.
        const auto byLeft = [](const Entry* a, const Entry* b) { return a->rect.left < b->rect.left; };
        for (auto next = run; next != end; ++next)
            std::rotate(std::upper_bound(run, next, *next, byLeft), next, next + 1);
        run = end;
    }
    return order;
}

const Entry* find(std::string_view name)
{
    const auto found =
        std::find_if(kControls.begin(), kControls.end(), [&](const Entry& e) { return e.name == name; });
    return found == kControls.end() ? nullptr : &*found;
}

const Entry* promptOf(std::string_view control)
{
    const auto found = std::find_if(kControls.begin(), kControls.end(), [&](const Entry& e) {
        return !control.empty() && e.labelFor == control;
    });
    return found == kControls.end() ? nullptr : &*found;
}

std::span<const TimerSpec> timers() { return kTimers; }

} // namespace form
