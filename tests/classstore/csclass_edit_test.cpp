/*
 * Exercises the edits of a class that reach beyond the class itself: renaming, deleting, moving a
 * definition between libraries and adding a superclass. The fixture spreads one class over two
 * libraries and lets others refer to it, then combines the store, so that each test starts from
 * combined items and edits them through CCSClass. The tests then look at both sides, the combined
 * items and the library definitions beneath them, and at the modified flags and log lines.
 * Definitions added by a test itself need another Combine before the store's items reflect them.
 */
#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"
#include "globalinclude/vxbxrmodule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::ClassStoreTest;
using vxtest::DefinitionNames;
using vxtest::FakeWrapper;
using vxtest::ItemNames;
using vxtest::SeverityOf;
using vxtest::Text;
using vxtest::Texts;

// Reads the list of one definition as it is stored, unlike GetSuperClassNames, which gathers the
// names over all definitions of a class. That way a test can tell which library was corrected.
std::vector<std::wstring> SuperclassesOf(const COMClass& definition)
{
    return Texts(definition.Superclasses);
}

// Base.vxci defines Pump (b1, b2) and Tank; the root library extends Pump with
// r1 and an extension of b2, and defines Sub, a Pump. Compiled.vxcs defines
// Old, a Pump too. The root includes both, so that the store's combine, which
// a delete runs, finds them.
class ClassEditing : public ClassStoreTest {
protected:
    ClassEditing()
    {
        base = &Include(L"Base.vxci");
        compiled = &Include(L"Compiled.vxcs");
        COMClass& pump = Define(*base, L"Pump", 1);
        Attribute(pump, L"b1", 11);
        Attribute(pump, L"b2", 12);
        Define(*base, L"Tank", 2);
        COMClass& extension = Extend(libraries.Root(), L"Pump", 1);
        Attribute(extension, L"r1", 13);
        // The empty GUID followed by TestGuid(12) ties this definition to the b2 of Base.vxci, so
        // the combined class has one b2 with two definitions instead of two attributes.
        vxtest::Named(extension.AddAttribute(), L"b2", {}, vxtest::TestGuid(12)).DisplayName.Assign(L"Second");
        Define(L"Sub", 3, {L"PUMP", L"Tank"});
        Define(*compiled, L"Old", 4, {L"Pump"});
        store.Combine();
        // Drops what the first combine logged, so that tests counting lines see only those of
        // their own edit.
        capture.pane.lines.clear();
    }

    // The flags stay set once an edit has written, so this is only of use in tests where no edit
    // so far was meant to succeed.
    void ExpectNoLibraryModified() const
    {
        EXPECT_FALSE(libraries.Root().IsModified());
        EXPECT_FALSE(base->IsModified());
        EXPECT_FALSE(compiled->IsModified());
    }

    COMVXClassLibrary* base = nullptr;
    COMVXClassLibrary* compiled = nullptr;
};

// A rename has to reach three places: the store's index, every definition of the class, and the
// superclass lists of other classes. Old sits in the compiled library, which can't be edited, so
// its list keeps the former name and a warning is logged instead.
TEST_F(ClassEditing, ARenameRenamesEveryDefinitionAndCorrectsTheSuperclassLists)
{
    CCSClass& pump = Class(L"Pump");
    EXPECT_EQ(pump.SetName(L"Pompe"), EditResult::Written);
    EXPECT_EQ(Text(pump.GetName()), L"Pompe");
    EXPECT_EQ(store.FindClass(L"pompe"), &pump);
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    // Four classes before and after: the entry was renamed, with none left behind under the former
    // name.
    EXPECT_EQ(store.Index<CCSClass>().size(), 4u);
    for (const COMClass* definition : pump.GetDefinitions()) EXPECT_EQ(Text(definition->Name.c_str()), L"Pompe");
    EXPECT_TRUE(base->IsModified());
    EXPECT_TRUE(libraries.Root().IsModified());

    // The entry was written PUMP, so it is matched without regard to case and replaced in its
    // place, ahead of Tank.
    EXPECT_EQ(SuperclassesOf(*Class(L"Sub").GetDefinitions().front()), (std::vector<std::wstring>{L"Pompe", L"Tank"}));
    EXPECT_EQ(SuperclassesOf(*Class(L"Old").GetDefinitions().front()), (std::vector<std::wstring>{L"Pump"}));
    EXPECT_FALSE(compiled->IsModified());
    ASSERT_EQ(capture.pane.lines.size(), 2u);
    EXPECT_EQ(capture.pane.lines[0].text, L"WARNING: Unable to correct the inheritance list for class Old, it is part "
                                          L"of the Class Store Compiled.vxcs\n");
    EXPECT_EQ(SeverityOf(capture.pane.lines[0]), 3);
    EXPECT_EQ(capture.pane.lines[1].text, L"Correcting the inheritance list for class Sub\n");
    EXPECT_EQ(SeverityOf(capture.pane.lines[1]), 2);
    // The corrected list works at once, without the test combining the store again.
    EXPECT_TRUE(Class(L"Sub").IsSubClassOf(L"Pompe", 1));
}

