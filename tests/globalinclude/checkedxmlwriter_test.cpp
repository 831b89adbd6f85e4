/*
 * Checks that a bad value is refused with an error naming the item it belongs to, and that good
 * values reach the XML text. Most tests pass one write to a helper that nests it in a class within
 * a library, then compare the result code, the thread's error description and the text written so
 * far. The last test builds its own nesting, to follow how the named item changes as elements open
 * and close.
 */
#include "globalinclude/checkedxmlwriter.h"

#include "objectmodel/stringxmlwriter.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using vxtest::StringXMLWriter;
using vxtest::ThreadErrorDescription;

using Write = std::function<void(CheckedXMLWriter&)>;

struct Outcome {
    HRESULT hr;
    std::wstring error;
    std::wstring text;
};

// A library element with a class element in it, the class holding what write
// writes, as the writers of library files nest their items.
Outcome WriteInClass(const Write& write)
{
    // The string writer outlives the checked one, so the text written before a refusal can still
    // be inspected.
    StringXMLWriter writer;
    VXComException record;
    const HRESULT hr = RunMethod(record, [&] {
        CheckedXMLWriter checked(writer);
        checked.StartElement(L"VXClassLibrary");
        checked.AttributeString(L"Name", L"Plant");
        checked.StartElement(L"Class");
        checked.AttributeString(L"Name", L"Pump");
        write(checked);
        checked.EndElement(L"Class");
        checked.EndElement(L"VXClassLibrary");
    });
    // The description is read only after a failure; a successful outcome has an empty error
    // whatever the thread last recorded.
    return {hr, Failed(hr) ? ThreadErrorDescription() : L"", writer.text};
}

// Start of the message for a write made directly in the class; the name of the refused attribute
// or element follows it.
const std::wstring kInPump = L"Cannot write Class 'Pump' in VXClassLibrary 'Plant': its ";

TEST(CheckedXMLWriter, RefusesANumberThatIsNotFinite)
{
    struct Case {
        double value;
        const wchar_t* shown;
    };
    // The sign of a NaN is dropped from the message, while that of an infinity is kept.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), L"nan"},
        {-std::numeric_limits<double>::quiet_NaN(), L"nan"},
        {std::numeric_limits<double>::infinity(), L"inf"},
        {-std::numeric_limits<double>::infinity(), L"-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        const Outcome outcome = WriteInClass([&](CheckedXMLWriter& w) { w.AttributeDouble(L"Factor", c.value); });

        EXPECT_EQ(outcome.hr, E_INVALIDARG);
        EXPECT_EQ(outcome.error, kInPump + L"Factor is " + c.shown + L", not a finite number");
        // Even the attribute's name is absent, so the value has to be checked before anything of
        // the attribute is written.
        EXPECT_EQ(outcome.text.find(L"Factor"), std::wstring::npos);
    }
}

TEST(CheckedXMLWriter, WritesFiniteNumbersUpToTheLargest)
{
    const Outcome outcome = WriteInClass([](CheckedXMLWriter& w) {
        w.AttributeDouble(L"Factor", std::numeric_limits<double>::max());
        w.AttributeDouble(L"Offset", -1.5);
    });

    EXPECT_EQ(outcome.hr, S_OK);
    // The largest double takes 17 significant digits. Searching for both attributes in one string
    // also fixes their order and spacing.
    EXPECT_NE(outcome.text.find(L"Factor=\"1.7976931348623157e+308\" Offset=\"-1.5\""), std::wstring::npos)
        << outcome.text;
}

