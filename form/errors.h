#pragma once
// The one error path of every front end. An error that escapes an event handler, or any other
// work the program does for an event, is shown in a box captioned with the application's title,
// and the program goes on: the handler that failed has ended, its timer keeps running.
//
// The reporter decides what the user sees and when; a front end only opens a box and writes a
// line where a developer looks (ErrorOutput).

#include <array>
#include <exception>
#include <new>
#include <string>
#include <string_view>

namespace form {

// What the box says first, in the window's language; the technical text follows.
inline constexpr std::string_view kErrorSentence =
    "Beklenmeyen bir hata oluştu. Zerelvo çalışmaya devam ediyor.";
inline constexpr std::string_view kOutOfMemorySentence = "Bellek yetmedi. Zerelvo çalışmaya devam ediyor.";
// The box's one button, where the program names it (a toolkit's own box speaks the toolkit's
// catalogue).
inline constexpr std::string_view kErrorBoxButton = "Tamam";

// What a front end gives the reporter.
class ErrorOutput {
public:
    // Opens a box beside the window (not in a loop of its own), or has one opened as soon as
    // the failing work has returned; tells the reporter boxClosed() when the user closes it.
    virtual void showBox(std::string_view title, std::string_view text) = 0;
    // Writes one line where a developer looks: standard error, the debugger's output. Needs no
    // memory of its own and throws nothing: it also serves when memory ran out.
    virtual void log(std::string_view line) noexcept = 0;

protected:
    ~ErrorOutput() = default;
};

class ErrorReporter {
public:
    explicit ErrorReporter(ErrorOutput& output)
        : m_output(output)
    {
    }
    ErrorReporter(const ErrorReporter&) = delete;
    ErrorReporter& operator=(const ErrorReporter&) = delete;

    // One box at a time: a failing 1 ms timer would otherwise stack boxes without end. While a
    // box is open, a further error is written as one line to the log; so is an error whose box
    // could not be opened (no memory for it, most likely).
    void report(std::string_view sentence, std::string_view technical) noexcept;
    void boxClosed() { m_boxOpen = false; }
    bool boxOpen() const { return m_boxOpen; }

    // The box's text: the sentence, then the technical text after an empty line.
    static std::string boxText(std::string_view sentence, std::string_view technical);
    // The log's line: the application's title, the sentence and the technical text in
    // parentheses, cut to the buffer; made without the heap.
    using Line = std::array<char, 512>;
    static std::string_view logLine(std::string_view sentence, std::string_view technical, Line& buffer);

private:
    ErrorOutput& m_output;
    bool m_boxOpen = false;
};

// Runs work. An error that escapes it goes to the reporter and no further; nothing escapes
// this call.
template <typename Work>
void guarded(Work&& work, ErrorReporter& reporter) noexcept
{
    try {
        work();
    } catch (const std::bad_alloc& error) {
        reporter.report(kOutOfMemorySentence, error.what());
    } catch (const std::exception& error) {
        reporter.report(kErrorSentence, error.what());
    } catch (...) {
        reporter.report(kErrorSentence, {});
    }
}

} // namespace form