// Attributes typed by the class and association roles at the class hold its name as text. Both are
// spelled in another case here, PUMP and pump, to show that case plays no part in finding them.
TEST_F(ClassEditing, ARenameCorrectsTheAttributesAndRolesThatReferToTheClass)
{
    COMAttribute& reference = Attribute(*Class(L"Tank").GetDefinitions().front(), L"Drive", 21, AttributeTypeObject);
    reference.ClassName.Assign(L"PUMP");
    COMAssociation& drives = Associate(L"Drives", L"pump", L"Driver", L"Tank", L"Driven");
    store.Combine();
    EXPECT_EQ(Class(L"Pump").SetName(L"Pompe"), EditResult::Written);
    EXPECT_EQ(Text(reference.ClassName.c_str()), L"Pompe");
    EXPECT_EQ(Text(drives.Roles[0].ClassName.c_str()), L"Pompe");
    EXPECT_EQ(Text(drives.Roles[1].ClassName.c_str()), L"Tank");
    // A class gets its role attribute under the name of the opposite role: Pump stands at Driver,
    // so its attribute is called Driven.
    EXPECT_EQ(ItemNames(Class(L"Pompe").GetRoleAttributes()), (std::vector<std::wstring>{L"Driven"}));
}

// The renamed class is corrected like every other one: a parent link or a
// superclass entry naming the class itself would otherwise name a class that
// no longer exists once the rename is saved.
TEST_F(ClassEditing, ARenameCorrectsTheClassesOwnReferencesToItself)
{
    COMAttribute& parent = Attribute(*Class(L"Tank").GetDefinitions().front(), L"Parent", 22, AttributeTypeObject);
    parent.ClassName.Assign(L"tank");
    // Classes keep the order in which the fixture defined them, so index 1 is Tank, after Pump.
    COMClass& tank = *base->Classes[1];
    tank.Superclasses.Add(OwnedString(L"Tank"));
    store.Combine();
    EXPECT_EQ(Class(L"Tank").SetName(L"Vessel"), EditResult::Written);
    EXPECT_EQ(Text(parent.ClassName.c_str()), L"Vessel");
    EXPECT_EQ(SuperclassesOf(tank), (std::vector<std::wstring>{L"Vessel"}));
    // The attribute's type must resolve to the renamed item itself, not just carry the right text.
    EXPECT_EQ(Class(L"Vessel").FindAttribute(L"Parent", true)->GetTypeClass(), &Class(L"Vessel"));
}

// A composite view names its class as text as well. The view on Tank is the control: only views
// naming the renamed class may change.
TEST_F(ClassEditing, ARenameCorrectsTheCompositeViewsOfTheClass)
{
    auto addView = [this](const wchar_t* name, const wchar_t* className, std::uint32_t guid) -> COMCompositeView& {
        COMCompositeView& view = base->AddCompositeView();
        vxtest::Named(view, name, vxtest::TestGuid(guid));
        view.ClassName.Assign(className);
        return view;
    };
    COMCompositeView& onPump = addView(L"PumpSheet", L"PUMP", 31);
    COMCompositeView& onTank = addView(L"TankSheet", L"Tank", 32);
    store.Combine();
    EXPECT_EQ(Class(L"Pump").SetName(L"Pompe"), EditResult::Written);
    EXPECT_EQ(Text(onPump.ClassName.c_str()), L"Pompe");
    EXPECT_EQ(Text(onTank.ClassName.c_str()), L"Tank");
    EXPECT_TRUE(base->IsModified());
}

