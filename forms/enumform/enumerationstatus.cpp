/*
 * Converts between stored status numbers and their words; neither direction fails, whatever it is
 * given.
 */
#include "forms/enumform/enumerationstatus.h"

#include "platform/nocase.h"

#include <cstddef>

std::wstring OptionStatusWord(std::int32_t status)
{
    if (status < 0 || static_cast<std::size_t>(status) >= kOptionStatusWords.size()) return {};
    return kOptionStatusWords[static_cast<std::size_t>(status)];
}

OptionStatus ParseOptionStatus(std::wstring_view text)
{
    // The empty check must precede front(). Only the first letter counts, so "custom" also gives
    // Compulsory.
    if (!text.empty() && vx::FoldAscii(text.front()) == L'c') return OptionStatusCompulsory;
    if (vx::EqualNoCase(text, L"Disabled")) return OptionStatusDisabled;
    if (vx::EqualNoCase(text, L"Deprecated")) return OptionStatusDeprecated;
    return OptionStatusEnabled;
}