// A character that XML cannot hold is named in a text, an attribute value and
// a name; never written as another character.
TEST(CheckedXMLWriter, RefusesACharacterThatXmlCannotHold)
{
    struct Case {
        wchar_t c;
        const wchar_t* code;
    };
    // U+D800 is half of a surrogate pair, and 0x110000 lies one past the last Unicode code point.
    // The last case needs a wchar_t wider than 16 bits, since cut to 16 bits it would be 0.
    const Case cases[] = {
        {static_cast<wchar_t>(0x1), L"U+0001"},     {static_cast<wchar_t>(0x8), L"U+0008"},
        {static_cast<wchar_t>(0x1B), L"U+001B"},    {static_cast<wchar_t>(0xFFFE), L"U+FFFE"},
        {static_cast<wchar_t>(0xD800), L"U+D800"},  {static_cast<wchar_t>(0x110000), L"U+110000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code);
        const std::wstring text = std::wstring(L"Main") + c.c + L"pump";
        const std::wstring holds = std::wstring(L" holds the character ") + c.code + L", which the file cannot hold";

        const Outcome element = WriteInClass([&](CheckedXMLWriter& w) { w.ElementString(L"Description", text); });
        EXPECT_EQ(element.hr, E_INVALIDARG);
        EXPECT_EQ(element.error, kInPump + L"Description" + holds);
        // A refused element leaves no start tag behind either.
        EXPECT_EQ(element.text.find(L"Description"), std::wstring::npos);

        const Outcome attribute = WriteInClass([&](CheckedXMLWriter& w) { w.AttributeString(L"Value", text); });
        EXPECT_EQ(attribute.hr, E_INVALIDARG);
        EXPECT_EQ(attribute.error, kInPump + L"Value" + holds);

        const Outcome name = WriteInClass([&](CheckedXMLWriter& w) {
            w.StartElement(L"Attribute");
            w.AttributeString(L"Name", text);
        });
        // The refused name already counts as the Attribute's own, so the message moves one level
        // in, to Attribute in Class. The message itself shows U+FFFD in place of the bad
        // character.
        EXPECT_EQ(name.error, L"Cannot write Attribute 'Main\uFFFDpump' in Class 'Pump': its Name" + holds);
    }
}

// The writer writes a text up to its first NUL, so only that part must fit.
TEST(CheckedXMLWriter, ChecksATextOnlyUpToItsFirstNul)
{
    // The explicit length of 6 keeps the NUL and the U+0001 after it; without it the string would
    // end at "Main". U+0001 is refused elsewhere, so success here shows that the check stopped at
    // the NUL.
    const std::wstring text(L"Main\0\x01", 6);
    const Outcome outcome = WriteInClass([&](CheckedXMLWriter& w) { w.ElementString(L"Description", text); });

    EXPECT_EQ(outcome.hr, S_OK);
    EXPECT_NE(outcome.text.find(L"<Description>Main</Description>"), std::wstring::npos);
}

// Turns an element name into the kind word for messages. VXClassLibrary falls through to
// "Library"; without such a function the messages show the element name itself.
std::wstring_view Words(std::wstring_view element)
{
    return element == L"ClassAttributes" ? L"Class" : element == L"Attribute" ? L"Attribute" : L"Library";
}

// The item named is the innermost one that has a name: the class of a
// "ClassAttributes" element is named by its "ClassName" child, and an element
// without a name of its own takes none from an element that ended before it.
TEST(CheckedXMLWriter, NamesTheInnermostNamedItemInTheKindWordsGiven)
{
    StringXMLWriter writer;
    VXComException record;
    const HRESULT hr = RunMethod(record, [&] {
        CheckedXMLWriter checked(writer, &Words);
        checked.StartElement(L"VXClassLibrary");
        checked.AttributeString(L"Name", L"Plant");
        checked.StartElement(L"ClassAttributes");
        checked.ElementString(L"ClassName", L"Pump");
        checked.StartElement(L"Attribute");
        checked.AttributeString(L"Name", L"Speed");
        // This ClassName belongs to the Attribute, so it must not rename the enclosing class from
        // Pump to Motor.
        checked.ElementString(L"ClassName", L"Motor");
        checked.EndElement(L"Attribute");
        checked.StartElement(L"Attribute");
        // The second Attribute has no name yet, so the message falls back to the class, and must
        // not say Speed. The hex escape ends before the g, which is no hex digit. As the refused
        // write comes last, no end calls follow.
        checked.ElementString(L"KnownName", L"T\x1Bg");
    });

    EXPECT_EQ(hr, E_INVALIDARG);
    EXPECT_EQ(ThreadErrorDescription(),
              L"Cannot write Class 'Pump' in Library 'Plant': its KnownName holds the character U+001B, which the "
              L"file cannot hold");
}

} // namespace