// PUMP equals Pump when names are looked up, yet it must not be taken for a clash with the class
// itself nor for an unchanged name; the new spelling is written everywhere.
TEST_F(ClassEditing, AChangeOfCaseIsARename)
{
    CCSClass& pump = Class(L"Pump");
    EXPECT_EQ(pump.SetName(L"PUMP"), EditResult::Written);
    EXPECT_EQ(store.Index<CCSClass>().size(), 4u);
    // The index is ordered by name, Old, Pump, Sub, Tank, so the renamed class stays at index 1.
    EXPECT_EQ(Text(store.Index<CCSClass>()[1].name.c_str()), L"PUMP");
    EXPECT_EQ(Text(base->Classes.front()->Name.c_str()), L"PUMP");
    EXPECT_EQ(SuperclassesOf(*Class(L"Sub").GetDefinitions().front()), (std::vector<std::wstring>{L"PUMP", L"Tank"}));
}

// A name that SetName must not write, with the result that says why; the name may be null.
struct RefusedRename {
    const char* what;
    const wchar_t* name;
    EditResult expected;
};

// Refused stands for a name that can't be used, Unchanged for one the class already has. The rows
// share one fixture, which works because none of them may change anything: a row that did would
// also fail the rows after it.
TEST_F(ClassEditing, ARenameToATakenOrEmptyNameChangesNothing)
{
    const std::vector<RefusedRename> cases = {
        {"another class's name", L"tank", EditResult::Refused},
        {"empty", L"", EditResult::Refused},
        {"null", nullptr, EditResult::Refused},
        {"the same name", L"Pump", EditResult::Unchanged},
    };
    CCSClass& pump = Class(L"Pump");
    for (const RefusedRename& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(pump.SetName(test.name), test.expected);
        EXPECT_EQ(store.FindClass(L"Pump"), &pump);
        EXPECT_EQ(Text(store.FindClass(L"Tank")->GetName()), L"Tank");
        EXPECT_EQ(store.Index<CCSClass>().size(), 4u);
        EXPECT_EQ(Text(base->Classes.front()->Name.c_str()), L"Pump");
        ExpectNoLibraryModified();
        EXPECT_TRUE(capture.pane.lines.empty());
    }
}

// Passing null asks for the whole class. The item leaves the index but is retired rather than
// destroyed, which is why the pointer may still be read after Delete; by then it has no
// definitions, and its wrapper is disconnected.
TEST_F(ClassEditing, DeletingTheWholeClassDeletesEveryDefinitionAndRetiresIt)
{
    CCSClass* pump = &Class(L"Pump");
    auto wrapper = vx::com::MakeRef<FakeWrapper>();
    pump->SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    const std::size_t retired = store.GetRetiredItemCount();
    // Delete raises the threshold while it combines the store again, so the former value must be
    // back afterwards.
    const LogSeverity threshold = CVXBXRModule::Instance().GetLogThreshold();

    EXPECT_TRUE(pump->Delete(nullptr));
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    EXPECT_EQ(DefinitionNames(base->Classes), (std::vector<std::wstring>{L"Tank"}));
    EXPECT_EQ(DefinitionNames(libraries.Root().Classes), (std::vector<std::wstring>{L"Sub"}));
    EXPECT_TRUE(base->IsModified());
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.GetRetiredItemCount(), retired + 1);
    EXPECT_TRUE(pump->GetDefinitions().empty());
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), threshold);
}

// An extension can't stand without the definition it extends, so naming the primary's library
// takes the extension in the root along, as null would.
TEST_F(ClassEditing, DeletingThePrimaryLibrarysDefinitionDeletesTheWholeClass)
{
    EXPECT_TRUE(Class(L"Pump").Delete(base));
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    EXPECT_EQ(DefinitionNames(libraries.Root().Classes), (std::vector<std::wstring>{L"Sub"}));
}

