/*
 * Finds the first character of a text that XML cannot hold and words the refusal that names it.
 */
#include "globalinclude/storabletext.h"

#include "globalinclude/xmlescape.h"
#include "platform/format.h"

#include <cstdint>

std::optional<wchar_t> FindUnstorableChar(std::wstring_view text)
{
    const std::size_t at = FindNonXmlChar(text);
    if (at == std::wstring_view::npos) return std::nullopt;
    return text[at];
}

std::wstring UnstorableCharMessage(wchar_t c)
{
    // Padded to four hex digits: a vertical tab shows as U+000B.
    return vx::Format(L"The text holds the character U+%04X, which a library file cannot store.",
                      static_cast<std::uint32_t>(c));
}
