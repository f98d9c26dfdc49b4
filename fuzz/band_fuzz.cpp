// Arbitrary bytes through both band pages of the in-memory form, with what must hold after
// every step checked; a violation aborts, so libFuzzer keeps the input that caused it.
//
// Input: texts separated by '\n'. The first text is typed into both value fields (Edit1 and
// ohm2) at once, so a plain value such as "4700" is a meaningful input by itself. Every
// further text is one step: the low four bits of its first byte choose the step, the rest of
// it is the step's argument. With '@' and the letters 'A' to 'O' a step reads as a letter:
//
//   @ Edit1 := text         A ohm2 := text          B ComboBox1 := text     C Combobox2 := text
//   D ComboBox1 := item     E Combobox2 := item     (item index from one byte: '0'..'8' the
//                                                    nine items, '9' and '/' past either end)
//   F bant1..3 := text, then Timer2 (field from one byte; fields written behind the encoder)
//   G Edit3..6 := text, then Timer4 (likewise)
//   H Timer1   I Timer2   J Timer4   K all three timers
//   L both value fields := text
//   M typed into Edit1 byte by byte, Timer1 and Timer2 after each (so sequences cut in the
//     middle of a UTF-8 character pass through the encoder too)
//   N typed into ohm2 byte by byte, Timer4 after each
//   O backspace: the last byte of Edit1 (bit 0 of the argument's first byte), of ohm2 (bit 1);
//     of both without an argument
//
// The separator itself never reaches a control; to the encoders it would be one more
// non-digit ASCII character, which every other such byte already stands for.

#include "band/characters.h"
#include "band/colour_table.h"
#include "band/model_form.h"
#include "band/read_back.h"
#include "band/tolerance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr char kSeparator = '\n';
// Bytes typed one by one per step; typing is quadratic in the length of the value.
constexpr std::size_t kLongestTyping = 64;

// The model-field forms as the encoders write them: a digit, or the multiplier of 10^k as
// the read-back reads it, k = -1..6 on the four-band page and -2..6 on the five-band page.
constexpr std::array<std::string_view, 10> kDigitForms{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 9> kMultiplierForms{"0,01", "0,1",   "1",      "10",     "100",
                                                           "1000", "10000", "100000", "1000000"};
constexpr int kLowestFourBandPower = -1;
constexpr int kLowestFiveBandPower = -2;

// The read-back label's form: ^[0-9]+(,[0-9]+)? ohm$.
constexpr std::string_view kOhm = " ohm";

// Printable form of an arbitrary byte string for the failure report.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

bool isOneOf(std::string_view text, std::span<const std::string_view> forms)
{
    for (const std::string_view form : forms)
        if (text == form)
            return true;
    return false;
}

bool isDigitForm(std::string_view text) { return isOneOf(text, kDigitForms); }

// The power k of a multiplier form, nothing for any other text.
std::optional<int> powerOf(std::string_view text)
{
    for (std::size_t i = 0; i < kMultiplierForms.size(); ++i)
        if (text == kMultiplierForms[i])
            return static_cast<int>(i) - 2;
    return std::nullopt;
}

bool isReadBackForm(std::string_view text)
{
    if (text.size() <= kOhm.size() || text.substr(text.size() - kOhm.size()) != kOhm)
        return false;
    const std::string_view number = text.substr(0, text.size() - kOhm.size());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < number.size() && isDigit(number[i]))
        ++i;
    if (i == 0)
        return false;
    if (i == number.size())
        return true;
    if (number[i] != ',' || i + 1 == number.size())
        return false;
    for (++i; i < number.size(); ++i)
        if (!isDigit(number[i]))
            return false;
    return true;
}

// What the read-back must show for these field texts, worked out with string arithmetic
// alone: the digits as a decimal number times 10^k, written exactly, comma for the point.
// Nothing when a field holds no form.
std::optional<std::string> expectedReadBack(std::span<const std::string_view> digits,
                                            std::string_view multiplier)
{
    std::string number;
    for (const std::string_view digit : digits) {
        if (!isDigitForm(digit))
            return std::nullopt;
        number += digit;
    }
    const std::optional<int> power = powerOf(multiplier);
    if (!power)
        return std::nullopt;

    number.erase(0, number.find_first_not_of('0'));
    if (number.empty())
        return "0 ohm";
    if (*power >= 0) {
        number.append(static_cast<std::size_t>(*power), '0');
    } else {
        const auto fraction = static_cast<std::size_t>(-*power);
        if (number.size() <= fraction)
            number.insert(0, fraction + 1 - number.size(), '0');
        number.insert(number.size() - fraction, 1, ',');
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == ',')
            number.pop_back();
    }
    return number + std::string(kOhm);
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// One band of a page as the checks see it: its name, its indicator and, for the bands the
// encoder decides, the model field written with it.
struct Band {
    const band::ModelLabel& name;
    const band::ModelPanel& panel;
    const band::ModelEdit* field; // nullptr for the tolerance band
};

