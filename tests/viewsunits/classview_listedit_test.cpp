#include "classview_editfixture.h"

#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using vxtest::ElementLines;
using vxtest::Text;
using Names = std::vector<std::wstring>;

using ClassViewListEdits = vxtest::ClassViewEditTest;

// b1's primary lies in the writable include B: the new attribute goes right
// behind it there, and the root library is not touched.
TEST_F(ClassViewListEdits, AnInsertBehindAnIncludesAttributeLandsInThatInclude)
{
    Load();
    CCSClassView& view = View(L"V");
    EXPECT_TRUE(view.CanInsertAttribute(&Attribute(L"V", L"b1"), true));
    CCSClassViewAttribute* made = view.AddAttribute(&Attribute(L"V", L"b1"), true, L"x");
    ASSERT_NE(made, nullptr) << vxtest::ThreadErrorDescription();
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r1", L"r2", L"b1", L"x", L"b2"}));
    EXPECT_EQ(AttributeDefinitionNames(Library(L"B.vxci"), L"V"), (Names{L"b1", L"x", L"b2", L"r1"}));
    EXPECT_EQ(Text(made->GetMultiplicity()), L"1");
    EXPECT_EQ(made->GetDataType(), AttributeTypeNotSet);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
    EXPECT_NE(SavedBytes(Library(L"B.vxci"))
                  .find("<ClassViewAttribute Name=\"x\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000100}\" "
                        "Multiplicity=\"1\""),
              std::string::npos);
}

// Inserting before the first attribute or without a position puts the new
// one first in the view and first in the definition that edits go to (R's,
// with B read-only).
TEST_F(ClassViewListEdits, AnInsertAtTheTopGoesFirstIntoTheEditableDefinition)
{
    MakeReadOnly("B.vxci");
    Load();
    CCSClassView& view = View(L"V");
    ASSERT_NE(view.AddAttribute(nullptr, false, L"n"), nullptr) << vxtest::ThreadErrorDescription();
    ASSERT_NE(view.AddAttribute(&Attribute(L"V", L"n"), false, L"m"), nullptr) << vxtest::ThreadErrorDescription();
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"m", L"n", L"r1", L"r2", L"b1", L"b2"}));
    EXPECT_EQ(AttributeDefinitionNames(Root(), L"V"), (Names{L"m", L"n", L"r1", L"r2"}));
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
}

struct RefusedInsert {
    const char* what;
    const char* readOnlyFile;
    const wchar_t* view;
    const wchar_t* positionView;
    const wchar_t* position;
    bool after;
    // A part of the reason left on the thread.
    const wchar_t* reason;
};

void PrintTo(const RefusedInsert& c, std::ostream* out) { *out << c.what; }

class ClassViewRefusedInserts : public vxtest::ClassViewEditTest,
                                public ::testing::WithParamInterface<RefusedInsert> {};

