/*
 * Edits the attribute list of a composite view and checks which library file takes each change. A
 * test loads the fixture's libraries, inserts, moves or deletes through CCSCompositeView, then
 * compares two orders: the combined one from AttributeNames and the one SavedAttributeNames reads
 * out of a single library's saved element. IsModified tells a library that an edit reached from
 * one it had to leave alone. Where a test needs a library that refuses changes, MakeReadOnly runs
 * before Load.
 */
#include "classstore/cstestsupport.h"
#include "compositeview_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

class CompositeAttributeList : public vxtest::CompositeStoreTest {
protected:
    // The attribute names of the view as a library saved it, in file order.
    std::vector<std::string> SavedAttributeNames(COMVXClassLibrary& library, const std::string& view)
    {
        const std::string element = SavedView(library, view);
        std::vector<std::string> names;
        const std::string marker = "<CompositeViewAttribute Name=\"";
        // The marker ends with the opening quote, so the name runs from just behind it to the next
        // quote: Name="n0" gives n0. The names come out in document order, which is what the order
        // checks rely on.
        for (std::size_t at = element.find(marker); at != std::string::npos; at = element.find(marker, at + 1)) {
            const std::size_t from = at + marker.size();
            names.push_back(element.substr(from, element.find('"', from) - from));
        }
        return names;
    }
};

TEST_F(CompositeAttributeList, InsertingBeforeTheFirstPutsTheAttributeAtTheTop)
{
    Load();
    CCSCompositeView& v = View(L"V");
    // Nothing stands before r1, so this insert has no neighbour to follow and is handled like one
    // without an anchor. Although r1 lies in Root, n0 goes to the front of the definition in Base.
    CCSCompositeViewAttribute* made = v.CreateAttribute(&Attribute(L"V", L"r1"), false, L"n0");
    ASSERT_NE(made, nullptr) << vxtest::ThreadErrorDescription();
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"n0", L"r1", L"b1", L"b2"}));
    // Without an anchor the view's editable definition takes it: the include's.
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"n0", "b1", "b2"}));
    // A new attribute starts with Multiplicity 1 and an empty Type. The exact GUID can be compared
    // because the ids handed out under this fixture are predictable.
    EXPECT_THAT(SavedView(Library(L"Base.vxci"), "V"),
                HasSubstr("<CompositeViewAttribute Name=\"n0\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000100}\" "
                          "Multiplicity=\"1\" Type=\"\"/>"));
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(CompositeAttributeList, InsertingAfterAnAttributeUsesTheLibraryOfItsPrimary)
{
    Load();
    // Root also holds a definition of b1, an extension. The insert still goes to Base, where the
    // primary of b1 lies, and Root stays unmodified.
    ASSERT_NE(View(L"V").CreateAttribute(&Attribute(L"V", L"b1"), true, L"n1"), nullptr);
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b1", L"n1", L"b2"}));
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"b1", "n1", "b2"}));
    EXPECT_FALSE(Root().IsModified());

    // Appending follows the last attribute of the editable definition.
    ASSERT_NE(View(L"V").AppendAttribute(L"n2"), nullptr);
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b1", L"n1", L"b2", L"n2"}));
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"b1", "n1", "b2", "n2"}));
}

TEST_F(CompositeAttributeList, AViewOnlyInAClassStoreGetsARootExtensionForANewAttribute)
{
    Load();
    // F is defined only in Frozen.vxcs, which cannot take the change. Root therefore receives an
    // extension of F, and x becomes a primary attribute inside it. A null position with after set
    // to false puts x ahead of f1.
    ASSERT_NE(View(L"F").CreateAttribute(nullptr, false, L"x"), nullptr);
    EXPECT_EQ(AttributeNames(L"F"), (std::vector<std::wstring>{L"x", L"f1"}));
    // The extension names F by ReferenceGUID and carries nothing but the new attribute. The class
    // name is not repeated, since the primary definition in the store gives it.
    EXPECT_EQ(SavedView(Root(), "F"),
              "<CompositeView Name=\"F\" ReferenceGUID=\"{C0000000-0000-0000-0000-000000000004}\">\n"
              "    <CompositeViewAttribute Name=\"x\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000100}\" "
              "Multiplicity=\"1\" Type=\"\"/>\n"
              "  </CompositeView>");
    EXPECT_FALSE(Library(L"Frozen.vxcs").IsModified());
}