class Harness {
public:
    explicit Harness(std::string_view input)
        : m_input(input)
    {
    }

    void run()
    {
        std::string_view rest = m_input;
        std::size_t end = rest.find(kSeparator);
        setValues(rest.substr(0, end));
        tickAll();
        checkAll();
        while (end != std::string_view::npos) {
            rest.remove_prefix(end + 1);
            end = rest.find(kSeparator);
            ++m_step;
            step(rest.substr(0, end));
        }
        // Whatever the steps left behind, one more round of the timers must settle it.
        tickAll();
        checkAll();
    }

private:
    band::ModelForm m_form;
    std::string_view m_input;
    int m_step = 0;
    // Per model field, its write count right after the fuzzer last wrote it directly, -1 when
    // it never did. The field holds anything until another write (an encoder's) moves it on.
    std::array<int, 3> m_fourBandDirect{-1, -1, -1};
    std::array<int, 4> m_fiveBandDirect{-1, -1, -1, -1};

    std::array<band::ModelEdit*, 3> fourBandFields() { return {&m_form.bant1, &m_form.bant2, &m_form.bant3}; }
    std::array<band::ModelEdit*, 4> fiveBandFields()
    {
        return {&m_form.Edit3, &m_form.Edit4, &m_form.Edit5, &m_form.Edit6};
    }
    std::array<Band, 4> fourBandBands() const
    {
        return {{{m_form.renk1, m_form.Panel1, &m_form.bant1},
                 {m_form.renk2, m_form.Panel2, &m_form.bant2},
                 {m_form.renk3, m_form.Panel3, &m_form.bant3},
                 {m_form.renk4, m_form.Panel4, nullptr}}};
    }
    std::array<Band, 5> fiveBandBands() const
    {
        return {{{m_form.label9, m_form.Panel5, &m_form.Edit3},
                 {m_form.label10, m_form.Panel6, &m_form.Edit4},
                 {m_form.label11, m_form.Panel7, &m_form.Edit5},
                 {m_form.label12, m_form.Panel8, &m_form.Edit6},
                 {m_form.label14, m_form.Panel9, nullptr}}};
    }

    [[noreturn]] void fail(const char* what) const
    {
        std::fprintf(stderr, "band_fuzz: step %d: %s\n", m_step, what);
        const auto show = [](const char* name, std::string_view text) {
            std::fprintf(stderr, "  %-9s \"%s\"\n", name, escaped(text).c_str());
        };
        show("Edit1", m_form.Edit1.text());
        show("ComboBox1", m_form.ComboBox1.text());
        show("bant1", m_form.bant1.text());
        show("bant2", m_form.bant2.text());
        show("bant3", m_form.bant3.text());
        show("renk1", m_form.renk1.caption());
        show("renk2", m_form.renk2.caption());
        show("renk3", m_form.renk3.caption());
        show("renk4", m_form.renk4.caption());
        show("ohhm", m_form.ohhm.caption());
        show("ohm2", m_form.ohm2.text());
        show("Combobox2", m_form.Combobox2.text());
        show("Edit3", m_form.Edit3.text());
        show("Edit4", m_form.Edit4.text());
        show("Edit5", m_form.Edit5.text());
        show("Edit6", m_form.Edit6.text());
        show("label9", m_form.label9.caption());
        show("label10", m_form.label10.caption());
        show("label11", m_form.label11.caption());
        show("label12", m_form.label12.caption());
        show("label14", m_form.label14.caption());
        show("label13", m_form.label13.caption());
        std::abort();
    }

    void require(bool holds, const char* what) const
    {
        if (!holds)
            fail(what);
    }

    // --- steps ---

    void setValues(std::string_view text)
    {
        setFourBandValue(text);
        setFiveBandValue(text);
    }

