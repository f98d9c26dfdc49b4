// Arbitrary bytes through both band pages of the in-memory form, with what must hold after
// every step checked; a violation aborts, so libFuzzer keeps the input that caused it.
//
// Input: texts separated by '\n'. The first text is typed into both value fields at once, so
// a plain value such as "4700" is a meaningful input by itself. Every further text is one
// step: the low four bits of its first byte choose the step, the rest of it is the step's
// argument. With '@' and the letters 'A' to 'O' a step reads as a letter ("4" is the
// four-band page, "5" the five-band page):
//
//   @ 4 value := text       A 5 value := text       B 4 tolerance := text   C 5 tolerance := text
//   D 4 tolerance := item   E 5 tolerance := item   (item index from one byte: '0'..'8' the
//                                                    nine items, '9' and '/' past either end)
//   F a 4 model field := text, then the 4 read-back (field from one byte; written behind the
//     encoder)
//   G a 5 model field := text, then the 5 read-back (likewise)
//   H tolerance polling tick   I 4 read-back tick   J 5 read-back tick   K all three ticks
//   L both value fields := text
//   M typed into the 4 value byte by byte, a polling and a read-back tick after each (so
//     sequences cut in the middle of a UTF-8 character pass through the encoder too)
//   N typed into the 5 value byte by byte, a read-back tick after each
//   O backspace: the last byte of the 4 value (bit 0 of the argument's first byte), of the 5
//     value (bit 1); of both without an argument
//
// The separator itself never reaches a control; to the encoders it would be one more
// non-digit ASCII character, which every other such byte already stands for.

#include "band/characters.h"
#include "band/colour_table.h"
#include "band/number_format.h"
#include "band/read_back.h"
#include "band/series.h"
#include "band/testing/model_form.h"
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

// The read-back label's form: ^[-9]+(,[-9]+)? ohm$.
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

// Whether the number of a read-back text ("4,7", "4700") is standard in the series, worked out
// on its digits alone: its significant digits, padded with zeros to the series' own, are one of
// the decade's significands.
bool standardByDigits(std::string_view number, band::Series series)
{
    std::string digits;
    for (const char c : number)
        if (c != ',')
            digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty())
        return false; // zero
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::span<const int> decade = band::significands(series);
    const std::size_t length = std::to_string(decade.front()).size();
    if (digits.size() > length)
        return false;
    digits.append(length - digits.size(), '0');
    return std::find(decade.begin(), decade.end(), std::stoi(digits)) != decade.end();
}

