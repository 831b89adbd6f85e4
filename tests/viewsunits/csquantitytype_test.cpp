/*
 * Checks how a quantity type works out its units, display order and default units from its own
 * definitions and from the base type it names. Define builds a raw definition in a chosen library
 * and adds it to the store's merged item, which the tests then query. The later tests edit types,
 * units and unit sets defined in a compiled library, where the change has to go into an extension
 * in the root library. They follow such an edit from the setter to the raw definition, the
 * modified mark and the host.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using vxtest::Named;
using vxtest::RecordingStoreHost;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;
using vxtest::Texts;
using vxtest::UOMNames;

using Names = std::vector<std::wstring>;

// Order({}) gives an empty array, which SetUOMDisplayOrder takes as a request to clear the order.
OwnedStringArray Order(std::initializer_list<const wchar_t*> names)
{
    OwnedStringArray order;
    for (const wchar_t* name : names) order.Add(OwnedString(name));
    return order;
}

class QuantityTypes : public ::testing::Test {
protected:
    QuantityTypes() : capture(LogSeverity::Progress), libraries(store)
    {
        store.SetClassStoreHost(&host);
        // Units is added as compiled, so an edit to a type defined there is written to the root
        // library instead.
        units = &libraries.Add({L"Units", 1, true});
    }

    // A quantity type defined in the library with these units and base type.
    CCSQuantityType& Define(COMVXClassLibrary& library, const wchar_t* name, std::initializer_list<const wchar_t*> uoms,
                            const wchar_t* base = nullptr)
    {
        // GUID numbers run on through the fixture: the first type defined gets 1 and its units 2,
        // 3 and so on. A test that extends the first type by TestGuid(1) relies on this, so
        // another Define placed before it would break the reference.
        COMQuantityType& definition = Named(library.AddQuantityType(), name, TestGuid(++guids));
        definition.BaseTypeName.Assign(base);
        for (const wchar_t* uom : uoms) Named(definition.AddUOM(), uom, TestGuid(++guids));
        CCSQuantityType& item = store.FindOrCreateItem<CCSQuantityType>(name);
        item.AddDefinition(definition);
        return item;
    }

    Names DisplayOrder(const CCSQuantityType& item) const
    {
        OwnedStringArray order;
        // The stale entry must be gone afterwards: GetUOMDisplayOrder replaces the array, while
        // GetUOMs appends to its vector.
        order.Add(OwnedString(L"stale"));
        item.GetUOMDisplayOrder(order);
        return Texts(order);
    }

    vxtest::ScopedModuleCapture capture;
    RecordingStoreHost host;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* units = nullptr;
    std::uint32_t guids = 0;
};

TEST_F(QuantityTypes, WithoutOrderOrBaseTheOwnUnitsGiveTheOrder)
{
    CCSQuantityType& length = Define(libraries.Root(), L"Length", {L"m", L"cm"});
    EXPECT_EQ(DisplayOrder(length), (Names{L"m", L"cm"}));
    EXPECT_EQ(Text(length.GetFirstDisplayUOM()), L"m");
    // No unit set called Nowhere is recorded for the type, so the default falls back to the first
    // display unit, m.
    EXPECT_EQ(Text(length.GetDefaultUOM(L"Nowhere")), L"m");
    // A type without a base names itself as its base type; only the type without definitions,
    // below, gives null.
    EXPECT_EQ(Text(length.GetBaseTypeName()), L"Length");
    EXPECT_EQ(UOMNames(length), (Names{L"m", L"cm"}));
    EXPECT_EQ(Text(CCSQuantityType(&store).GetFirstDisplayUOM()), L"<null>");
    EXPECT_EQ(CCSQuantityType(&store).GetBaseTypeName(), nullptr);
}

TEST_F(QuantityTypes, ADerivedTypeTakesTheOrderDefaultsAndUnitsOfItsBase)
{
    CCSQuantityType& length = Define(*units, L"Length", {L"m", L"cm", L"in"});
    length.GetDefinitions().front()->UOMDisplayOrder = Order({L"cm", L"m", L"in"});
    length.GetDefinitions().front()->UnitSetUOMs.SetAt(L"SI", L"m");
    length.GetDefinitions().front()->UnitSetUOMs.SetAt(L"Imperial", L"in");
    // The base is written in another case than Length. Lookup still finds it, and GetBaseTypeName
    // returns the spelling as stored.
    CCSQuantityType& pipeSize = Define(libraries.Root(), L"PipeSize", {}, L"length");
    pipeSize.GetDefinitions().front()->UnitSetUOMs.SetAt(L"Imperial", L"cm");

    EXPECT_EQ(Text(pipeSize.GetBaseTypeName()), L"length");
    EXPECT_EQ(pipeSize.LookupQuantityType(L"LENGTH"), &length);
    EXPECT_EQ(DisplayOrder(pipeSize), (Names{L"cm", L"m", L"in"}));
    EXPECT_EQ(Text(pipeSize.GetFirstDisplayUOM()), L"cm");
    // Three steps are tried in turn. SI is found only in the base and gives m; Imperial has an
    // entry in PipeSize itself, so cm wins over the base's in; Other is in neither, so the first
    // unit of the inherited order, cm, is used.
    EXPECT_EQ(Text(pipeSize.GetDefaultUOM(L"si")), L"m");
    EXPECT_EQ(Text(pipeSize.GetDefaultUOM(L"IMPERIAL")), L"cm");
    EXPECT_EQ(Text(pipeSize.GetDefaultUOM(L"Other")), L"cm");
    std::vector<CCSUOM*> uoms{nullptr};
    pipeSize.GetUOMs(uoms);
    // The null entry plus the three units of Length make four. The pointers are to the base's own
    // unit objects, so they are shared and not copied for PipeSize.
    ASSERT_EQ(uoms.size(), 4u);
    EXPECT_EQ(uoms[1], length.GetOwnUOMs()[0].get());
}

TEST_F(QuantityTypes, SettingTheInheritedOrderStoresNothingAndAChangeStoresTheWholeList)
{
    Define(*units, L"Length", {L"m", L"cm"});
    CCSQuantityType& pipeSize = Define(libraries.Root(), L"PipeSize", {}, L"Length");
    COMQuantityType& own = *pipeSize.GetDefinitions().front();

    // The list equals the inherited m, cm apart from case, so nothing is stored and PipeSize goes
    // on taking its order from the base.
    EXPECT_EQ(pipeSize.SetUOMDisplayOrder(Order({L"M", L"CM"})), EditResult::Unchanged);
    EXPECT_TRUE(own.UOMDisplayOrder.empty());
    EXPECT_FALSE(libraries.Root().IsModified());

    EXPECT_EQ(pipeSize.SetUOMDisplayOrder(Order({L"cm", L"m"})), EditResult::Written);
    EXPECT_EQ(Texts(own.UOMDisplayOrder), (Names{L"cm", L"m"}));
    EXPECT_TRUE(libraries.Root().IsModified());
    // The list is stored exactly as given: m is missing from it, so it drops out of the display
    // order and is not filled in from the base.
    EXPECT_EQ(pipeSize.SetUOMDisplayOrder(Order({L"cm"})), EditResult::Written);
    EXPECT_EQ(DisplayOrder(pipeSize), Names{L"cm"});
}

TEST_F(QuantityTypes, AnOrderIsWrittenWhereItShowsAndACompiledOneIsNeverCleared)
{
    CCSQuantityType& length = Define(*units, L"Length", {L"m", L"cm"});
    length.GetDefinitions().front()->UOMDisplayOrder = Order({L"cm", L"m"});

    // The only stored order is in the compiled definition, which cannot be emptied. The call is
    // refused with a reason in the thread's error, and it must not leave an empty extension behind
    // in the root library.
    EXPECT_EQ(length.SetUOMDisplayOrder(Order({})), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The unit display order of Length comes from the library 'Units' (), which cannot be edited");
    EXPECT_EQ(length.GetDefinitions().size(), 1u);
    EXPECT_FALSE(libraries.Root().IsModified());

    // Setting a different order is allowed, because it goes into a second definition in the root
    // library that hides the compiled one.
    EXPECT_EQ(length.SetUOMDisplayOrder(Order({L"m"})), EditResult::Written);
    ASSERT_EQ(length.GetDefinitions().size(), 2u);
    EXPECT_EQ(DisplayOrder(length), Names{L"m"});
    EXPECT_TRUE(libraries.Root().IsModified());
    // Clearing empties the root's order, and the compiled one shows again.
    EXPECT_EQ(length.SetUOMDisplayOrder(Order({})), EditResult::Written);
    EXPECT_TRUE(length.GetDefinitions().back()->UOMDisplayOrder.empty());
    EXPECT_EQ(DisplayOrder(length), (Names{L"cm", L"m"}));
}

TEST_F(QuantityTypes, ClearingAnOrderThatNoDefinitionHoldsChangesNothing)
{
    Define(*units, L"Length", {L"m", L"cm"});
    CCSQuantityType& pipeSize = Define(libraries.Root(), L"PipeSize", {}, L"Length");
    // Here m, cm comes from the base's units and no order is stored anywhere, so clearing is
    // Unchanged and not Refused.
    EXPECT_EQ(pipeSize.SetUOMDisplayOrder(Order({})), EditResult::Unchanged);
    EXPECT_EQ(DisplayOrder(pipeSize), (Names{L"m", L"cm"}));
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(QuantityTypes, BaseTypeWalksEndOnCyclesAndMissingBases)
{
    // A names B before B exists, which works because base names are resolved when a value is read.
    // The walk from A goes to B and stops there, since B leads back to A, so A shows b1; from B it
    // ends at A and shows a1.
    CCSQuantityType& a = Define(libraries.Root(), L"A", {L"a1"}, L"B");
    CCSQuantityType& b = Define(libraries.Root(), L"B", {L"b1"}, L"A");
    CCSQuantityType& self = Define(libraries.Root(), L"Self", {L"s1"}, L"self");
    CCSQuantityType& lost = Define(libraries.Root(), L"Lost", {L"l1"}, L"Nowhere");

    EXPECT_EQ(UOMNames(a), Names{L"b1"});
    EXPECT_EQ(UOMNames(b), Names{L"a1"});
    EXPECT_EQ(DisplayOrder(a), Names{L"b1"});
    EXPECT_EQ(Text(a.GetFirstDisplayUOM()), L"b1");
    EXPECT_EQ(Text(a.GetDefaultUOM(L"SI")), L"b1");
    // A type that names itself and one whose base is not in the store both end the walk at once
    // and use their own units.
    for (const CCSQuantityType* item : {&self, &lost}) {
        const std::wstring own = Text(item->GetOwnUOMs().front()->GetName());
        EXPECT_EQ(UOMNames(*item), Names{own});
        EXPECT_EQ(DisplayOrder(*item), Names{own});
        EXPECT_EQ(Text(item->GetFirstDisplayUOM()), own);
        EXPECT_EQ(Text(item->GetDefaultUOM(L"SI")), own);
    }
    // The stored base name is returned even though no such type can be found.
    EXPECT_EQ(Text(lost.GetBaseTypeName()), L"Nowhere");
}

TEST_F(QuantityTypes, UnitsMergeByNameAndTakeTheLastConversionValueThatIsSet)
{
    CCSQuantityType& length = Define(*units, L"Length", {L"m", L"cm"});
    COMUOM& primary = *length.GetDefinitions().front()->UOMs.front();
    primary.Factor = 1.0;
    primary.Offset = 0.5;
    primary.Formula = UOMFormulaGaugePressure;
    COMQuantityType& extension = Named(libraries.Root().AddQuantityType(), L"Length", {}, TestGuid(1));
    // This extends the unit m under the spelling M and sets only the factor. The merged unit
    // therefore takes 2.0 from here, while the offset 0.5 and the formula still come from the
    // primary definition.
    Named(extension.AddUOM(), L"M", {}, primary.PrimaryGUID).Factor = 2.0;
    length.AddDefinition(extension);

    ASSERT_EQ(length.GetOwnUOMs().size(), 2u);
    const CCSUOM& metre = *length.GetOwnUOMs().front();
    EXPECT_EQ(metre.GetDefinitions().size(), 2u);
    EXPECT_EQ(metre.GetFactor(), 2.0);
    EXPECT_EQ(metre.GetOffset(), 0.5);
    EXPECT_EQ(metre.GetFormula(), UOMFormulaGaugePressure);
    const CCSUOM& centimetre = *length.GetOwnUOMs().back();
    // The two empty cases differ: a unit whose definition sets no factor gives kUOMValueNotSet,
    // but a unit with no definition at all gives 0.0.
    EXPECT_EQ(centimetre.GetFactor(), kUOMValueNotSet);
    EXPECT_EQ(centimetre.GetFormula(), UOMFormulaNotSet);
    EXPECT_EQ(CCSUOM(&length).GetFactor(), 0.0);

    // Clearing the type also clears the definitions of its units but keeps the unit objects, so
    // the reference metre can still be used below.
    length.ClearDefinitions();
    EXPECT_TRUE(length.GetDefinitions().empty());
    EXPECT_TRUE(metre.GetDefinitions().empty());
    EXPECT_EQ(length.GetOwnUOMs().size(), 2u);
}

TEST_F(QuantityTypes, AUnitEditOfACompiledTypeExtendsTheTypeInTheRootLibrary)
{
    CCSQuantityType& length = Define(*units, L"Length", {L"m"});
    CCSUOM& metre = *length.GetOwnUOMs().front();
    EXPECT_TRUE(metre.CanEdit());

    // A unit definition needs an owning type, so the call first extends Length in the root library
    // and then adds the unit to that extension. Both refer to the originals by GUID. The
    // conversion values start as not set, so they do not hide the compiled ones.
    COMUOM* extension = metre.GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(extension, nullptr);
    ASSERT_EQ(libraries.Root().QuantityTypes.size(), 1u);
    const COMQuantityType& typeExtension = *libraries.Root().QuantityTypes.front();
    EXPECT_EQ(typeExtension.ReferenceGUID, length.GetGUID());
    EXPECT_EQ(extension->Owner, &typeExtension);
    EXPECT_EQ(extension->Name.view(), L"m");
    EXPECT_EQ(extension->ReferenceGUID, metre.GetGUID());
    EXPECT_EQ(extension->Formula, UOMFormulaNotSet);
    EXPECT_EQ(extension->Factor, kUOMValueNotSet);
    EXPECT_EQ(extension->Offset, kUOMValueNotSet);
    EXPECT_EQ(length.GetDefinitions().size(), 2u);
    EXPECT_EQ(metre.GetDefinitions().back(), extension);
    // One notice is sent, for the quantity type; the unit added inside it gets none of its own.
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].kind, ItemQuantityType);
    EXPECT_TRUE(libraries.Root().IsModified());

    // Spaces around the display name are trimmed before it is stored.
    EXPECT_EQ(metre.SetDisplayName(L" metre "), EditResult::Written);
    EXPECT_EQ(extension->DisplayName.view(), L"metre");
    // A closed revision in the root library stops further edits, even though the unit already has
    // a definition there.
    libraries.Root().AddRevision().Status.Assign(L"Closed");
    EXPECT_FALSE(metre.CanEdit());
}

TEST_F(QuantityTypes, AUnitSetExtensionIsToldToTheLibraryTree)
{
    CCSUnitSet& si = store.FindOrCreateItem<CCSUnitSet>(L"SI");
    si.AddDefinition(Named(units->AddUnitSet(), L"SI", TestGuid(40)));
    // A single setter call creates the extension, writes the description into it and tells the
    // host its kind and name.
    EXPECT_EQ(si.SetDescription(L"Metric"), EditResult::Written);
    ASSERT_EQ(libraries.Root().UnitSets.size(), 1u);
    EXPECT_EQ(libraries.Root().UnitSets.front()->Description.view(), L"Metric");
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].kind, ItemUnitSet);
    EXPECT_EQ(host.added[0].name, L"SI");
}

} // namespace
