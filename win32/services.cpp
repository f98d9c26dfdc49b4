#include "win32/services.h"

#include "win32/text.h"

#include <shellapi.h>

#include <array>
#include <cstring>

namespace win32 {

std::optional<std::string> computerName(ComputerNameQuery query)
{
    std::array<char, 256> buffer{};
    DWORD size = 16;
    if (!query(buffer.data(), &size))
        return std::nullopt;
    // Up to the terminating zero; the size written back is not used.
    const std::string_view ansi(buffer.data(), strnlen(buffer.data(), buffer.size()));
    return narrow(widen(ansi, CP_ACP));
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
