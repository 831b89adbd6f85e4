/*
 * Edits quantity types, units and unit sets in a loaded class store and checks what is left. An
 * item in the store is combined from definitions that may lie in several libraries, so the tests
 * look at both sides: the item through lookups, the definitions through their names or the saved
 * text of a library. Deleting a type or a unit set runs the combine again, which drops what
 * depended on it. Fake wrappers attached beforehand tell whether an item was disconnected.
 * Broken.vxcl supplies libraries that can be edited, Compiled.vxcl adds items from a compiled
 * class store.
 */
#include "viewsunits/units_fixture.h"

#include "classstore/cstestsupport.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omunitset.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vxtest::FakeWrapper;
using vxtest::Holds;
using Names = std::vector<std::wstring>;

// The results are compared as vectors, so the order of the names counts too: a definition moved
// into a library is expected last.
template <class Definition>
Names DefinitionNames(const COMVXClassLibrary& library)
{
    return vxtest::DefinitionNames(library.Definitions<Definition>());
}

// The returned reference keeps the wrapper alive after its item is gone, so that IsConnected can
// still be asked then. Quantity types, units and unit sets all pass through here.
ComPtr<FakeWrapper> Wrap(auto& item)
{
    ComPtr<FakeWrapper> wrapper = vx::com::MakeRef<FakeWrapper>();
    item.SetWrapper(ComPtr<ivxCSItem>(wrapper.Get()));
    return wrapper;
}