    void setFourBandValue(std::string_view text)
    {
        const int toleranceWrites = m_form.ComboBox1.writes();
        const int writes = m_form.Edit1.writes();
        m_form.Edit1.setText(text);
        if (m_form.Edit1.writes() != writes) {
            checkFourBandEncoding();
            // Every change to a value puts the default tolerance item back.
            if (!text.empty())
                require(m_form.ComboBox1.index() == band::kDefaultToleranceIndex,
                        "a four-band value left the tolerance selector off its default item");
        }
        checkToleranceChange(m_form.ComboBox1, toleranceWrites, m_form.renk4);
    }

    void setFiveBandValue(std::string_view text)
    {
        const std::string before(m_form.Combobox2.text());
        const int writes = m_form.ohm2.writes();
        m_form.ohm2.setText(text);
        if (m_form.ohm2.writes() != writes)
            checkFiveBandEncoding();
        require(m_form.Combobox2.text() == before, "the five-band encoder changed its tolerance selector");
    }

    void setSelector(band::ModelSelector& selector, std::string_view text,
                     const band::ModelLabel& toleranceName, const band::ModelPanel& tolerancePanel)
    {
        const std::string textBefore(selector.text());
        const std::string nameBefore = toleranceName.caption();
        const band::Colour colourBefore = tolerancePanel.colour();
        const int writes = selector.writes();
        selector.setText(text);
        if (band::toleranceColour(text)) {
            require(selector.text() == text, "a selector does not hold the item written to it");
            checkToleranceChange(selector, writes, toleranceName);
        } else {
            // A fixed list holds only its items.
            require(selector.text() == textBefore && selector.writes() == writes,
                    "a text that is no item changed a selector");
            require(toleranceName.caption() == nameBefore && tolerancePanel.colour() == colourBefore,
                    "a text that is no item changed the tolerance band");
        }
    }

    static int itemIndex(std::string_view argument)
    {
        if (argument.empty())
            return band::kDefaultToleranceIndex;
        const int byte = static_cast<unsigned char>(argument[0]);
        const int digit = byte - '0';
        return digit >= -1 && digit <= 9 ? digit : byte % 11 - 1;
    }

    void tickTimer1()
    {
        m_form.tickTimer1();
        checkTolerancePolling();
    }

    void tickTimer2()
    {
        m_form.tickTimer2();
        checkFourBandReadBack();
    }

    void tickTimer4()
    {
        m_form.tickTimer4();
        checkFiveBandReadBack();
    }

    void tickAll()
    {
        m_form.tickAll();
        checkTolerancePolling();
        checkFourBandReadBack();
        checkFiveBandReadBack();
    }

    void step(std::string_view chunk)
    {
        if (chunk.empty())
            return;
        const std::string_view argument = chunk.substr(1);
        switch (static_cast<unsigned char>(chunk[0]) & 0x0F) {
        case 0:
            setFourBandValue(argument);
            break;
        case 1:
            setFiveBandValue(argument);
            break;
        case 2:
            setSelector(m_form.ComboBox1, argument, m_form.renk4, m_form.Panel4);
            break;
        case 3:
            setSelector(m_form.Combobox2, argument, m_form.label14, m_form.Panel9);
            break;
        case 4: {
            const std::string item(m_form.ComboBox1.item(itemIndex(argument)));
            setSelector(m_form.ComboBox1, item, m_form.renk4, m_form.Panel4);
            break;
        }
        case 5: {
            const std::string item(m_form.Combobox2.item(itemIndex(argument)));
            setSelector(m_form.Combobox2, item, m_form.label14, m_form.Panel9);
            break;
        }
        case 6:
            if (!argument.empty()) {
                const std::size_t i = static_cast<unsigned char>(argument[0]) % 3;
                fourBandFields()[i]->setText(argument.substr(1));
                m_fourBandDirect[i] = fourBandFields()[i]->writes();
                tickTimer2();
            }
            break;
        case 7:
            if (!argument.empty()) {
                const std::size_t i = static_cast<unsigned char>(argument[0]) % 4;
                fiveBandFields()[i]->setText(argument.substr(1));
                m_fiveBandDirect[i] = fiveBandFields()[i]->writes();
                tickTimer4();
            }
            break;
        case 8:
            tickTimer1();
            break;
        case 9:
            tickTimer2();
            break;
        case 10:
            tickTimer4();
            break;
        case 11:
            tickAll();
            break;
        case 12:
            setValues(argument);
            break;
        case 13:
            typeInto(argument, true);
            break;
        case 14:
            typeInto(argument, false);
            break;
        case 15: {
            const int which = argument.empty() ? 3 : static_cast<unsigned char>(argument[0]) & 3;
            if (which & 1) {
                std::string value(m_form.Edit1.text());
                if (!value.empty())
                    value.pop_back();
                setFourBandValue(value);
            }
            if (which & 2) {
                std::string value(m_form.ohm2.text());
                if (!value.empty())
                    value.pop_back();
                setFiveBandValue(value);
            }
            break;
        }
        }
        checkAll();
    }

