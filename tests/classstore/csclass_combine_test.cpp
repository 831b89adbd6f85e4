/*
 * Checks what combining the store again does to classes that already exist. Each fixture defines
 * classes in memory and combines once, and many tests then take something away, combine again and
 * compare items, definitions and output lines. Items that still have a primary definition must
 * remain the same objects, while the others are retired, which disconnects their wrappers. The
 * role tests do the same for the attributes that an association gives to the classes at its ends.
 */
#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using vxtest::ClassStoreTest;
using vxtest::FakeWrapper;
using vxtest::ItemNames;
using vxtest::SeverityOf;

// Base.vxci defines Pump with b1; Extra.vxci extends Pump with a new attribute
// x1; the root library extends Pump with r1 and an extension of b1.
class ClassPostCombine : public ClassStoreTest {
protected:
    ClassPostCombine()
    {
        base = &libraries.Add({L"Base", 2});
        extra = &libraries.Add({L"Extra", 1});
        Attribute(Define(*base, L"Pump", 1), L"b1", 11);
        Attribute(Extend(*extra, L"Pump", 1), L"x1", 12);
        COMClass& rootExtension = Extend(libraries.Root(), L"Pump", 1);
        Attribute(rootExtension, L"r1", 13);
        // No primary GUID is given, only a reference to GUID 11, which is the b1 of Base.vxci.
        // That makes this an extension of b1 and not a further attribute.
        vxtest::Named(rootExtension.AddAttribute(), L"b1", {}, vxtest::TestGuid(11));
        Combine();
        // Drops the lines of the first combine, so the tests can count exactly those of the
        // second.
        capture.pane.lines.clear();
    }

    // Takes the library out of the precedence list, as removing its include does.
    void DropFromPrecedence(const COMVXClassLibrary* library)
    {
        // Held by reference, since erasing from a copy would leave the store unchanged. The
        // library must be in the list, because erasing the end iterator is undefined.
        auto& precedence = store.GetPrecedenceList();
        precedence.erase(std::find(precedence.begin(), precedence.end(), library));
    }

    // Gives the item a wrapper and answers it.
    template <class Item>
    vx::com::ComPtr<FakeWrapper> Wrap(Item& item)
    {
        auto wrapper = vx::com::MakeRef<FakeWrapper>();
        // The item gets a reference of its own and the caller keeps the other, so the wrapper can
        // still be asked about its connection after the item has let it go.
        item.SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
        return wrapper;
    }

    COMVXClassLibrary* base = nullptr;
    COMVXClassLibrary* extra = nullptr;
};

// Dropping Extra.vxci takes away the primary definition of x1 only. Pump and r1 must survive as
// the same objects, since clients may hold pointers to them.
TEST_F(ClassPostCombine, AttributesWhosePrimaryLibraryWentAreDroppedWithOneLine)
{
    CCSClass& pump = Class(L"Pump");
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"x1", L"b1"}));
    const CCSClassAttribute* r1 = pump.GetOwnAttributes()[0].get();
    // Index 1 is x1, the attribute about to lose its library, as the order r1, x1, b1 above shows.
    auto wrapper = Wrap(*pump.GetOwnAttributes()[1]);
    const std::size_t retired = store.GetRetiredItemCount();

    DropFromPrecedence(extra);
    Combine();
    EXPECT_EQ(&Class(L"Pump"), &pump);
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"b1"}));
    EXPECT_EQ(pump.GetOwnAttributes()[0].get(), r1);
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"    Some attributes of class Pump have been removed as they are no longer in any included library\n");
    EXPECT_EQ(SeverityOf(capture.pane.lines[0]), 3);
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.GetRetiredItemCount(), retired + 1);
    // The class loses the attribute, but the dropped library keeps its own definition of it.
    EXPECT_EQ(extra->Classes.front()->Attributes.size(), 1u);
    EXPECT_FALSE(libraries.Root().IsModified());
}

// Without Base.vxci, Pump has only extensions left. Those in the root and in Extra.vxci are
// deleted and both libraries flagged, while the definition in Base.vxci stays, since that library
// no longer takes part.
TEST_F(ClassPostCombine, AClassWithoutItsPrimaryLeavesTheStoreAndLosesItsExtensions)
{
    // Kept as a pointer because the class can no longer be found by name after the combine.
    CCSClass* pump = &Class(L"Pump");
    auto wrapper = Wrap(*pump);
    DropFromPrecedence(base);
    Combine();
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, L"    Removing class Pump, it is no longer in any included library\n");
    EXPECT_EQ(SeverityOf(capture.pane.lines[0]), 3);
    EXPECT_TRUE(libraries.Root().Classes.empty());
    EXPECT_TRUE(extra->Classes.empty());
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_TRUE(extra->IsModified());
    EXPECT_EQ(base->Classes.size(), 1u);
    EXPECT_FALSE(wrapper->IsConnected());
    // Retired, not freed: what still points to it stays valid.
    EXPECT_TRUE(pump->GetDefinitions().empty());
    EXPECT_TRUE(pump->GetOwnAttributes()[0]->GetDefinitions().empty());
}

// The same loss as in the test before, but with the keep setting on. The class still leaves the
// store, yet the extensions stay and no library is flagged, so saving cannot lose them while the
// primary may merely be out of reach.
TEST_F(ClassPostCombine, ExtensionsAreKeptWhileAnIncludeIsMissing)
{
    store.SetKeepOrphanedDefinitions(true);
    DropFromPrecedence(base);
    Combine();
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"    Class Pump is kept, its primary definition may lie in a library that did not load\n");
    EXPECT_EQ(SeverityOf(capture.pane.lines[0]), 3);
    EXPECT_EQ(libraries.Root().Classes.size(), 1u);
    EXPECT_EQ(extra->Classes.size(), 1u);
    EXPECT_FALSE(libraries.Root().IsModified());
    EXPECT_FALSE(extra->IsModified());
}