class UnitsEdit : public vxtest::UnitsFixtureTest {
protected:
    // Load has to run first, and the name must be one the store holds, since the caller gets a
    // reference.
    CCSQuantityType& QuantityType(const wchar_t* name)
    {
        CCSQuantityType* item = store.FindQuantityType(name);
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
};

// All stands for a null library, which deletes the type from wherever it is defined.
enum class From { Root, Units, All };

// The flag whole is the result expected from Delete; the lookup by name and both wrappers must
// then show the opposite.
struct DeleteCase {
    const wchar_t* quantityType;
    From from;
    bool whole;
    Names rootAfter;
    Names unitsAfter;
};

// The library's definition decides what goes: an extension alone, the
// primary with every extension, nothing for a library without one. The
// re-combine then drops the types derived from a type that went.
TEST_F(UnitsEdit, DeletingAQuantityTypeTakesTheDefinitionOrTheWholeType)
{
    // Length has its primary in Units and an extension in the root. Deleting it from the root
    // leaves Units alone; deleting it from Units removes both, and the derived Diameter disappears
    // from both libraries as well. Loop1 has no definition in Units, so that row changes nothing,
    // while deleting Loop2 takes Loop1 along.
    const DeleteCase cases[] = {
        {L"Length", From::Root, false, {L"Loop1", L"Loop2", L"Diameter"}, {L"Length", L"Diameter"}},
        {L"Length", From::Units, true, {L"Loop1", L"Loop2"}, {}},
        {L"Length", From::All, true, {L"Loop1", L"Loop2"}, {}},
        {L"Loop1", From::Units, false, {L"Loop1", L"Loop2", L"Length", L"Diameter"}, {L"Length", L"Diameter"}},
        {L"Loop2", From::Root, true, {L"Length", L"Diameter"}, {L"Length", L"Diameter"}},
    };
    for (const DeleteCase& each : cases) {
        // A delete changes the libraries in memory, so each case loads a store of its own and the
        // rows cannot affect one another.
        CVXClassStore fresh;
        fresh.SetModulePath(folder.WideFile("bin/vxbxr"));
        ASSERT_EQ(fresh.LoadRootLibrary(folder.WideFile("Broken.vxcl")).GetRootResult(), S_OK);
        COMVXClassLibrary& root = *fresh.GetRootLibrary();
        COMVXClassLibrary& units = *fresh.FindIncludedLibrary(L"Units.vxci");
        CCSQuantityType* item = fresh.FindQuantityType(each.quantityType);
        ASSERT_NE(item, nullptr);
        const ComPtr<FakeWrapper> wrapper = Wrap(*item);
        const ComPtr<FakeWrapper> unitWrapper = Wrap(*item->GetOwnUOMs().front());
        const COMVXClassLibrary* library = each.from == From::Root ? &root : each.from == From::Units ? &units : nullptr;
        EXPECT_EQ(item->Delete(library), each.whole) << each.quantityType;
        EXPECT_EQ(DefinitionNames<COMQuantityType>(root), each.rootAfter) << each.quantityType;
        EXPECT_EQ(DefinitionNames<COMQuantityType>(units), each.unitsAfter) << each.quantityType;
        // After a whole delete the item pointer may no longer be used, so the name is looked up
        // again and the wrappers answer for the type and its unit.
        EXPECT_EQ(fresh.FindQuantityType(each.quantityType) != nullptr, !each.whole) << each.quantityType;
        EXPECT_EQ(wrapper->IsConnected(), !each.whole) << each.quantityType;
        EXPECT_EQ(unitWrapper->IsConnected(), !each.whole) << each.quantityType;
    }
}

TEST_F(UnitsEdit, TheReCombineOfADeleteIsQuietAndTheThresholdComesBack)
{
    Load("Broken.vxcl");
    CVXBXRModule& module = CVXBXRModule::Instance();
    const LogSeverity before = module.GetLogThreshold();
    const std::size_t linesBefore = log.Lines().size();
    EXPECT_TRUE(QuantityType(L"Length").Delete(nullptr));
    EXPECT_EQ(module.GetLogThreshold(), before);
    // No line may appear although the re-combine drops Diameter, as the next check shows. A
    // threshold left raised would pass here but fail the check above.
    EXPECT_EQ(log.Lines().size(), linesBefore);
    EXPECT_EQ(store.FindQuantityType(L"Diameter"), nullptr);
    EXPECT_FALSE(Holds(SavedBytes(Library(L"Units.vxci")), "QuantityTypeDefn"));
}

// A re-combine that fails still leaves the threshold as it was, and what the
// delete took away stays away.
TEST_F(UnitsEdit, AFailedReCombineRestoresTheThreshold)
{
    Load("Broken.vxcl");
    CVXBXRModule& module = CVXBXRModule::Instance();
    // A value set here lets the check after the failures tell a restored threshold from one left
    // changed.
    module.SetLogThreshold(LogSeverity::Detail);
    CCSQuantityType& length = QuantityType(L"Length");
    CCSUnitSet* imperial = store.FindItem<CCSUnitSet>(L"Imperial");
    const ComPtr<FakeWrapper> lengthWrapper = Wrap(length);
    const ComPtr<FakeWrapper> imperialWrapper = Wrap(*imperial);
    {
        // While this object lives, the combine inside Delete throws. Its scope ends before the
        // explicit Combine further down, which has to succeed.
        vxtest::FailingCombineSink failing;
        EXPECT_THROW((void)length.Delete(nullptr), std::runtime_error);
        EXPECT_THROW((void)imperial->Delete(nullptr), std::runtime_error);
    }
    EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Detail);
    EXPECT_FALSE(lengthWrapper->IsConnected());
    EXPECT_FALSE(imperialWrapper->IsConnected());
    EXPECT_EQ(store.FindQuantityType(L"Length"), nullptr);
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Imperial"), nullptr);
    COMVXClassLibrary& units = Library(L"Units.vxci");
    // Diameter has lost its base but its definition is still here, because the re-combine that
    // would drop it failed. The Combine below catches up on that.
    EXPECT_EQ(DefinitionNames<COMQuantityType>(units), Names{L"Diameter"});
    EXPECT_EQ(DefinitionNames<COMUnitSet>(units), Names{L"Metric"});
    store.Combine();
    EXPECT_EQ(store.FindQuantityType(L"Diameter"), nullptr);
}