    void typeInto(std::string_view typed, bool fourBand)
    {
        typed = typed.substr(0, kLongestTyping);
        std::string value(fourBand ? m_form.Edit1.text() : m_form.ohm2.text());
        for (const char c : typed) {
            value += c;
            if (fourBand) {
                setFourBandValue(value);
                tickTimer1();
                tickTimer2();
            } else {
                setFiveBandValue(value);
                tickTimer4();
            }
            checkAll();
        }
    }

    // --- checks ---

    void checkToleranceChange(const band::ModelSelector& selector, int writesBefore,
                              const band::ModelLabel& name)
    {
        // A change to an item shows that item's colour at once.
        if (selector.writes() != writesBefore)
            require(name.caption() ==
                        band::toleranceList()[static_cast<std::size_t>(selector.index())].colourName,
                    "a tolerance item change did not show its colour");
    }

    // Right after a Timer1 tick: while Timer1 runs, the tolerance band follows the selector's item.
    void checkTolerancePolling()
    {
        if (m_form.Timer1.enabled())
            require(m_form.renk4.caption() ==
                        band::toleranceList()[static_cast<std::size_t>(m_form.ComboBox1.index())].colourName,
                    "Timer1 left the tolerance band off the selector's item");
    }

    void checkFourBandReadBack()
    {
        checkReadBack(std::span<band::ModelEdit* const>(fourBandFields()), m_form.ohhm);
    }
    void checkFiveBandReadBack()
    {
        checkReadBack(std::span<band::ModelEdit* const>(fiveBandFields()), m_form.label13);
    }

    // Right after a read-back tick the label shows exactly what the fields stand for.
    void checkReadBack(std::span<band::ModelEdit* const> fields, const band::ModelLabel& label)
    {
        std::array<std::string_view, 4> texts;
        for (std::size_t i = 0; i < fields.size(); ++i)
            texts[i] = fields[i]->text();
        const std::span<const std::string_view> digits(texts.data(), fields.size() - 1);
        const std::string_view multiplier = texts[fields.size() - 1];

        const std::optional<std::string> expected = expectedReadBack(digits, multiplier);
        require(label.caption() == expected.value_or(""), "the read-back is not what the fields stand for");
        require(label.caption() == band::readBackText(digits, multiplier).value_or(""),
                "the read-back label differs from readBackText");
    }

    // An all-ASCII value whose leading characters are digits decides every field by itself.
    void checkFourBandEncoding()
    {
        const std::string_view value = m_form.Edit1.text();
        if (value.empty()) {
            for (band::ModelEdit* field : fourBandFields())
                require(field->text().empty(), "an empty four-band value left a field filled");
            return;
        }
        if (!isAscii(value))
            return;
        const std::size_t n = value.size();
        const std::size_t leading = std::min<std::size_t>(n, 2);
        for (std::size_t i = 0; i < leading; ++i)
            if (!isDigitForm(value.substr(i, 1)))
                return;
        const std::string_view d2 = n == 1 ? "0" : value.substr(1, 1);
        const int power = n == 1 ? -1 : static_cast<int>(std::min<std::size_t>(n - 2, 6));
        require(m_form.bant1.text() == value.substr(0, 1) && m_form.bant2.text() == d2 &&
                    m_form.bant3.text() == kMultiplierForms[static_cast<std::size_t>(power + 2)],
                "the four-band fields do not code the value");
    }

    void checkFiveBandEncoding()
    {
        const std::string_view value = m_form.ohm2.text();
        if (value.empty()) {
            for (band::ModelEdit* field : fiveBandFields())
                require(field->text().empty(), "an empty five-band value left a field filled");
            return;
        }
        if (!isAscii(value))
            return;
        const std::size_t n = value.size();
        const std::size_t leading = std::min<std::size_t>(n, 3);
        for (std::size_t i = 0; i < leading; ++i)
            if (!isDigitForm(value.substr(i, 1)))
                return;
        const std::string_view d2 = n < 2 ? "0" : value.substr(1, 1);
        const std::string_view d3 = n < 3 ? "0" : value.substr(2, 1);
        const int power = n < 3 ? static_cast<int>(n) - 3 : static_cast<int>(std::min<std::size_t>(n - 3, 6));
        require(m_form.Edit3.text() == value.substr(0, 1) && m_form.Edit4.text() == d2 &&
                    m_form.Edit5.text() == d3 &&
                    m_form.Edit6.text() == kMultiplierForms[static_cast<std::size_t>(power + 2)],
                "the five-band fields do not code the value");
    }

