#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one escaping rule of the XML writer. Everything it writes must read back
// unchanged, so characters that XML 1.0 cannot hold at all (NUL and the other
// control characters, U+FFFE, U+FFFF, surrogates and values beyond U+10FFFF)
// are written as U+FFFD: no reader accepts them raw or as references. The
// writers of library and class store files refuse such a text before it comes
// here (CheckedXMLWriter), since the file would hold another text than the item.

// Tab, line feed, carriage return, U+0020-U+D7FF, U+E000-U+FFFD and
// U+10000-U+10FFFF.
constexpr bool IsXmlChar(wchar_t c)
{
    const auto v = static_cast<std::uint32_t>(c);
    if (v < 0x20) return v == 0x09 || v == 0x0A || v == 0x0D;
    if (v <= 0xD7FF) return true;
    if (v < 0xE000) return false;
    if (v <= 0xFFFD) return true;
    return v >= 0x10000 && v <= 0x10FFFF;
}

// The position of the first character that XML cannot hold; npos when none.
std::size_t FindNonXmlChar(std::wstring_view text);

enum class XmlEscapeContext { Text, Attribute };

// Markup characters as entities; line feed and carriage return as character
// references, so they never become line breaks of the file. In attribute values
// a tab is written as "&#9;" too, since a reader turns a raw one into a blank.
void EscapeXMLText(std::wstring& out, std::wstring_view text, XmlEscapeContext where);
// The same for a text that ends at its first NUL, as a C string does; returns
// whether any character was written.
bool EscapeXMLCText(std::wstring& out, std::wstring_view text, XmlEscapeContext where);

// A CDATA section for the text; every "]]>" inside is split across two sections
// and every carriage return is written between two sections as "&#13;", so that
// the pieces read back as the text.
void AppendCDATA(std::wstring& out, std::wstring_view text);
