#pragma once
// An error that escapes an event handler is shown in a box captioned with the application's
// title, and the program goes on: the handler that failed has ended, its timer keeps running.

#include <cstdio>
#include <exception>
#include <new>
#include <string_view>

namespace form {

// What the box says first, in the window's language; the technical text follows.
inline constexpr std::string_view kErrorSentence =
    "Beklenmeyen bir hata oluştu. Zerelvo çalışmaya devam ediyor.";
inline constexpr std::string_view kOutOfMemorySentence = "Bellek yetmedi. Zerelvo çalışmaya devam ediyor.";

// Runs handler. An error that escapes it goes to report(sentence, technical text) and no
// further; nothing escapes this call. report gets texts that need no memory of their own.
template <typename Handler, typename Report>
void guarded(Handler&& handler, Report&& report) noexcept
{
    const auto tell = [&](std::string_view sentence, std::string_view technical) noexcept {
        try {
            report(sentence, technical);
        } catch (...) {
            // The box could not be shown (no memory for it, most likely): the error output
            // still says what happened.
            std::fprintf(stderr, "%.*s (%.*s)\n", int(sentence.size()), sentence.data(),
                         int(technical.size()), technical.data());
        }
    };
    try {
        handler();
    } catch (const std::bad_alloc& error) {
        tell(kOutOfMemorySentence, error.what());
    } catch (const std::exception& error) {
        tell(kErrorSentence, error.what());
    } catch (...) {
        tell(kErrorSentence, {});
    }
}

} // namespace form