// The unit set goes, and the re-combine drops the defaults that named it.
TEST_F(UnitsEdit, DeletingAUnitSetDropsTheDefaultsNamingIt)
{
    Load("Broken.vxcl");
    CCSUnitSet* metric = store.FindItem<CCSUnitSet>(L"Metric");
    ASSERT_NE(metric, nullptr);
    const ComPtr<FakeWrapper> wrapper = Wrap(*metric);
    // The root holds no definition of Metric, so nothing is deleted and the store keeps the same
    // item.
    EXPECT_FALSE(metric->Delete(&Root()));
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Metric"), metric);
    EXPECT_TRUE(metric->Delete(&Library(L"Units.vxci")));
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Metric"), nullptr);
    EXPECT_EQ(DefinitionNames<COMUnitSet>(Library(L"Units.vxci")), Names{L"Imperial"});
    const std::string units = SavedBytes(Library(L"Units.vxci"));
    // The closing quote makes this match an attribute value ending in Metric, which covers both
    // the unit set's own name and a default that refers to it.
    EXPECT_FALSE(Holds(units, "Metric\""));
    EXPECT_TRUE(Holds(units, "<UnitSetUOM UnitSet=\"Imperial\" UOM=\"in\"/>"));
    EXPECT_FALSE(Holds(SavedBytes(Root()), "UnitSetUOM"));
}

// The definition goes with its units; the item keeps its definitions, as no
// combine runs.
TEST_F(UnitsEdit, MovingADefinitionTakesItsUnitsAlong)
{
    Load("Broken.vxcl");
    COMVXClassLibrary& units = Library(L"Units.vxci");
    CCSQuantityType& loop1 = QuantityType(L"Loop1");
    // The pointer is kept to show that the move hands over the definition itself and not a copy.
    const COMQuantityType* definition = loop1.GetDefinitions().front();
    loop1.MoveToLibrary(Root(), units);
    EXPECT_EQ(loop1.GetDefinitions().front(), definition);
    EXPECT_EQ(definition->Library, &units);
    EXPECT_EQ(LibraryOf(*loop1.GetOwnUOMs().front()->GetDefinitions().front()), &units);
    EXPECT_EQ(DefinitionNames<COMQuantityType>(Root()), (Names{L"Loop2", L"Length", L"Diameter"}));
    EXPECT_EQ(DefinitionNames<COMQuantityType>(units), (Names{L"Length", L"Diameter", L"Loop1"}));
    EXPECT_TRUE(Holds(SavedBytes(units), "<UOM Name=\"l1\" PrimaryGUID="));

    CCSUnitSet* imperial = store.FindItem<CCSUnitSet>(L"Imperial");
    imperial->MoveToLibrary(units, Root());
    EXPECT_EQ(DefinitionNames<COMUnitSet>(Root()), Names{L"Imperial"});
    // Loop1 has no definition left in the root, so a second move finds nothing to do and the
    // definition stays in Units.
    loop1.MoveToLibrary(Root(), units);
    EXPECT_EQ(definition->Library, &units);
}

// Where added is false, AddUOM must return null and leave the number of units as it was.
struct AddUnitCase {
    const wchar_t* quantityType;
    const wchar_t* unit;
    bool added;
};

// A derived type takes its units from its base; a name the type has in any
// case is no new unit.
TEST_F(UnitsEdit, AddingAUnitGoesIntoTheEditableDefinitionOfABaseType)
{
    Load("Broken.vxcl");
    COMVXClassLibrary& units = Library(L"Units.vxci");
    for (const AddUnitCase& each : {AddUnitCase{L"Diameter", L"cm", false}, AddUnitCase{L"Length", L"MM", false},
                                    AddUnitCase{L"Length", L"cm", true}}) {
        CCSQuantityType& item = QuantityType(each.quantityType);
        const std::size_t before = item.GetOwnUOMs().size();
        CCSUOM* added = item.AddUOM(each.unit);
        EXPECT_EQ(added != nullptr, each.added) << each.quantityType << L" " << each.unit;
        EXPECT_EQ(item.GetOwnUOMs().size(), before + (each.added ? 1 : 0));
        if (added == nullptr) continue;
        // The lookup ignores case, the same rule by which "MM" was turned away for the existing
        // "mm".
        EXPECT_EQ(item.FindUOM(L"CM"), added);
        // A new unit starts as the identity conversion, linear with factor 1 and offset 0.
        EXPECT_EQ(added->GetFormula(), UOMFormulaLinear);
        EXPECT_EQ(added->GetFactor(), 1.0);
        EXPECT_EQ(added->GetOffset(), 0.0);
    }
    // The GUID is compared as literal text, so this relies on new GUIDs being predictable under
    // the test.
    EXPECT_TRUE(Holds(SavedBytes(units),
                      "<UOM Name=\"cm\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000100}\" Formula=\"Linear\" "
                      "Factor=\"1\" Offset=\"0\"/>"));
}

