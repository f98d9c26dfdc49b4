#include "win32/services.h"

#include "win32/text.h"

#include <shellapi.h>

#include <array>
#include <cwchar>

namespace win32 {

std::optional<std::string> computerName(ComputerNameQuery query)
{
    std::array<wchar_t, 256> buffer{};
    auto size = static_cast<DWORD>(buffer.size());
    if (!query(buffer.data(), &size))
        return std::nullopt;
    // Up to the terminating zero; the size written back is not used.
    return narrow(std::wstring_view(buffer.data(), wcsnlen(buffer.data(), buffer.size())));
}

void openInShell(HWND owner, std::string_view url)
{
    // The result is not examined: what the shell shows of a failure is the shell's.
    ShellExecuteW(owner, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOW);
}

form::Services desktopServices()
{
    return {[] { return computerName(); }, [](std::string_view url) { openInShell(GetActiveWindow(), url); }};
}

} // namespace win32
