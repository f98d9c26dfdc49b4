// The answers the page tests hold the page to (answers.test.mjs): every value of the encoders'
// tables (tests/band/encoder_tables.h) typed key by key into the whole window on in-memory
// controls, the same host, handlers and value rules the page runs, on the page a user finds it
// on, and what that page then shows: the field's text, the bands' names by their places and
// the read-back. Built in the web build and run under node at build time:
//   web_answers OUTPUT.json
// It writes nothing and fails when a page, a band's name or the read-back cannot be found, or
// when the polling timers do not settle.

#include "band/characters.h"
#include "form/testing/model_window.h"
#include "form/value_rules.h"
#include "form/window.h"
#include "tests/band/encoder_tables.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using band::jsonString;

struct Answer {
    std::string typed;
    std::string value; // what the field keeps of it
    std::vector<std::string> names;
    std::string readBack;
};

// The controls of one band page of the description, as a user finds them on it.
struct PageParts {
    std::string_view page;               // the page's name
    std::string_view tab;                // its tab's caption
    std::string_view field;              // its value field
    std::vector<std::string_view> names; // the labels of the bands' names, band 1 first
    std::string_view readBack;
};

// Whether entry lies inside the control named ancestor, at any depth.
bool within(const form::Entry& entry, std::string_view ancestor)
{
    for (const form::Entry* parent = form::find(entry.parent); parent != nullptr;
         parent = form::find(parent->parent)) {
        if (parent->name == ancestor)
            return true;
    }
    return false;
}

const form::Entry& pageOf(std::string_view control)
{
    for (const form::Entry* at = form::find(control); at != nullptr; at = form::find(at->parent)) {
        if (at->kind == form::Kind::Page)
            return *at;
    }
    throw std::runtime_error("no page holds " + std::string(control));
}

// The page that holds the value field `field`; its band names are the labels described by a
// band's place ("1.Renk" ...), as the page tests find them.
PageParts partsOf(std::string_view field)
{
    const form::Entry& page = pageOf(field);
    PageParts parts{page.name, page.text, field, {}, {}};
    std::map<std::string_view, std::string_view> byPlace;
    for (const form::Entry& entry : form::controls()) {
        if (entry.kind != form::Kind::Label || !within(entry, page.name))
            continue;
        if (entry.live)
            parts.readBack = entry.name;
        else if (entry.description.ends_with(".Renk"))
            byPlace.emplace(entry.description, entry.name);
    }
    for (int band = 1; band <= static_cast<int>(byPlace.size()); ++band) {
        const auto found = byPlace.find(std::to_string(band) + ".Renk");
        if (found == byPlace.end())
            throw std::runtime_error("no name for band " + std::to_string(band) + " on " +
                                     std::string(page.text));
        parts.names.push_back(found->second);
    }
    if (parts.names.empty() || parts.readBack.empty())
        throw std::runtime_error("no band names or no read-back on " + std::string(page.text));
    return parts;
}

std::string_view firstPage()
{
    for (const form::Entry& entry : form::controls()) {
        if (entry.kind == form::Kind::Page)
            return entry.name;
    }
    throw std::runtime_error("the window has no page");
}

std::vector<std::string> shown(const form::ModelWindow& window, const PageParts& parts)
{
    std::vector<std::string> texts;
    for (std::string_view name : parts.names)
        texts.emplace_back(window.labels().find(name)->second.caption());
    texts.emplace_back(window.labels().find(parts.readBack)->second.caption());
    return texts;
}

// A fresh window, shown as it starts, the page brought to the front by its tab, and typed
// into one key at a time: a character the key filter swallows, or one past the field's limit,
// does not go in.
Answer answer(const PageParts& parts, std::string_view typed)
{
    form::ModelWindow window;
    window.show(firstPage());
    if (parts.page != firstPage())
        window.show(parts.page);
    form::ValueFieldControl& field = window.fields().at(std::string(parts.field)); // throws for none
    for (char32_t key : band::utf32(typed)) {
        const char32_t passed = window.keyPress(parts.field, key);
        if (passed == 0)
            continue;
        std::string text(field.text());
        band::appendUtf8(text, passed);
        if (form::fits(text))
            field.setText(text);
    }
    // The read-backs follow on the polling timers' ticks, as many as it takes to stand still.
    std::vector<std::string> texts = shown(window, parts);
    for (int tick = 0;; ++tick) {
        if (tick == 10)
            throw std::runtime_error("the page does not settle after \"" + std::string(typed) + "\"");
        window.tickPolling();
        std::vector<std::string> next = shown(window, parts);
        if (next == texts)
            break;
        texts = std::move(next);
    }
    Answer answer{std::string(typed), std::string(field.text()), {}, texts.back()};
    texts.pop_back();
    answer.names = std::move(texts);
    return answer;
}

template <typename Row>
std::string pageJson(std::string_view field, std::span<const Row> table)
{
    const PageParts parts = partsOf(field);
    std::string out = "    {\"tab\": " + jsonString(parts.tab) + ", \"rows\": [\n";
    for (const Row& row : table) {
        const Answer a = answer(parts, row.value);
        out += "      {\"typed\": " + jsonString(a.typed) + ", \"value\": " + jsonString(a.value) +
               ", \"names\": [";
        for (std::size_t i = 0; i < a.names.size(); ++i)
            out += (i == 0 ? "" : ", ") + jsonString(a.names[i]);
        out += "], \"readBack\": " + jsonString(a.readBack) + "}";
        out += &row == &table.back() ? "\n" : ",\n";
    }
    return out + "    ]}";
}

std::string answersJson()
{
    const std::string about =
        "Made at build time by web_answers from tests/band/encoder_tables.h: each value "
        "typed into the window on in-memory controls, on its page shown by its tab, and "
        "what the page then shows.";
    return "{\n  \"about\": " + jsonString(about) + ",\n  \"pages\": [\n" +
           pageJson<band::FourBandCase>("Edit1", band::kFourBandTable) + ",\n" +
           pageJson<band::FiveBandCase>("ohm2", band::kFiveBandTable) + "\n  ]\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_answers OUTPUT.json\n");
        return 2;
    }
    std::string json;
    try {
        json = answersJson();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "web_answers: %s\n", error.what());
        return 1;
    }
    // Written whole under another name and then put in place, so that a failed run leaves no
    // half of a table behind.
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << json;
        if (!file.flush()) {
            std::fprintf(stderr, "web_answers: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "web_answers: cannot put %s in place\n", output.c_str());
        return 1;
    }
    return 0;
}