// d as a whole number of 10^exponent, exponent at most d's own; small enough here.
std::int64_t scaledTo(band::Decimal d, int exponent)
{
    std::int64_t out = d.significand;
    for (int e = d.exponent; e > exponent; --e)
        out *= 10;
    return out;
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

    std::array<band::ModelEdit*, 3> fourBandFields()
    {
        return {&m_form.fourBand.fields[0], &m_form.fourBand.fields[1], &m_form.fourBand.fields[2]};
    }
    std::array<band::ModelEdit*, 4> fiveBandFields()
    {
        return {&m_form.fiveBand.fields[0], &m_form.fiveBand.fields[1], &m_form.fiveBand.fields[2],
                &m_form.fiveBand.fields[3]};
    }
    std::array<Band, 4> fourBandBands() const
    {
        return {{{m_form.fourBand.names[0], m_form.fourBand.indicators[0], &m_form.fourBand.fields[0]},
                 {m_form.fourBand.names[1], m_form.fourBand.indicators[1], &m_form.fourBand.fields[1]},
                 {m_form.fourBand.names[2], m_form.fourBand.indicators[2], &m_form.fourBand.fields[2]},
                 {m_form.fourBand.names[3], m_form.fourBand.indicators[3], nullptr}}};
    }
    std::array<Band, 5> fiveBandBands() const
    {
        return {{{m_form.fiveBand.names[0], m_form.fiveBand.indicators[0], &m_form.fiveBand.fields[0]},
                 {m_form.fiveBand.names[1], m_form.fiveBand.indicators[1], &m_form.fiveBand.fields[1]},
                 {m_form.fiveBand.names[2], m_form.fiveBand.indicators[2], &m_form.fiveBand.fields[2]},
                 {m_form.fiveBand.names[3], m_form.fiveBand.indicators[3], &m_form.fiveBand.fields[3]},
                 {m_form.fiveBand.names[4], m_form.fiveBand.indicators[4], nullptr}}};
    }

    [[noreturn]] void fail(const char* what) const
    {
        std::fprintf(stderr, "band_fuzz: step %d: %s\n", m_step, what);
        const auto show = [](const char* name, std::string_view text) {
            std::fprintf(stderr, "  %-9s \"%s\"\n", name, escaped(text).c_str());
        };
        show("4 value", m_form.fourBand.value.text());
        show("4 tolerance", m_form.fourBand.tolerance.text());
        show("4 field 1", m_form.fourBand.fields[0].text());
        show("4 field 2", m_form.fourBand.fields[1].text());
        show("4 field 3", m_form.fourBand.fields[2].text());
        show("4 name 1", m_form.fourBand.names[0].caption());
        show("4 name 2", m_form.fourBand.names[1].caption());
        show("4 name 3", m_form.fourBand.names[2].caption());
        show("4 name 4", m_form.fourBand.names[3].caption());
        show("4 read-back", m_form.fourBand.readBack.caption());
        show("5 value", m_form.fiveBand.value.text());
        show("5 tolerance", m_form.fiveBand.tolerance.text());
        show("5 field 1", m_form.fiveBand.fields[0].text());
        show("5 field 2", m_form.fiveBand.fields[1].text());
        show("5 field 3", m_form.fiveBand.fields[2].text());
        show("5 field 4", m_form.fiveBand.fields[3].text());
        show("5 name 1", m_form.fiveBand.names[0].caption());
        show("5 name 2", m_form.fiveBand.names[1].caption());
        show("5 name 3", m_form.fiveBand.names[2].caption());
        show("5 name 4", m_form.fiveBand.names[3].caption());
        show("5 name 5", m_form.fiveBand.names[4].caption());
        show("5 read-back", m_form.fiveBand.readBack.caption());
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
        const int toleranceWrites = m_form.fourBand.tolerance.writes();
        const int writes = m_form.fourBand.value.writes();
        m_form.fourBand.value.setText(text);
        if (m_form.fourBand.value.writes() != writes) {
            checkFourBandEncoding();
            // Every change to a value puts the default tolerance item back.
            if (!text.empty())
                require(m_form.fourBand.tolerance.index() == band::kDefaultToleranceIndex,
                        "a four-band value left the tolerance selector off its default item");
        }
        checkToleranceChange(m_form.fourBand.tolerance, toleranceWrites, m_form.fourBand.names[3]);
    }

    void setFiveBandValue(std::string_view text)
    {
        const std::string before(m_form.fiveBand.tolerance.text());
        const int writes = m_form.fiveBand.value.writes();
        m_form.fiveBand.value.setText(text);
        if (m_form.fiveBand.value.writes() != writes)
            checkFiveBandEncoding();
        require(m_form.fiveBand.tolerance.text() == before,
                "the five-band encoder changed its tolerance selector");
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

    void tickTolerancePolling()
    {
        m_form.tickTolerancePolling();
        checkTolerancePolling();
    }

    void tickFourBandReadBack()
    {
        m_form.tickFourBandReadBack();
        checkFourBandReadBack();
    }

    void tickFiveBandReadBack()
    {
        m_form.tickFiveBandReadBack();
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
            setSelector(m_form.fourBand.tolerance, argument, m_form.fourBand.names[3],
                        m_form.fourBand.indicators[3]);
            break;
        case 3:
            setSelector(m_form.fiveBand.tolerance, argument, m_form.fiveBand.names[4],
                        m_form.fiveBand.indicators[4]);
            break;
        case 4: {
            const std::string item(m_form.fourBand.tolerance.item(itemIndex(argument)));
            setSelector(m_form.fourBand.tolerance, item, m_form.fourBand.names[3],
                        m_form.fourBand.indicators[3]);
            break;
        }
        case 5: {
            const std::string item(m_form.fiveBand.tolerance.item(itemIndex(argument)));
            setSelector(m_form.fiveBand.tolerance, item, m_form.fiveBand.names[4],
                        m_form.fiveBand.indicators[4]);
            break;
        }
        case 6:
            if (!argument.empty()) {
                const std::size_t i = static_cast<unsigned char>(argument[0]) % 3;
                fourBandFields()[i]->setText(argument.substr(1));
                m_fourBandDirect[i] = fourBandFields()[i]->writes();
                tickFourBandReadBack();
            }
            break;
        case 7:
            if (!argument.empty()) {
                const std::size_t i = static_cast<unsigned char>(argument[0]) % 4;
                fiveBandFields()[i]->setText(argument.substr(1));
                m_fiveBandDirect[i] = fiveBandFields()[i]->writes();
                tickFiveBandReadBack();
            }
            break;
        case 8:
            tickTolerancePolling();
            break;
        case 9:
            tickFourBandReadBack();
            break;
        case 10:
            tickFiveBandReadBack();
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
                std::string value(m_form.fourBand.value.text());
                if (!value.empty())
                    value.pop_back();
                setFourBandValue(value);
            }
            if (which & 2) {
                std::string value(m_form.fiveBand.value.text());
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
        std::string value(fourBand ? m_form.fourBand.value.text() : m_form.fiveBand.value.text());
        for (const char c : typed) {
            value += c;
            if (fourBand) {
                setFourBandValue(value);
                tickTolerancePolling();
                tickFourBandReadBack();
            } else {
                setFiveBandValue(value);
                tickFiveBandReadBack();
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

    // Right after a polling tick: while the polling runs, the tolerance band follows the selector's item.
    void checkTolerancePolling()
    {
        if (m_form.fourBand.tolerancePolling.enabled())
            require(m_form.fourBand.names[3].caption() ==
                        band::toleranceList()[static_cast<std::size_t>(m_form.fourBand.tolerance.index())]
                            .colourName,
                    "the polling left the tolerance band off the selector's item");
    }

    void checkFourBandReadBack()
    {
        checkReadBack(std::span<band::ModelEdit* const>(fourBandFields()), m_form.fourBand.readBack,
                      m_form.fourBand.tolerance);
    }
    void checkFiveBandReadBack()
    {
        checkReadBack(std::span<band::ModelEdit* const>(fiveBandFields()), m_form.fiveBand.readBack,
                      m_form.fiveBand.tolerance);
    }

    // Right after a read-back tick the label shows exactly what the fields stand for, and what
    // is said of its series holds.
    void checkReadBack(std::span<band::ModelEdit* const> fields, const band::ModelLabel& label,
                       const band::ModelSelector& tolerance)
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
        std::array<band::Edit*, 4> edits{};
        std::copy(fields.begin(), fields.end(), edits.begin());
        checkSeries(std::span<band::Edit* const>(edits.data(), fields.size()), label.caption(), tolerance);
    }

    void checkSeries(std::span<band::Edit* const> fields, std::string_view caption,
                     const band::ModelSelector& tolerance)
    {
        const std::optional<band::SeriesCheck> check = band::readBackCheck(fields, tolerance);
        require(check.has_value() == !caption.empty(),
                "a series check without a read-back, or none with one");
        if (!check)
            return;
        const band::ToleranceItem& item = band::toleranceList()[static_cast<std::size_t>(tolerance.index())];
        require(check->series == item.series, "the check is not in the tolerance's series");
        const std::string_view number = caption.substr(0, caption.size() - kOhm.size());
        require(band::formatDecimal(check->value) == number, "the checked value is not the read-back's");
        require(check->standard == standardByDigits(number, item.series),
                "a value is standard by its digits but not by the check, or the other way round");
        const band::Decimal value = check->value;
        if (check->standard || value.significand == 0) {
            require(!check->below && !check->above, "a standard value, or zero, with nearest values");
        } else {
            require(check->below && check->above, "a value that is not standard without its nearest values");
            require(*check->below < value && value < *check->above,
                    "the nearest values do not enclose the value");
            require(band::isStandard(*check->below, item.series) &&
                        band::isStandard(*check->above, item.series),
                    "a nearest value that is not standard");
            require(band::standardAbove(*check->below, item.series) == check->above,
                    "a standard value between the nearest ones");
        }
        // value - lowest = highest - value = value x t / 10000, in whole numbers of one power.
        const band::Range& range = check->range;
        const int exponent = std::min({value.exponent - 4, range.lowest.exponent, range.highest.exponent});
        const std::int64_t low = scaledTo(range.lowest, exponent);
        const std::int64_t v = scaledTo(value, exponent);
        const std::int64_t high = scaledTo(range.highest, exponent);
        const std::int64_t spread =
            scaledTo({value.significand * item.hundredthsOfPercent, value.exponent - 4}, exponent);
        require(v - low == spread && high - v == spread, "the tolerance range is not the tolerance's");
    }

    // An all-ASCII value whose leading characters are digits decides every field by itself.
    void checkFourBandEncoding()
    {
        const std::string_view value = m_form.fourBand.value.text();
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
        require(m_form.fourBand.fields[0].text() == value.substr(0, 1) &&
                    m_form.fourBand.fields[1].text() == d2 &&
                    m_form.fourBand.fields[2].text() == kMultiplierForms[static_cast<std::size_t>(power + 2)],
                "the four-band fields do not code the value");
    }

    void checkFiveBandEncoding()
    {
        const std::string_view value = m_form.fiveBand.value.text();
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
        require(m_form.fiveBand.fields[0].text() == value.substr(0, 1) &&
                    m_form.fiveBand.fields[1].text() == d2 && m_form.fiveBand.fields[2].text() == d3 &&
                    m_form.fiveBand.fields[3].text() == kMultiplierForms[static_cast<std::size_t>(power + 2)],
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
        checkPage(fourBandBands(), m_fourBandDirect, m_form.fourBand.value, kLowestFourBandPower);
        checkPage(fiveBandBands(), m_fiveBandDirect, m_form.fiveBand.value, kLowestFiveBandPower);

        // The tolerance polling runs exactly while the four-band page has a value (it starts enabled).
        if (m_form.fourBand.value.writes() > 0)
            require(m_form.fourBand.tolerancePolling.enabled() == !m_form.fourBand.value.text().empty(),
                    "the tolerance polling runs without a value or stops with one");

        for (const band::ModelLabel* label : {&m_form.fourBand.readBack, &m_form.fiveBand.readBack})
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
