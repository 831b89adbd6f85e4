#include "globalinclude/storabletext.h"

#include "globalinclude/xmlescape.h"
#include "platform/format.h"

#include <algorithm>
#include <cstdint>

std::optional<wchar_t> FindUnstorableChar(std::wstring_view text)
{
    const auto at = std::find_if(text.begin(), text.end(), [](wchar_t c) { return !IsXmlChar(c); });
    if (at == text.end()) return std::nullopt;
    return *at;
}

std::wstring UnstorableCharMessage(wchar_t c)
{
    return vx::Format(L"The text holds the character U+%04X, which a library file cannot store.",
                      static_cast<std::uint32_t>(c));
}