// One insert that must be refused. A null readOnlyFile leaves the files as they are, a null
// position means no anchor, and a null error means that no message is checked.
struct RefusedInsert {
    const char* readOnlyFile;
    const wchar_t* view;
    const wchar_t* position;
    bool after;
    const wchar_t* error;
};

class RefusedInserts : public vxtest::CompositeStoreTest, public ::testing::WithParamInterface<RefusedInsert> {};

// A class store is never saved and a read-only library may not change: an
// attribute placed there would be lost, anchor or not.
TEST_P(RefusedInserts, ChangeNothing)
{
    const RefusedInsert& c = GetParam();
    if (c.readOnlyFile != nullptr) MakeReadOnly(c.readOnlyFile);
    Load();
    CCSCompositeView& view = View(c.view);
    const CCSCompositeViewAttribute* position = c.position != nullptr ? &Attribute(c.view, c.position) : nullptr;
    const std::vector<std::wstring> before = AttributeNames(c.view);
    // The query and the edit get the same arguments and must both refuse, so that a command is not
    // offered and then fails. The message is read after CreateAttribute, the call that has to set
    // it.
    EXPECT_FALSE(view.CanEditAttribute(position, c.after));
    EXPECT_EQ(view.CreateAttribute(position, c.after, L"y"), nullptr);
    if (c.error != nullptr) {
        EXPECT_THAT(vxtest::ThreadErrorDescription(), HasSubstr(c.error));
    }
    EXPECT_EQ(AttributeNames(c.view), before);
    // Looks at each library of the store, so a change that lands in a library other than the
    // expected one is caught too.
    for (const auto& library : store.GetLibraries()) EXPECT_FALSE(library->IsModified());
}

// The anchor's primary decides: s1 has an extension in the writable Root, yet its primary lies in
// Frozen and the insert fails. F without an anchor would get an extension in Root, as in the test
// above, but here Root is read-only and no library is left. The last row asks for a place after no
// attribute at all, which is refused even though V can be edited.
INSTANTIATE_TEST_SUITE_P(
    CompositeAttributeList, RefusedInserts,
    ::testing::Values(RefusedInsert{nullptr, L"S", L"s1", true, L"the library 'Frozen'"},
                      RefusedInsert{nullptr, L"S", L"s2", false, L"the library 'Frozen'"},
                      RefusedInsert{"Root.vxcl", L"V", L"r1", true, L"the library 'Root'"},
                      RefusedInsert{"Root.vxcl", L"F", nullptr, false, L"no library of composite view F"},
                      RefusedInsert{nullptr, L"V", nullptr, true, nullptr}));

TEST_F(CompositeAttributeList, AnInsertEnabledIsAnInsertMade)
{
    Load();
    CCSCompositeView& v = View(L"V");
    EXPECT_TRUE(v.CanEditAttribute(nullptr, false));
    EXPECT_TRUE(v.CanEditAttribute(&Attribute(L"V", L"r1"), true));
    EXPECT_TRUE(v.CanEditAttribute(&Attribute(L"V", L"b2"), false));
    // s1 is an attribute of S, so V must not accept it as an anchor, neither when asked nor when
    // told to insert.
    EXPECT_FALSE(v.CanEditAttribute(&Attribute(L"S", L"s1"), true));
    EXPECT_EQ(v.CreateAttribute(&Attribute(L"S", L"s1"), true, L"z"), nullptr);
}