    template <std::size_t kBands, std::size_t kFields>
    void checkPage(const std::array<Band, kBands>& bands, const std::array<int, kFields>& direct,
                   const band::ModelEdit& value, int lowestPower)
    {
        static_assert(kFields + 1 == kBands);
        // All bands of a page are shown or hidden together: shown exactly while there is a value.
        const bool shown = value.writes() > 0 && !value.text().empty();
        for (const Band& b : bands)
            require(b.panel.visible() == shown,
                    "a band indicator is shown without a value or hidden with one");

        for (std::size_t i = 0; i < kBands; ++i) {
            const Band& b = bands[i];
            const std::string_view name = b.name.caption();
            const band::BandColour* entry = band::entryByName(name);
            require(name.empty() || entry, "a band label holds no colour-table name");
            if (entry && b.panel.visible())
                require(b.panel.colour() == entry->colour, "a shown band's colour is not its name's colour");

            if (!b.field || (direct[i] >= 0 && b.field->writes() == direct[i]))
                continue; // the tolerance band, or a field still holding what the fuzzer put there
            const std::string_view text = b.field->text();
            const bool multiplier = i + 1 == kFields;
            if (multiplier) {
                const std::optional<int> power = powerOf(text);
                require(text.empty() || (power && *power >= lowestPower), "a multiplier field holds no form");
                if (!text.empty())
                    require(name == band::multiplierEntry(*power).name,
                            "a multiplier band's name is not its field's");
            } else {
                require(text.empty() || isDigitForm(text), "a digit field holds no form");
                if (!text.empty())
                    require(name == band::digitEntry(text[0] - '0').name,
                            "a digit band's name is not its field's");
            }
            require(text.empty() == name.empty(), "a band's name and field disagree on being empty");
        }
    }

    void checkAll()
    {
        checkPage(fourBandBands(), m_fourBandDirect, m_form.Edit1, kLowestFourBandPower);
        checkPage(fiveBandBands(), m_fiveBandDirect, m_form.ohm2, kLowestFiveBandPower);

        // Timer1 runs exactly while the four-band page has a value (it starts enabled).
        if (m_form.Edit1.writes() > 0)
            require(m_form.Timer1.enabled() == !m_form.Edit1.text().empty(),
                    "Timer1 runs without a value or stops with one");

        for (const band::ModelLabel* label : {&m_form.ohhm, &m_form.label13})
            require(label->caption().empty() || isReadBackForm(label->caption()),
                    "a read-back label holds no value text");
    }
};

// The character functions straight on the input: libFuzzer hands it over in a heap block of
// exactly its size, so a read one byte past the end is an AddressSanitizer report. On the
// controls' own strings such a read would land unnoticed in the string's spare room.
void checkCharacters(std::string_view text)
{
    const auto failCharacters = [&](const char* what) {
        std::fprintf(stderr, "band_fuzz: %s: \"%s\"\n", what, escaped(text).c_str());
        std::abort();
    };
    std::array<std::string_view, 3> first; // the first three characters, one by one
    std::size_t count = 0;
    for (std::string_view rest = text; !rest.empty(); ++count) {
        const std::size_t length = band::firstCharacterLength(rest);
        if (length < 1 || length > 4 || length > rest.size())
            failCharacters("a character is not 1 to 4 bytes of the text");
        if (count < first.size())
            first[count] = rest.substr(0, length);
        rest.remove_prefix(length);
    }
    if (band::characterCount(text) != count)
        failCharacters("characterCount differs from the characters one by one");
    std::array<std::string_view, 3> leading;
    if (band::splitLeading(text, leading) != count || leading != first)
        failCharacters("splitLeading splits otherwise");
    if (band::rotateLeftOneCharacter(text).size() != text.size())
        failCharacters("turning the text changed its length");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkCharacters(input);
    Harness harness(input);
    harness.run();
    return 0;
}
