#include "globalinclude/xmlescape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Escaped(std::wstring_view text, XmlEscapeContext where)
{
    std::wstring out = L"[";
    EscapeXMLText(out, text, where);
    return out;
}

std::wstring Chars(std::initializer_list<std::uint32_t> values)
{
    std::wstring text;
    for (const std::uint32_t v : values) text += static_cast<wchar_t>(v);
    return text;
}

TEST(XmlEscape, MarkupAndLineBreaks)
{
    const std::wstring text = L"a\"b<c>&'\r\nd\te";
    EXPECT_EQ(Escaped(text, XmlEscapeContext::Attribute), L"[a&quot;b&lt;c&gt;&amp;&apos;&#13;&#10;d&#9;e");
    EXPECT_EQ(Escaped(text, XmlEscapeContext::Text), L"[a&quot;b&lt;c&gt;&amp;&apos;&#13;&#10;d\te");
    EXPECT_EQ(Escaped(L"", XmlEscapeContext::Text), L"[");
}

TEST(XmlEscape, CharactersXmlCannotHoldBecomeReplacementCharacters)
{
    const std::wstring bad = Chars({0x0, 0x1, 0x8, 0xB, 0xC, 0xE, 0x1F, 0xD800, 0xDFFF, 0xFFFE, 0xFFFF, 0x110000});
    const std::wstring replaced(bad.size(), static_cast<wchar_t>(0xFFFD));
    EXPECT_EQ(Escaped(bad, XmlEscapeContext::Text), L"[" + replaced);
    EXPECT_EQ(Escaped(bad, XmlEscapeContext::Attribute), L"[" + replaced);
    const std::wstring good = Chars({0x20, 0x7F, 0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x1F600, 0x10FFFF});
    EXPECT_EQ(Escaped(good, XmlEscapeContext::Text), L"[" + good);
}

TEST(XmlEscape, CDataSplitsEveryEndMarker)
{
    const auto cdata = [](std::wstring_view text) {
        std::wstring out;
        AppendCDATA(out, text);
        return out;
    };
    EXPECT_EQ(cdata(L"a]]>b"), L"<![CDATA[a]]><![CDATA[]]]]><![CDATA[>b]]>");
    EXPECT_EQ(cdata(L"]]>]]>"), L"<![CDATA[]]><![CDATA[]]]]><![CDATA[>]]><![CDATA[]]]]><![CDATA[>]]>");
    EXPECT_EQ(cdata(L"<&>\n"), L"<![CDATA[<&>\n]]>");
    EXPECT_EQ(cdata(L"a\r\nb"), L"<![CDATA[a]]>&#13;<![CDATA[\nb]]>");
    EXPECT_EQ(cdata(Chars({'x', 0x1, 'y'})), L"<![CDATA[x\uFFFDy]]>");
}

} // namespace