TEST_F(CompositeAttributeList, MovesStayWithinOneEditableLibrary)
{
    struct Case {
        const wchar_t* attribute;
        bool up;
        bool down;
    };
    Load();
    CCSCompositeView& v = View(L"V");
    // A move needs a neighbour whose primary lies in the same library. b1 and b2 are both in Base,
    // so b1 may go down and b2 up; r1 is in Root and cannot trade places with b1 in either
    // direction.
    const Case cases[] = {
        {L"r1", false, false},  // first; b1's primary lies in another library
        {L"b1", false, true},
        {L"b2", true, false},  // last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        EXPECT_EQ(v.CanMoveAttributeUp(&Attribute(L"V", c.attribute)), c.up);
        EXPECT_EQ(v.CanMoveAttributeDown(&Attribute(L"V", c.attribute)), c.down);
    }
    // The moves themselves must refuse what the queries refuse, and also an attribute that belongs
    // to another view.
    EXPECT_FALSE(v.MoveAttributeDown(&Attribute(L"V", L"r1")));
    EXPECT_FALSE(v.MoveAttributeUp(&Attribute(L"S", L"s1")));
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
}

TEST_F(CompositeAttributeList, AMoveReordersEveryEditableLibrary)
{
    Load();
    CCSCompositeView& v = View(L"V");
    ASSERT_TRUE(v.MoveAttributeDown(&Attribute(L"V", L"b1")));
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b2", L"b1"}));
    // Base holds b1 and b2 and swaps them. Root holds r1 and an extension of b1 but no b2, so the
    // new order r1, b2, b1 leaves its own list at r1, b1.
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"b2", "b1"}));
    EXPECT_EQ(SavedAttributeNames(Root(), "V"), (std::vector<std::string>{"r1", "b1"}));
    ASSERT_TRUE(v.MoveAttributeUp(&Attribute(L"V", L"b1")));
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(CompositeAttributeList, AReadOnlyLibraryKeepsItsOrder)
{
    MakeReadOnly("Root.vxcl");
    Load();
    CCSCompositeView& v = View(L"V");
    COMCompositeView& rootView = *Root().CompositeViews.front();
    // Puts Root's list out of step with the combined order: b1, r1 instead of r1, b1. A move that
    // also sorted Root would bring r1 back to the front, so finding b1 still first proves that the
    // read-only library was skipped. Swapping the vector's elements directly does not mark the
    // library as modified.
    std::swap(rootView.Attributes[0], rootView.Attributes[1]);
    ASSERT_TRUE(v.MoveAttributeDown(&Attribute(L"V", L"b1")));
    EXPECT_EQ(rootView.Attributes[0]->Name.view(), L"b1");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"b2", "b1"}));
}

TEST_F(CompositeAttributeList, DeletingAnAttributeRemovesEveryDefinition)
{
    Load();
    CCSCompositeView& v = View(L"V");
    CCSCompositeViewAttribute& b1 = Attribute(L"V", L"b1");
    // The test keeps its own reference, so the wrapper outlives the attribute and can be asked
    // afterwards whether the delete disconnected it.
    auto wrapper = vx::com::MakeRef<vxtest::FakeWrapper>();
    b1.SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    ASSERT_TRUE(v.CanDeleteAttribute(&b1));
    ASSERT_TRUE(v.DeleteAttribute(&b1));
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b2"}));
    // b1 had its primary in Base and an extension in Root. Both must go, or the next load would
    // meet an extension without its attribute.
    EXPECT_EQ(SavedAttributeNames(Library(L"Base.vxci"), "V"), (std::vector<std::string>{"b2"}));
    EXPECT_EQ(SavedAttributeNames(Root(), "V"), (std::vector<std::string>{"r1"}));
    EXPECT_FALSE(v.DeleteAttribute(&Attribute(L"S", L"s1")));
}

TEST_F(CompositeAttributeList, AnAttributeWithADefinitionInAReadOnlyLibraryStays)
{
    MakeReadOnly("Root.vxcl");
    Load();
    CCSCompositeView& v = View(L"V");
    CCSCompositeViewAttribute& b1 = Attribute(L"V", L"b1");
    // Deleting is all or nothing. The definition of b1 in Root cannot be removed, so the one in
    // Base stays as well and Base is not marked as modified.
    EXPECT_FALSE(v.CanDeleteAttribute(&b1));
    EXPECT_FALSE(v.DeleteAttribute(&b1));
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
    // b2 is defined in Base alone, so the read-only Root does not stand in its way.
    EXPECT_TRUE(v.DeleteAttribute(&Attribute(L"V", L"b2")));
}

} // namespace