TEST_F(UnitsEdit, AddingAUnitToATypeOfAClassStoreExtendsItInTheRoot)
{
    Load("Compiled.vxcl");
    // Mass is defined in the compiled class store, so the unit goes into an extension in the root,
    // which names the primary by its ReferenceGUID.
    CCSUOM* gram = QuantityType(L"Mass").AddUOM(L"g");
    ASSERT_NE(gram, nullptr);
    EXPECT_EQ(LibraryOf(*gram->GetDefinitions().front()), &Root());
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<QuantityTypeDefn Name=\"Mass\" ReferenceGUID=\"{0A700000-0000-0000-0000-000000000008}\">"
                            "\r\n    <UOM Name=\"g\" PrimaryGUID="));
}

TEST_F(UnitsEdit, DeletingAUnitTakesEveryDefinitionAndLeavesItsReferences)
{
    Load("Broken.vxcl");
    CCSQuantityType& length = QuantityType(L"Length");
    CCSUOM* inch = length.FindUOM(L"in");
    const ComPtr<FakeWrapper> wrapper = Wrap(*inch);
    // Diameter derives from Length but does not own the unit, so the delete is refused, as it is
    // for a null unit.
    EXPECT_FALSE(QuantityType(L"Diameter").DeleteUOM(inch));
    EXPECT_FALSE(length.DeleteUOM(nullptr));
    EXPECT_TRUE(length.DeleteUOM(inch));
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(length.FindUOM(L"in"), nullptr);
    const std::string units = SavedBytes(Library(L"Units.vxci"));
    EXPECT_FALSE(Holds(units, "<UOM Name=\"in\""));
    // The default still names the deleted unit by its text. Deleting a unit set, in contrast,
    // drops the defaults that name it.
    EXPECT_TRUE(Holds(units, "<UnitSetUOM UnitSet=\"Imperial\" UOM=\"in\"/>"));
}

TEST_F(UnitsEdit, AUnitOfAClassStoreIsNeitherDeletedNorEditable)
{
    Load("Compiled.vxcl");
    CCSQuantityType& length = QuantityType(L"Length");
    CCSUOM* millimetre = length.FindUOM(L"mm");
    EXPECT_FALSE(length.CanEditUOM(millimetre));
    EXPECT_FALSE(length.DeleteUOM(millimetre));
    EXPECT_EQ(length.FindUOM(L"mm"), millimetre);
    // The type mixes units of both kinds: "mm" comes from the class store and is locked, "in" can
    // be edited. The answer also depends on the type asked, so Span refuses the same unit.
    EXPECT_TRUE(length.CanEditUOM(length.FindUOM(L"in")));
    EXPECT_FALSE(QuantityType(L"Span").CanEditUOM(length.FindUOM(L"in")));
    // Refused deletes must not mark the root as changed.
    EXPECT_FALSE(Root().IsModified());
}

// An extension setting only the factor wins for the factor; a factor of
// exactly -1e60 counts as not set.
TEST_F(UnitsEdit, AUnitTakesEachValueFromTheLastDefinitionSettingIt)
{
    Load("Compiled.vxcl");
    CCSUOM& metre = *QuantityType(L"Length").FindUOM(L"m");
    EXPECT_EQ(metre.GetFactor(), 1.5);
    EXPECT_EQ(metre.GetOffset(), 0.0);
    EXPECT_EQ(metre.GetFormula(), UOMFormulaLinear);
    COMUOM& unset = QuantityType(L"Length").GetDefinitions().back()->AddUOM();
    unset.Name.Assign(L"m");
    // The factor sits exactly on the limit and the offset lies beyond it, so both sides of the
    // rule for unset values are tried.
    unset.Factor = -1e60;
    unset.Offset = -2e60;
    // This definition is added last and would win if its values counted as set; the factor must
    // stay 1.5 and not become -1e60.
    metre.AddDefinition(unset);
    EXPECT_EQ(metre.GetFactor(), 1.5);
    EXPECT_EQ(metre.GetOffset(), 0.0);
}

} // namespace
