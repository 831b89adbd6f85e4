#include "globalinclude/xmlescape.h"

#include "platform/utf8.h"

#include <initializer_list>
#include <string_view>

using namespace std::string_view_literals;

namespace {

constexpr std::wstring_view kCDATAEnd = L"]]>";

// A character XML cannot carry is written as the replacement character.
wchar_t XmlCharOrReplacement(wchar_t c) { return IsXmlChar(c) ? c : vx::kReplacementChar; }

// The written form of one character, or an empty view when it stands for itself.
std::wstring_view EscapeOf(wchar_t c, XmlEscapeContext where)
{
    switch (c) {
    case L'\n': return L"&#10;"sv;
    case L'\r': return L"&#13;"sv;
    case L'\t': return where == XmlEscapeContext::Attribute ? L"&#9;"sv : L""sv;
    case L'"': return L"&quot;"sv;
    case L'&': return L"&amp;"sv;
    case L'\'': return L"&apos;"sv;
    case L'<': return L"&lt;"sv;
    case L'>': return L"&gt;"sv;
    default: return L""sv;
    }
}

// The characters below U+0040 that stand for themselves, one bit each: all from
// the blank on but the markup characters, and in text also the tab.
constexpr std::uint64_t PlainBelow40(XmlEscapeContext where)
{
    std::uint64_t bits = 0;
    for (std::uint32_t c = 0x20; c < 0x40; ++c) bits |= std::uint64_t{1} << c;
    for (const char markup : {'"', '&', '\'', '<', '>'}) bits &= ~(std::uint64_t{1} << static_cast<unsigned>(markup));
    if (where == XmlEscapeContext::Text) bits |= std::uint64_t{1} << '\t';
    return bits;
}

constexpr std::uint64_t kPlainInText = PlainBelow40(XmlEscapeContext::Text);
constexpr std::uint64_t kPlainInAttribute = PlainBelow40(XmlEscapeContext::Attribute);

// Whether the character is written as it is, for the characters of nearly
// every text: below U+D800 and not to be escaped. It is worked out without a
// branch, since letters and the digits and signs between them alternate
// without a pattern. The rest goes the long way, which writes the characters
// that stand for themselves as they are too.
bool StandsForItself(wchar_t c, std::uint64_t plainBelow40)
{
    const auto v = static_cast<std::uint32_t>(c);
    const std::uint64_t below40 = std::uint64_t{0} - static_cast<std::uint64_t>(v < 0x40);
    const auto plainAbove = static_cast<std::uint64_t>(v - 0x40 <= 0xD7FF - 0x40);
    return ((((plainBelow40 >> (v & 0x3F)) & below40) | plainAbove) & 1) != 0;
}

// Appends the text in runs of characters that stand for themselves, each run
// at once; with stopAtNul the text ends at its first NUL. Returns the number
// of characters appended.
std::size_t AppendEscaped(std::wstring& out, std::wstring_view text, XmlEscapeContext where, bool stopAtNul)
{
    const std::size_t before = out.size();
    const std::uint64_t plain = where == XmlEscapeContext::Text ? kPlainInText : kPlainInAttribute;
    const wchar_t* at = text.data();
    const wchar_t* const end = at + text.size();
    while (at != end) {
        const wchar_t* const run = at;
        while (at != end && StandsForItself(*at, plain)) ++at;
        out.append(run, static_cast<std::size_t>(at - run));
        if (at == end) break;
        const wchar_t c = *at++;
        if (stopAtNul && c == L'\0') break;
        const std::wstring_view escaped = EscapeOf(c, where);
        if (!escaped.empty()) {
            out += escaped;
        } else {
            out += XmlCharOrReplacement(c);
        }
    }
    return out.size() - before;
}

// The text inside a section. A reader turns a carriage return there into a line
// feed, so each one leaves the section as a character reference.
void AppendXmlChars(std::wstring& out, std::wstring_view text)
{
    for (const wchar_t c : text) {
        if (c == L'\r') {
            out += L"]]>&#13;<![CDATA["sv;
        } else {
            out += XmlCharOrReplacement(c);
        }
    }
}

} // namespace

std::size_t FindNonXmlChar(std::wstring_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsXmlChar(text[at])) return at;
    }
    return std::wstring_view::npos;
}

void EscapeXMLText(std::wstring& out, std::wstring_view text, XmlEscapeContext where)
{
    out.reserve(out.size() + text.size());
    AppendEscaped(out, text, where, false);
}

bool EscapeXMLCText(std::wstring& out, std::wstring_view text, XmlEscapeContext where)
{
    return AppendEscaped(out, text, where, true) != 0;
}

void AppendCDATA(std::wstring& out, std::wstring_view text)
{
    out += L"<![CDATA["sv;
    std::size_t start = 0;
    for (std::size_t end = text.find(kCDATAEnd); end != std::wstring_view::npos; end = text.find(kCDATAEnd, start)) {
        AppendXmlChars(out, text.substr(start, end - start));
        out += L"]]><![CDATA[]]]]><![CDATA[>"sv;
        start = end + kCDATAEnd.size();
    }
    AppendXmlChars(out, text.substr(start));
    out += L"]]>"sv;
}
