/*
 * Pins down the value rules of an owned wide string: null and empty are different values, though
 * both read as empty text. Copies must keep their characters after the source is reassigned or
 * destroyed, and a move hands over the buffer and leaves the source null. Several tests compare
 * the character pointers, not just the text, to see whether a buffer was kept, moved or copied.
 */
#include "globalinclude/ownedstring.h"
#include "platform/format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(OwnedString, DefaultIsNullAndReadsAsEmpty)
{
    const OwnedString s;
    EXPECT_TRUE(s.IsNull());
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.c_str(), nullptr);
    EXPECT_EQ(s.view(), L"");
    EXPECT_EQ(s.length(), 0u);
}

TEST(OwnedString, NullAndEmptyAreDifferentValues)
{
    const wchar_t* nullText = nullptr;
    const OwnedString fromNull(nullText);
    const OwnedString fromEmpty(L"");
    // A view without data still counts as empty, not null, and must yield a readable terminator.
    const OwnedString fromEmptyView{std::wstring_view()};

    EXPECT_TRUE(fromNull.IsNull());
    EXPECT_FALSE(fromEmpty.IsNull());
    EXPECT_FALSE(fromEmptyView.IsNull());
    EXPECT_TRUE(fromEmpty.IsEmpty());
    EXPECT_TRUE(fromEmptyView.IsEmpty());
    ASSERT_NE(fromEmptyView.c_str(), nullptr);
    EXPECT_EQ(fromEmptyView.c_str()[0], L'\0');
}

TEST(OwnedString, ViewConstructionCopiesOnlyTheViewAndTerminates)
{
    const std::wstring source = L"Vessel/Pump";
    // The source goes on with a slash after these 6 characters, so the string has to add its own
    // terminator.
    const OwnedString s(std::wstring_view(source).substr(0, 6));
    EXPECT_EQ(s.view(), L"Vessel");
    EXPECT_EQ(s.length(), 6u);
    EXPECT_EQ(std::wstring(s.c_str()), L"Vessel");
    EXPECT_NE(s.c_str(), source.c_str());
}

TEST(OwnedString, CopiesKeepTheirTextWhateverHappensToTheSource)
{
    auto original = std::make_unique<OwnedString>(L"Pump");
    const OwnedString copy(*original);
    OwnedString assigned;
    assigned = *original;
    EXPECT_EQ(copy.view(), L"Pump");
    EXPECT_EQ(assigned.view(), L"Pump");

    original->Assign(L"Valve");
    EXPECT_EQ(original->view(), L"Valve");
    EXPECT_EQ(copy.view(), L"Pump");

    OwnedString second(copy);
    // From here the text passes through a chain of copies. Nulling second and destroying original
    // must not disturb copy or assigned, whether or not they share characters.
    original = std::make_unique<OwnedString>(second);
    second.Assign(nullptr);
    assigned = *original;
    original.reset();
    EXPECT_EQ(copy.view(), L"Pump");
    EXPECT_EQ(assigned.view(), L"Pump");
    EXPECT_EQ(std::wstring(assigned.c_str()), L"Pump");
    EXPECT_EQ(assigned.length(), 4u);

    const OwnedString null;
    assigned = null;
    EXPECT_TRUE(assigned.IsNull());
    const OwnedString empty(L"");
    const OwnedString emptyCopy(empty);
    EXPECT_FALSE(emptyCopy.IsNull());
    EXPECT_TRUE(emptyCopy.IsEmpty());
}

// Short texts share blocks of a small-object heap and long ones come from the
// general heap; each keeps its length and characters through copies.
TEST(OwnedString, TextsOfEveryLengthKeepTheirCharacters)
{
    std::vector<OwnedString> strings;
    std::vector<std::wstring> texts;
    for (std::size_t length = 0; length < 300; ++length) {
        std::wstring text(length, L'a');
        // The starting letter shifts with the length, so a mix-up between texts shows: length 3
        // gives "def" and length 4 gives "efgh".
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<wchar_t>(L'a' + (i + length) % 26);
        OwnedString source(text);
        strings.push_back(source);
        // The copy just stored must not follow this change of its source.
        source.Assign(L"gone");
        texts.push_back(std::move(text));
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(strings[i].length(), texts[i].size());
        EXPECT_EQ(strings[i].view(), texts[i]);
        EXPECT_EQ(strings[i].c_str()[texts[i].size()], L'\0');
    }
}

TEST(OwnedString, MoveLeavesTheSourceNull)
{
    OwnedString source(L"Valve");
    const wchar_t* text = source.c_str();
    OwnedString moved(std::move(source));
    // An equal pointer shows that the buffer itself changed hands.
    EXPECT_EQ(moved.c_str(), text);
    EXPECT_TRUE(source.IsNull());  // NOLINT(bugprone-use-after-move): a moved-from string is null
    EXPECT_EQ(source.length(), 0u);

    OwnedString target(L"old");
    target = std::move(moved);
    EXPECT_EQ(target.c_str(), text);
    EXPECT_TRUE(moved.IsNull());  // NOLINT(bugprone-use-after-move)
}

TEST(OwnedString, AssigningItselfOrTheHeldTextChangesNothing)
{
    OwnedString s(L"Tank");
    const wchar_t* before = s.c_str();

    // The argument is the string's own buffer, so freeing it before reading would lose the text.
    // An equal text from elsewhere also keeps the present buffer.
    s.Assign(s.c_str());
    EXPECT_EQ(s.c_str(), before);
    s.Assign(L"Tank");
    EXPECT_EQ(s.c_str(), before);
    OwnedString& alias = s;
    s = alias;
    EXPECT_EQ(s.c_str(), before);
    EXPECT_EQ(s.view(), L"Tank");

    s.Assign(L"tank");  // differs in case: a new text
    EXPECT_EQ(s.view(), L"tank");
}

TEST(OwnedString, AssignTakesTextFromInsideItself)
{
    OwnedString s(L"Vessel");
    // The new text starts inside the buffer being replaced and must be read before that buffer
    // goes. Skipping 2 of 6 characters leaves 4.
    s.Assign(s.c_str() + 2);
    EXPECT_EQ(s.view(), L"ssel");
    EXPECT_EQ(s.length(), 4u);
}

TEST(OwnedString, AssignNullMakesNull)
{
    OwnedString s(L"x");
    s.Assign(nullptr);
    EXPECT_TRUE(s.IsNull());
    // Assigning an empty text brings a null string back to a value that is not null.
    s.Assign(L"");
    EXPECT_FALSE(s.IsNull());
    EXPECT_TRUE(s.IsEmpty());
}

TEST(OwnedString, FormatsAsAWideText)
{
    EXPECT_EQ(vx::Format(L"[%ls]", OwnedString(L"Pump")), L"[Pump]");
    // The object is passed to the formatter directly, and a null string prints as a marker, unlike
    // an empty one.
    EXPECT_EQ(vx::Format(L"[%s]", OwnedString()), L"[(null)]");
}

} // namespace