// Delete returns false as the class lives on. The items survive the new combine too: pump and b2
// stay the same objects, r1 is gone, and b2 drops from two definitions to one.
TEST_F(ClassEditing, DeletingAnExtensionKeepsTheClassWithoutWhatTheExtensionAdded)
{
    CCSClass& pump = Class(L"Pump");
    const CCSClassAttribute* b2 = pump.FindAttribute(L"b2", true);
    EXPECT_FALSE(pump.Delete(&libraries.Root()));
    EXPECT_EQ(store.FindClass(L"Pump"), &pump);
    ASSERT_EQ(pump.GetDefinitions().size(), 1u);
    EXPECT_EQ(pump.GetDefinitions().front(), base->Classes.front().get());
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"b1", L"b2"}));
    EXPECT_EQ(pump.GetOwnAttributes()[1].get(), b2);
    EXPECT_EQ(b2->GetDefinitions().size(), 1u);
    EXPECT_EQ(DefinitionNames(libraries.Root().Classes), (std::vector<std::wstring>{L"Sub"}));
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_FALSE(base->IsModified());
    // The re-combine runs quietly.
    EXPECT_TRUE(capture.pane.lines.empty());
}

// The result is false here as well, so false only says that the class still exists, not that
// something was deleted.
TEST_F(ClassEditing, DeletingInALibraryWithoutADefinitionChangesNothing)
{
    CCSClass& pump = Class(L"Pump");
    EXPECT_FALSE(pump.Delete(compiled));
    EXPECT_EQ(store.FindClass(L"Pump"), &pump);
    EXPECT_EQ(pump.GetDefinitions().size(), 2u);
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    ExpectNoLibraryModified();
}

// The definition object itself changes its owner, and no copy is made: the same pointer turns up
// in the target, and its attributes report the new library. Both libraries count as modified,
// since both have to be saved.
TEST_F(ClassEditing, MovingADefinitionTakesItsAttributesToTheTarget)
{
    CCSClass& pump = Class(L"Pump");
    COMClass* extension = libraries.Root().Classes.front().get();
    COMVXClassLibrary& target = Include(L"Target.vxci");
    pump.MoveToLibrary(libraries.Root(), target);
    EXPECT_EQ(DefinitionNames(libraries.Root().Classes), (std::vector<std::wstring>{L"Sub"}));
    ASSERT_EQ(target.Classes.size(), 1u);
    EXPECT_EQ(target.Classes.front().get(), extension);
    EXPECT_EQ(extension->Library, &target);
    EXPECT_EQ(LibraryOf(*extension->Attributes.front()), &target);
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_TRUE(target.IsModified());

    // The root has no definition of Pump left, so a second move finds nothing to do and adds
    // nothing to the target.
    pump.MoveToLibrary(libraries.Root(), target);
    EXPECT_EQ(target.Classes.size(), 1u);
}

// Old is defined only in the compiled library, so the first call makes an extension in the root to
// hold the name. The second call finds that extension and appends to it, duplicate included.
TEST_F(ClassEditing, ASuperclassGoesIntoTheEditableDefinitionMadeWhenNeeded)
{
    CCSClass& old = Class(L"Old");
    EXPECT_EQ(old.AddSuperClassName(L"Tank"), EditResult::Written);
    ASSERT_EQ(old.GetDefinitions().size(), 2u);
    const COMClass& extension = *old.GetDefinitions().back();
    EXPECT_EQ(extension.Library, &libraries.Root());
    EXPECT_EQ(SuperclassesOf(extension), (std::vector<std::wstring>{L"Tank"}));
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_EQ(old.AddSuperClassName(L"Tank"), EditResult::Written);
    EXPECT_EQ(SuperclassesOf(extension), (std::vector<std::wstring>{L"Tank", L"Tank"}));
    EXPECT_TRUE(old.IsSubClassOf(L"tank", 1));

    // Sub is defined in the root itself. With the root read-only there is no place to write, so
    // the call is refused and the list stays as it was.
    libraries.MakeReadOnly(libraries.Root());
    EXPECT_EQ(Class(L"Sub").AddSuperClassName(L"Other"), EditResult::Refused);
    EXPECT_EQ(SuperclassesOf(*Class(L"Sub").GetDefinitions().front()), (std::vector<std::wstring>{L"PUMP", L"Tank"}));
}

} // namespace
