/*
 * Turns settings text into command ids and back: the text is cut at blanks, and a token becomes a
 * command only if it is all digits, fits 32 bits and is found in the command table.
 */
#include "app/frame/commandnumbertext.h"

#include "shell/commandtable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

std::vector<std::wstring_view> BlankSeparatedTokens(std::wstring_view text)
{
    // The tokens are views into the caller's text and must not outlive it.
    std::vector<std::wstring_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(L' ', at);
        if (start == std::wstring_view::npos) break;
        // For the last token find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

std::optional<Cmd> CommandOfNumberText(std::wstring_view token)
{
    // Ten digits are enough for the largest 32-bit number, 2147483647; a larger one such as
    // 9999999999 passes here but fails in from_chars below.
    if (token.empty() || token.size() > 10) return std::nullopt;
    std::string digits;
    for (const wchar_t c : token) {
        if (c < L'0' || c > L'9') return std::nullopt;
        digits.push_back(static_cast<char>(c));
    }
    std::int32_t number = 0;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (failed != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    const CommandInfo* command = FindCommand(static_cast<Cmd>(number));
    if (command == nullptr) return std::nullopt;
    return command->id;
}

std::wstring CommandNumberText(Cmd id)
{
    return std::to_wstring(static_cast<std::int32_t>(id));
}