class ClassRoles : public ClassStoreTest {
protected:
    ClassRoles()
    {
        Define(L"Pump", 1);
        Define(L"Motor", 2);
        // Role 0 is Driver at Motor, role 1 is Driven at Pump. Each class shows the role at the
        // other end, so Pump gets Driver with index 0 and Motor gets Driven with index 1.
        drives = &Associate(L"Drives", L"Motor", L"Driver", L"Pump", L"Driven");
        Combine();
    }

    CCSAssociation& Drives() { return *store.FindItem<CCSAssociation>(L"Drives"); }

    COMAssociation* drives = nullptr;
};

TEST_F(ClassRoles, EachEndGetsTheRoleAttributeOfTheFarRole)
{
    CCSClass& pump = Class(L"Pump");
    ASSERT_EQ(pump.GetRoleAttributes().size(), 1u);
    const CCSClassAttribute& driver = *pump.GetRoleAttributes()[0];
    EXPECT_EQ(driver.GetAssociation(), &Drives());
    EXPECT_EQ(driver.GetRoleIndex(), 0);
    EXPECT_EQ(driver.GetGUID(), drives->Roles[0].PrimaryGUID);
    EXPECT_EQ(ItemNames(Class(L"Motor").GetRoleAttributes()), (std::vector<std::wstring>{L"Driven"}));
    EXPECT_EQ(Class(L"Motor").GetRoleAttributes()[0]->GetRoleIndex(), 1);
}

// The role is already linked by the first combine. Linking it again and combining must find the
// existing item and not add a second one.
TEST_F(ClassRoles, LinkingARoleAgainKeepsItsAttributeItem)
{
    CCSClass& pump = Class(L"Pump");
    const CCSClassAttribute* driver = pump.GetRoleAttributes()[0].get();
    pump.AddAssociationRole(&Drives(), 0);
    Combine();
    ASSERT_EQ(pump.GetRoleAttributes().size(), 1u);
    EXPECT_EQ(pump.GetRoleAttributes()[0].get(), driver);
    EXPECT_EQ(driver->GetAssociation(), &Drives());
}

// The role attribute stays in the class's list, but its association is null until it is linked
// again, so code that walks the list has to expect that.
TEST_F(ClassRoles, ClearingDefinitionsUnlinksEveryRoleAttribute)
{
    CCSClass& pump = Class(L"Pump");
    pump.ClearDefinitions();
    EXPECT_TRUE(pump.GetDefinitions().empty());
    EXPECT_EQ(pump.GetRoleAttributes()[0]->GetAssociation(), nullptr);
}

TEST_F(ClassRoles, ARoleOfAnotherAssociationIsNeverTakenOver)
{
    // A compiled store may leave both GUIDs of a role empty.
    COMAssociation& powers = Associate(L"Powers", L"Motor", L"Driver", L"Pump", L"Driven");
    CCSAssociation& item = store.FindOrCreateItem<CCSAssociation>(L"Powers");
    item.AddDefinition(powers);
    drives->Roles[0].PrimaryGUID = {};
    powers.Roles[0].PrimaryGUID = {};
    CCSClass& pump = Class(L"Pump");
    // Removed and added again so that the attribute of Drives is made anew from the role whose
    // GUID is now empty.
    pump.RemoveAssociationRole(&Drives(), 0);
    pump.AddAssociationRole(&Drives(), 0);
    pump.AddAssociationRole(&item, 0);
    ASSERT_EQ(pump.GetRoleAttributes().size(), 2u);
    EXPECT_EQ(pump.GetRoleAttributes()[0]->GetAssociation(), &Drives());
    EXPECT_EQ(pump.GetRoleAttributes()[1]->GetAssociation(), &item);
}

TEST_F(ClassRoles, RolesOfAnAssociationThatWentAreDroppedSilently)
{
    auto& associations = libraries.Root().Associations;
    associations.clear();
    Combine();
    EXPECT_TRUE(Class(L"Pump").GetRoleAttributes().empty());
    EXPECT_TRUE(Class(L"Motor").GetRoleAttributes().empty());
    // Other lines may appear. Only the message about removed attributes is ruled out, because a
    // role that goes with its association is no loss in a library.
    for (const auto& line : capture.pane.lines) {
        EXPECT_EQ(line.text.find(L"Some attributes"), std::wstring::npos);
    }
}

TEST_F(ClassRoles, RemovingARoleRetiresItsAttribute)
{
    CCSClass& pump = Class(L"Pump");
    auto wrapper = vx::com::MakeRef<FakeWrapper>();
    pump.GetRoleAttributes()[0]->SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    const std::size_t retired = store.GetRetiredItemCount();
    // Pump holds the role with index 0, so removing index 1 must change nothing. The retired count
    // below, one higher in all, confirms it.
    pump.RemoveAssociationRole(&Drives(), 1);
    EXPECT_EQ(pump.GetRoleAttributes().size(), 1u);
    pump.RemoveAssociationRole(&Drives(), 0);
    EXPECT_TRUE(pump.GetRoleAttributes().empty());
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.GetRetiredItemCount(), retired + 1);
}

// An association has two roles, so 2 and -1 name none, and a null association has none to offer.
// The count stays at the one role linked by the fixture.
TEST_F(ClassRoles, ARoleIndexOutsideZeroAndOneAddsNothing)
{
    CCSClass& pump = Class(L"Pump");
    pump.AddAssociationRole(&Drives(), 2);
    pump.AddAssociationRole(&Drives(), -1);
    pump.AddAssociationRole(nullptr, 0);
    EXPECT_EQ(pump.GetRoleAttributes().size(), 1u);
}

} // namespace