// Each refusal answers null, changes no list and no library, and says why.
TEST_P(ClassViewRefusedInserts, ChangeNothing)
{
    const RefusedInsert& c = GetParam();
    if (c.readOnlyFile != nullptr) MakeReadOnly(c.readOnlyFile);
    Load();
    CCSClassView& view = View(c.view);
    const CCSClassViewAttribute* position =
        c.position != nullptr ? View(c.positionView).FindAttribute(c.position) : nullptr;
    const Names before = AttributeNames(c.view);
    EXPECT_FALSE(view.CanInsertAttribute(position, c.after));
    EXPECT_EQ(view.AddAttribute(position, c.after, L"y"), nullptr);
    const std::wstring reason = vxtest::ThreadErrorDescription();
    EXPECT_NE(reason.find(c.reason), std::wstring::npos) << Text(reason.c_str());
    EXPECT_EQ(AttributeNames(c.view), before);
    EXPECT_FALSE(AnyLibraryModified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassViewRefusedInserts,
    ::testing::Values(
        RefusedInsert{"AfterWithoutPosition", nullptr, L"V", nullptr, nullptr, true, L"no attribute was given"},
        RefusedInsert{"PositionOfAnotherView", nullptr, L"V", L"Datasheet", L"Flow", true, L"not one of its own"},
        // The neighbour's primary lies in the compiled class store, which is
        // never saved: the attribute would be lost.
        RefusedInsert{"BehindCompiledPrimary", nullptr, L"Datasheet", L"Datasheet", L"Flow", true,
                      L"the library 'S'"},
        RefusedInsert{"BeforeCompiledPrimary", nullptr, L"Datasheet", L"Datasheet", L"Kind", false,
                      L"the library 'S'"},
        RefusedInsert{"BehindReadOnlyFile", "B.vxci", L"V", L"V", L"b1", true, L"the library 'B'"},
        RefusedInsert{"TopOfReadOnlyRoot", "R.vxcl", L"StoreOnly", nullptr, nullptr, false,
                      L"no library of class view StoreOnly"}),
    [](const ::testing::TestParamInfo<RefusedInsert>& info) { return std::string(info.param.what); });

// Datasheet's editable definition is R's extension, which holds no primary:
// the appended attribute goes first. V's goes behind b2, the last attribute
// of its editable definition in B.
TEST_F(ClassViewListEdits, AppendFollowsTheLastAttributeOfTheEditableDefinition)
{
    Load();
    ASSERT_NE(View(L"Datasheet").AppendAttribute(L"Head"), nullptr) << vxtest::ThreadErrorDescription();
    EXPECT_EQ(AttributeNames(L"Datasheet"), (Names{L"Head", L"Flow", L"Kind"}));
    EXPECT_EQ(AttributeDefinitionNames(Root(), L"Datasheet"), (Names{L"Head", L"Flow"}));
    ASSERT_NE(View(L"V").AppendAttribute(L"b3"), nullptr) << vxtest::ThreadErrorDescription();
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r1", L"r2", L"b1", L"b2", L"b3"}));
    EXPECT_EQ(AttributeDefinitionNames(Library(L"B.vxci"), L"V"), (Names{L"b1", L"b2", L"b3", L"r1"}));
}

struct RefusedMove {
    const char* what;
    const char* readOnlyFile;
    const wchar_t* attribute;
    bool up;
};

void PrintTo(const RefusedMove& c, std::ostream* out) { *out << c.what; }

class ClassViewRefusedMoves : public vxtest::ClassViewEditTest, public ::testing::WithParamInterface<RefusedMove> {};

// A move past an attribute of another library is refused also when both
// libraries may be edited; so is one past the ends or in a read-only file.
TEST_P(ClassViewRefusedMoves, ChangeNothing)
{
    const RefusedMove& c = GetParam();
    if (c.readOnlyFile != nullptr) MakeReadOnly(c.readOnlyFile);
    Load();
    CCSClassView& view = View(L"V");
    const CCSClassViewAttribute* attribute = view.FindAttribute(c.attribute);
    EXPECT_FALSE(c.up ? view.CanMoveAttributeUp(attribute) : view.CanMoveAttributeDown(attribute));
    EXPECT_FALSE(c.up ? view.MoveAttributeUp(attribute) : view.MoveAttributeDown(attribute));
    EXPECT_NE(vxtest::ThreadErrorDescription(), L"(none)");
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r1", L"r2", L"b1", L"b2"}));
    EXPECT_EQ(AttributeDefinitionNames(Root(), L"V"), (Names{L"r1", L"r2"}));
    EXPECT_FALSE(AnyLibraryModified());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassViewRefusedMoves,
                         ::testing::Values(RefusedMove{"DownPastAnotherLibrary", nullptr, L"r2", false},
                                           RefusedMove{"UpPastAnotherLibrary", nullptr, L"b1", true},
                                           RefusedMove{"UpFromTheTop", nullptr, L"r1", true},
                                           RefusedMove{"DownFromTheBottom", nullptr, L"b2", false},
                                           RefusedMove{"WithinAReadOnlyFile", "B.vxci", L"b1", false},
                                           RefusedMove{"NotInTheView", nullptr, L"nothing", false}),
                         [](const ::testing::TestParamInfo<RefusedMove>& info) {
                             return std::string(info.param.what);
                         });

// r1 is defined in R and extended in B: after the move both files list what
// they hold in the merged order, B's extension of r1 now first.
TEST_F(ClassViewListEdits, AMoveReordersEveryWritableLibrary)
{
    Load();
    CCSClassView& view = View(L"V");
    ASSERT_TRUE(view.CanMoveAttributeDown(&Attribute(L"V", L"r1")));
    ASSERT_TRUE(view.MoveAttributeDown(&Attribute(L"V", L"r1")));
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r2", L"r1", L"b1", L"b2"}));
    EXPECT_EQ(AttributeDefinitionNames(Root(), L"V"), (Names{L"r2", L"r1"}));
    EXPECT_EQ(AttributeDefinitionNames(Library(L"B.vxci"), L"V"), (Names{L"r1", L"b1", L"b2"}));
    ASSERT_TRUE(view.MoveAttributeUp(&Attribute(L"V", L"b2")));
    EXPECT_EQ(AttributeDefinitionNames(Library(L"B.vxci"), L"V"), (Names{L"r1", L"b2", L"b1"}));
    EXPECT_FALSE(Library(L"N.vxci").IsModified());
}

// The script of tests/fixtures/views/classviewedits/README.md.
TEST_F(ClassViewListEdits, TheScriptedEditsSaveTheGoldenFiles)
{
    Load();
    CCSClassView& view = View(L"V");
    ASSERT_NE(view.AddAttribute(&Attribute(L"V", L"b1"), true, L"x"), nullptr);
    ASSERT_TRUE(view.MoveAttributeDown(&Attribute(L"V", L"r1")));
    ASSERT_TRUE(view.MoveAttributeUp(&Attribute(L"V", L"b2")));
    ASSERT_NE(View(L"Datasheet").AppendAttribute(L"Head"), nullptr);
    ASSERT_EQ(view.SetApplicationClasses(L" b, A,, a ,c "), EditResult::Written);

    EXPECT_EQ(SavedBytes(Root()), Golden("R.vxcl"));
    EXPECT_EQ(SavedBytes(Library(L"B.vxci")), Golden("B.vxci"));
}

// The pieces are trimmed, sorted without regard to case, the later "a" and
// the empty piece dropped; the same names in another case change nothing.
TEST_F(ClassViewListEdits, TheApplicationClassTextBecomesASortedList)
{
    Load();
    CCSClassView& view = View(L"V");
    EXPECT_EQ(view.SetApplicationClasses(L" b, A,, a ,c "), EditResult::Written);
    const std::string saved = ElementLines(SavedBytes(Library(L"B.vxci")), "ClassView");
    EXPECT_NE(saved.find("    <ApplicationClass>A</ApplicationClass>\r\n"
                         "    <ApplicationClass>b</ApplicationClass>\r\n"
                         "    <ApplicationClass>c</ApplicationClass>\r\n"),
              std::string::npos)
        << saved;
    Library(L"B.vxci").SetModified(false);
    EXPECT_EQ(view.SetApplicationClasses(L"a\t,B\n,C"), EditResult::Unchanged);
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
    EXPECT_EQ(view.SetApplicationClasses(L""), EditResult::Written);
    EXPECT_EQ(SavedBytes(Library(L"B.vxci")).find("ApplicationClass"), std::string::npos);
}

// Any locked definition refuses the list: here R's extension of V, and the
// class store's primary of Datasheet.
TEST_F(ClassViewListEdits, TheApplicationClassListIsRefusedWithALockedDefinition)
{
    MakeReadOnly("R.vxcl");
    Load();
    EXPECT_EQ(View(L"V").SetApplicationClasses(L"Pump"), EditResult::Refused);
    EXPECT_NE(vxtest::ThreadErrorDescription(), L"(none)");
    EXPECT_EQ(View(L"Datasheet").SetApplicationClasses(L"Pump"), EditResult::Refused);
    EXPECT_FALSE(AnyLibraryModified());
}

} // namespace
