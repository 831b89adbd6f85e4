/*
 * Checks how text is made fit for XML: escaping for attributes and element text, the variant that
 * stops at a NUL, and the splitting of CDATA sections. The helpers append to a string and compare
 * the whole result, so both the replacements and the plain runs between them are covered.
 */
#include "globalinclude/xmlescape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Escaped(std::wstring_view text, XmlEscapeContext where)
{
    // Starting from a bracket shows that the function appends and leaves existing output alone.
    std::wstring out = L"[";
    EscapeXMLText(out, text, where);
    return out;
}

std::wstring Chars(std::initializer_list<std::uint32_t> values)
{
    // Built from numbers, because surrogates and values past 0x10FFFF cannot be written as
    // universal character names in a literal. wchar_t must be 32 bits wide to hold them.
    std::wstring text;
    for (const std::uint32_t v : values) text += static_cast<wchar_t>(v);
    return text;
}

TEST(XmlEscape, MarkupAndLineBreaks)
{
    const std::wstring text = L"a\"b<c>&'\r\nd\te";
    // The tab is the one difference between the two contexts: a reader turns a raw tab in an
    // attribute value into a blank, but keeps it in text.
    EXPECT_EQ(Escaped(text, XmlEscapeContext::Attribute), L"[a&quot;b&lt;c&gt;&amp;&apos;&#13;&#10;d&#9;e");
    EXPECT_EQ(Escaped(text, XmlEscapeContext::Text), L"[a&quot;b&lt;c&gt;&amp;&apos;&#13;&#10;d\te");
    EXPECT_EQ(Escaped(L"", XmlEscapeContext::Text), L"[");
}

TEST(XmlEscape, CharactersXmlCannotHoldBecomeReplacementCharacters)
{
    // Each value becomes exactly one U+FFFD, so the length stays the same.
    const std::wstring bad = Chars({0x0, 0x1, 0x8, 0xB, 0xC, 0xE, 0x1F, 0xD800, 0xDFFF, 0xFFFE, 0xFFFF, 0x110000});
    const std::wstring replaced(bad.size(), static_cast<wchar_t>(0xFFFD));
    EXPECT_EQ(Escaped(bad, XmlEscapeContext::Text), L"[" + replaced);
    EXPECT_EQ(Escaped(bad, XmlEscapeContext::Attribute), L"[" + replaced);
    // Values at the edges of the permitted ranges, such as 0xD7FF and 0xE000 around the
    // surrogates.
    const std::wstring good = Chars({0x20, 0x7F, 0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x1F600, 0x10FFFF});
    EXPECT_EQ(Escaped(good, XmlEscapeContext::Text), L"[" + good);
}

// Every character that does not stand for itself, between runs of those that
// do, including characters of two, three and four UTF-8 bytes.
TEST(XmlEscape, SpecialCharactersBetweenRunsOfPlainOnes)
{
    const std::wstring text = L"\u00E9t\u00E9<\U0001F600>&\u4E2D\"'\t\r\n" + Chars({0x1, 0xFFFE}) + L"end";
    EXPECT_EQ(Escaped(text, XmlEscapeContext::Text),
              L"[\u00E9t\u00E9&lt;\U0001F600&gt;&amp;\u4E2D&quot;&apos;\t&#13;&#10;\uFFFD\uFFFDend");
    EXPECT_EQ(Escaped(text, XmlEscapeContext::Attribute),
              L"[\u00E9t\u00E9&lt;\U0001F600&gt;&amp;\u4E2D&quot;&apos;&#9;&#13;&#10;\uFFFD\uFFFDend");
}

// The C-text form ends at the first NUL and tells whether it wrote anything.
TEST(XmlEscape, CTextEndsAtTheFirstNul)
{
    struct Row {
        std::wstring text;
        const wchar_t* escaped;
        bool written;
    };
    // The lengths are given explicitly, since a literal alone would end at its first NUL. A NUL in
    // front means nothing is written, hence false.
    const Row rows[] = {
        {L"", L"[", false},
        {std::wstring(L"\0a<", 3), L"[", false},
        {std::wstring(L"a<\0>b", 5), L"[a&lt;", true},
        {L"\U0001F600&", L"[\U0001F600&amp;", true},
    };
    for (const Row& row : rows) {
        std::wstring out = L"[";
        EXPECT_EQ(EscapeXMLCText(out, row.text, XmlEscapeContext::Attribute), row.written);
        EXPECT_EQ(out, row.escaped);
    }
}

TEST(XmlEscape, CDataSplitsEveryEndMarker)
{
    const auto cdata = [](std::wstring_view text) {
        std::wstring out;
        AppendCDATA(out, text);
        return out;
    };
    // The marker is cut between "]]" and ">", with "]]" in a section of its own, so no section
    // contains the sequence that would end it.
    EXPECT_EQ(cdata(L"a]]>b"), L"<![CDATA[a]]><![CDATA[]]]]><![CDATA[>b]]>");
    EXPECT_EQ(cdata(L"]]>]]>"), L"<![CDATA[]]><![CDATA[]]]]><![CDATA[>]]><![CDATA[]]]]><![CDATA[>]]>");
    EXPECT_EQ(cdata(L"<&>\n"), L"<![CDATA[<&>\n]]>");
    // References are not recognised inside a section, so it is closed before the carriage return
    // and reopened after it.
    EXPECT_EQ(cdata(L"a\r\nb"), L"<![CDATA[a]]>&#13;<![CDATA[\nb]]>");
    EXPECT_EQ(cdata(Chars({'x', 0x1, 'y'})), L"<![CDATA[x\uFFFDy]]>");
}

} // namespace
