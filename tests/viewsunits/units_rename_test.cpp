/*
 * Renames quantity types, units, unit sets and enumerations through SetName and checks how far the
 * new name travels, then checks that FindUsages lists the attributes that depend on a type. A
 * typical test loads a root library, clears the log, renames, and compares the EditResult, the
 * logged changes, the store's lookup by old and new name, and the text that a save writes.
 * Severity 2 lines report a reference that was corrected; severity 3 lines report one that stays
 * as it is because it belongs to a class store. Refused and unchanged names must leave items,
 * index and modified marks as they were.
 */
#include "viewsunits/units_fixture.h"

#include "globalinclude/usageinfo.h"
#include "objectmodel/omquantitytype.h"
#include "support/threaderror.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Holds;
using Lines = std::vector<std::wstring>;

// Adds a lookup and a log reader to the units fixture. Each test gets its own copied folder and
// store, so a rename in one test cannot reach another.
class UnitsRename : public vxtest::UnitsFixtureTest {
protected:
    // Gives the store's merged item, not one library's definition. The object stays the same
    // through a rename, so tests keep the reference and compare its address with later lookups.
    CCSQuantityType& QuantityType(const wchar_t* name)
    {
        CCSQuantityType* item = store.FindQuantityType(name);
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }

    // The lines of severity 2 and 3 logged since the last call, "[n] text".
    Lines ChangeLines()
    {
        // Unlike LinesOfSeverity, this keeps the severity prefix, so one list shows corrections
        // and warnings in the order they were logged.
        Lines lines;
        for (const std::wstring& line : log.Lines()) {
            if (line.rfind(L"[2] ", 0) == 0 || line.rfind(L"[3] ", 0) == 0) lines.push_back(line);
        }
        // Clearing here makes the next call return just what is logged after this one. It drops
        // lines of other severities too, so a test that needs those has to read them first.
        log.Clear();
        return lines;
    }
};

// The base type's attributes follow, the extension that gives an attribute's
// effective quantity type too, and so do the types derived from it, except
// the one in a class store, which only a warning can name.
TEST_F(UnitsRename, RenamingABaseTypeCorrectsAttributesAndDerivedTypes)
{
    Load("Compiled.vxcl");
    CCSQuantityType& length = QuantityType(L"Length");
    // Whatever the load logged goes first, so that the list below holds the rename's lines alone.
    log.Clear();
    EXPECT_EQ(length.SetName(L"Len"), EditResult::Written);
    // Attributes come first, then the derived types. Both base type lines name the renamed type,
    // Len, and not the derived type they are about: the warning stands for the one in UnitStore,
    // the last line for the one in the root.
    EXPECT_EQ(ChangeLines(),
              (Lines{
                  L"[2] Updating Quantity Type of attribute Pipe::Size",
                  L"[2] Updating Quantity Type of attribute Pipe::Span",
                  L"[3] WARNING: Unable to correct the Base Quantity Type name for Quantity Type Len, it is part of "
                  L"the Class Store UnitStore",
                  L"[2] Correcting the Base Quantity Type name for Quantity Type Len",
              }));
    // The index ignores case, so "len" finds the item renamed to Len, and the old name no longer
    // leads anywhere.
    EXPECT_EQ(store.FindQuantityType(L"len"), &length);
    EXPECT_EQ(store.FindQuantityType(L"Length"), nullptr);
    const std::string root = SavedBytes(Root());
    // ReferenceGUID marks the root's definition as an extension. It takes the new name even though
    // the primary definition lies in the compiled store.
    EXPECT_TRUE(Holds(root, "<QuantityTypeDefn Name=\"Len\" ReferenceGUID="));
    EXPECT_TRUE(Holds(root, "<BaseTypeName>Len</BaseTypeName>"));
    EXPECT_TRUE(Holds(root, "<QuantityType>Len</QuantityType>"));
    const std::string extra = SavedBytes(Library(L"Extra.vxci"));
    EXPECT_TRUE(Holds(extra, "<QuantityType>Len</QuantityType>"));
    // An attribute definition in the same library that names Mass is left alone: the correction
    // replaces the old name, not every quantity type it meets.
    EXPECT_TRUE(Holds(extra, "<QuantityType>Mass</QuantityType>"));
}

// One name to try, with the result SetName must return and the thread error it must leave. A null
// error means that no message is checked, as for a name that changes nothing.
struct RefusedName {
    const wchar_t* name;
    EditResult result;
    const wchar_t* error;
};

// Runs three names against Length in one load. None of them changes anything, so each try starts
// from the same state as the first.
TEST_F(UnitsRename, AQuantityTypeKeepsItsNameAndIndexEntryUnlessTheNameIsNew)
{
    Load("Compiled.vxcl");
    CCSQuantityType& length = QuantityType(L"Length");
    CCSQuantityType& mass = QuantityType(L"Mass");
    // Names are compared without regard to case: "mass" collides with Mass, while "LENGTH" is the
    // type's own name and counts as no change rather than as a duplicate.
    for (const RefusedName& each : {RefusedName{L"mass", EditResult::Refused, L"A quantity type with the name mass already exists"},
                                    RefusedName{L"", EditResult::Refused, L"The name of Length cannot be empty"},
                                    RefusedName{L"LENGTH", EditResult::Unchanged, nullptr}}) {
        EXPECT_EQ(length.SetName(each.name), each.result) << each.name;
        if (each.error != nullptr) {
            EXPECT_EQ(vxtest::ThreadErrorDescription(), each.error);
        }
    }
    // The try with LENGTH has not changed the spelling either: a name that differs in case alone
    // is not written.
    EXPECT_EQ(std::wstring(length.GetName()), L"Length");
    EXPECT_EQ(store.FindQuantityType(L"Length"), &length);
    EXPECT_EQ(store.FindQuantityType(L"Mass"), &mass);
    EXPECT_FALSE(Root().IsModified());
}

// The defaults and display entries of the type and of those derived from it
// take the new name; a class store keeps its own.
TEST_F(UnitsRename, RenamingAUnitCorrectsDefaultsAndTheFirstDisplayEntry)
{
    Load("Compiled.vxcl");
    CCSUOM* inch = QuantityType(L"Length").FindUOM(L"IN");
    ASSERT_NE(inch, nullptr);
    log.Clear();
    EXPECT_EQ(inch->SetName(L"inch"), EditResult::Written);
    // The type that owns the unit comes first, then the types derived from it. For each, the
    // default is handled before the display order. Bore lies in the class store, so both of its
    // entries end in warnings.
    EXPECT_EQ(ChangeLines(),
              (Lines{
                  L"[2] Renaming the UOM inch for Unit Set Imperial in QuantityType Length",
                  L"[2] Renaming the UOM inch in the UOM display order of QuantityType Length",
                  L"[3] WARNING: Unable to rename the UOM inch for Unit Set Imperial in Quantity Type Bore, it is "
                  L"part of the Class Store UnitStore",
                  L"[3] WARNING: Unable to rename the UOM inch in the UOM display order of Quantity Type Bore, it "
                  L"is part of the Class Store UnitStore",
                  L"[2] Renaming the UOM inch for Unit Set Imperial in QuantityType Span",
                  L"[2] Renaming the UOM inch in the UOM display order of QuantityType Span",
              }));
    const std::string extra = SavedBytes(Library(L"Extra.vxci"));
    // Extra.vxci holds the unit's primary definition, hence PrimaryGUID here and ReferenceGUID in
    // the root below. Both definitions have to take the name.
    EXPECT_TRUE(Holds(extra, "<UOM Name=\"inch\" PrimaryGUID="));
    EXPECT_TRUE(Holds(extra, "<UnitSetUOM UnitSet=\"Imperial\" UOM=\"inch\"/>"));
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<UOM Name=\"inch\" ReferenceGUID="));
    // The root has one display order with m before inch and one with inch before m. Checking both
    // shows that the entry is replaced in its place, not removed and added at the end.
    EXPECT_TRUE(Holds(root, "<UOMName>m</UOMName>\r\n      <UOMName>inch</UOMName>"));
    EXPECT_TRUE(Holds(root, "<UOMName>inch</UOMName>\r\n      <UOMName>m</UOMName>"));
    EXPECT_FALSE(Holds(root, "\"in\""));
}

// Sets up a display order that names the same unit twice, which the fixture files do not supply,
// by editing a loaded definition in memory.
TEST_F(UnitsRename, OnlyTheFirstDisplayEntryOfTheOldUnitIsRenamed)
{
    Load("Compiled.vxcl");
    CCSQuantityType& length = QuantityType(L"Length");
    COMQuantityType& own = *length.GetDefinitions().back();
    // The list had three entries, with the unit at index 1; this makes a fourth at index 3,
    // spelled in another case. After the rename index 1 reads inch and index 3 still reads IN, as
    // the correction ends at the first match.
    own.UOMDisplayOrder.Add(OwnedString(L"IN"));
    EXPECT_EQ(length.FindUOM(L"in")->SetName(L"inch"), EditResult::Written);
    ASSERT_EQ(own.UOMDisplayOrder.size(), 4u);
    EXPECT_EQ(std::wstring(own.UOMDisplayOrder[1].view()), L"inch");
    EXPECT_EQ(std::wstring(own.UOMDisplayOrder[3].view()), L"IN");
}

// Tries three names that must not be written: one taken by another unit of the same type, one for
// a unit that the class store defines, and one that differs from the current name in case alone.
TEST_F(UnitsRename, AUnitIsNotRenamedOntoAnotherOrInAClassStore)
{
    Load("Compiled.vxcl");
    CCSQuantityType& length = QuantityType(L"Length");
    CCSUOM* inch = length.FindUOM(L"in");
    CCSUOM* millimetre = length.FindUOM(L"mm");
    log.Clear();
    EXPECT_EQ(inch->SetName(L"MM"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"A unit of measurement with the name MM already exists in the quantity type Length");
    EXPECT_EQ(millimetre->SetName(L"millimetre"), EditResult::Refused);
    // Searched for as a part of the text, since the message goes on after the library's name.
    EXPECT_NE(vxtest::ThreadErrorDescription().find(L"The name of mm cannot be changed: the library 'UnitStore'"),
              std::wstring::npos);
    EXPECT_EQ(inch->SetName(L"IN"), EditResult::Unchanged);
    EXPECT_EQ(std::wstring(inch->GetName()), L"in");
    EXPECT_EQ(std::wstring(millimetre->GetName()), L"mm");
    // An empty list shows that a refusal comes before any default or display entry is corrected,
    // so no reference is left with a name the unit did not get.
    EXPECT_TRUE(ChangeLines().empty());
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"Extra.vxci").IsModified());
}

// Every default of the old unit set moves; a definition that had a default
// for the new name gives it the old set's unit.
TEST_F(UnitsRename, RenamingAUnitSetMovesTheDefaultsOfEveryQuantityType)
{
    Load("Broken.vxcl");
    COMVXClassLibrary& units = Library(L"Units.vxci");
    COMQuantityType& length = *QuantityType(L"Length").GetDefinitions().front();
    // Gives one definition defaults for both names: Metric is m and SI is now mm. Renaming Metric
    // to SI makes them collide, and the moved default wins, so GetDefaultUOM for SI gives m below.
    length.UnitSetUOMs.SetAt(L"SI", L"mm");
    CCSUnitSet* metric = store.FindItem<CCSUnitSet>(L"Metric");
    ASSERT_NE(metric, nullptr);
    // Needed here in particular, as loading Broken.vxcl logs severity 3 lines for what the combine
    // removes.
    log.Clear();
    EXPECT_EQ(metric->SetName(L"SI"), EditResult::Written);
    // One line for each type that holds a default for Metric itself. Loop2 is absent because it
    // gets that default through its base, Loop1.
    EXPECT_EQ(ChangeLines(), (Lines{
                                 L"[2] Correcting the Unit Set name in Quantity Type Diameter",
                                 L"[2] Correcting the Unit Set name in Quantity Type Length",
                                 L"[2] Correcting the Unit Set name in Quantity Type Loop1",
                             }));
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"si"), metric);
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Metric"), nullptr);
    EXPECT_EQ(std::wstring(QuantityType(L"Length").GetDefaultUOM(L"SI")), L"m");
    // Diameter keeps its own unit for the renamed set: its default for Metric was mm, and the base
    // type's m does not replace it.
    EXPECT_EQ(std::wstring(QuantityType(L"Diameter").GetDefaultUOM(L"SI")), L"mm");
    const std::string saved = SavedBytes(units);
    EXPECT_TRUE(Holds(saved, "<UnitSet Name=\"SI\" PrimaryGUID="));
    EXPECT_TRUE(Holds(saved, "<UnitSetUOM UnitSet=\"SI\" UOM=\"m\"/>"));
    EXPECT_FALSE(Holds(saved, "UnitSet=\"Metric\""));
    EXPECT_FALSE(Holds(saved, "Name=\"Metric\""));
    EXPECT_TRUE(Holds(SavedBytes(Root()), "<UnitSetUOM UnitSet=\"SI\" UOM=\"l1\"/>"));
}

// The mark is set before the load. The previous test shows that SI is a free name in Broken.vxcl,
// so the refusal here comes from the read-only file and not from a duplicate.
TEST_F(UnitsRename, AUnitSetKeepsItsNameInAReadOnlyLibraryOrOntoAnotherSet)
{
    MakeReadOnly("Units.vxci");
    Load("Broken.vxcl");
    CCSUnitSet* metric = store.FindItem<CCSUnitSet>(L"Metric");
    ASSERT_NE(metric, nullptr);
    log.Clear();
    EXPECT_EQ(metric->SetName(L"SI"), EditResult::Refused);
    // The root is writable and holds Loop1's default for Metric, yet nothing is logged: the
    // refusal comes before defaults in other libraries are touched.
    EXPECT_TRUE(ChangeLines().empty());
    EXPECT_EQ(std::wstring(metric->GetName()), L"Metric");
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Metric"), metric);
    EXPECT_EQ(metric->GetDefinitions().front()->Name.view(), L"Metric");
}

// The name tried belongs to a unit set of the compiled store and differs from it in case. The set
// being renamed is the root's own, so the refusal rests on the duplicate name alone.
TEST_F(UnitsRename, AUnitSetIsNotRenamedOntoAnotherSet)
{
    Load("Compiled.vxcl");
    CCSUnitSet* si = store.FindItem<CCSUnitSet>(L"SI");
    ASSERT_NE(si, nullptr);
    EXPECT_EQ(si->SetName(L"imperial"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"A unit set with the name imperial already exists");
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"SI"), si);
    EXPECT_NE(store.FindItem<CCSUnitSet>(L"Imperial"), si);
    EXPECT_FALSE(Root().IsModified());
}

// A class store's default keeps the old unit set's name; only a warning says so.
TEST_F(UnitsRename, ADefaultInAClassStoreKeepsTheOldUnitSetName)
{
    Load("Compiled.vxcl");
    CCSUnitSet* nautical = store.FindItem<CCSUnitSet>(L"Nautical");
    ASSERT_NE(nautical, nullptr);
    log.Clear();
    EXPECT_EQ(nautical->SetName(L"Sea"), EditResult::Written);
    EXPECT_EQ(ChangeLines(), (Lines{L"[3] WARNING: Unable to update the Unit Set defaults for Quantity Type Mass, it "
                                    L"is part of the Class Store UnitStore"}));
    // The default is still found under the old name although no unit set has that name now:
    // defaults are looked up by their stored text, not through the unit set item.
    EXPECT_EQ(std::wstring(QuantityType(L"Mass").GetDefaultUOM(L"Nautical")), L"kg");
    EXPECT_TRUE(Holds(SavedBytes(Root()), "<UnitSet Name=\"Sea\" PrimaryGUID="));
}

// The views' attributes follow the rename of what their types name.
TEST_F(UnitsRename, RenamesReachClassAndCompositeViewAttributes)
{
    Load("Views.vxcl");
    log.Clear();
    CCSEnumeration* grade = store.FindItem<CCSEnumeration>(L"Grade");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->SetName(L"Quality"), EditResult::Written);
    EXPECT_EQ(QuantityType(L"Length").SetName(L"Len"), EditResult::Written);
    // Holds the lines of both renames in the order of the calls: three for Grade, then four for
    // Length. The quantity type lines use the same wording for class and view attributes; the
    // enumeration lines name the kind of view.
    EXPECT_EQ(ChangeLines(),
              (Lines{
                  L"[2] Correcting Enumeration Name of attribute Pipe::Coat",
                  L"[2] Correcting Enumeration Name of Class View attribute PipeSheet::Coat",
                  L"[2] Correcting Enumeration Name of Composite View attribute PipeComposite::Coat",
                  L"[2] Updating Quantity Type of attribute Pipe::Span",
                  L"[2] Updating Quantity Type of attribute PipeSheet::Size",
                  L"[2] Updating Quantity Type of attribute PipeComposite::Size",
                  L"[3] WARNING: Unable to correct the Base Quantity Type name for Quantity Type Len, it is part of "
                  L"the Class Store UnitStore",
              }));
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"quality"), grade);
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<Enumeration Name=\"Quality\""));
    // The search includes the element's tags, so it finds a leftover reference and not the word
    // Grade elsewhere in the file.
    EXPECT_EQ(root.find("<EnumName>Grade</EnumName>"), std::string::npos);
    EXPECT_EQ(root.find("<QuantityType>Length</QuantityType>"), std::string::npos);
    EXPECT_TRUE(Holds(SavedBytes(Library(L"Extra.vxci")), "<EnumName>Quality</EnumName>"));
}

// The order of the entries is part of what is checked. Classes come first in both lists, but the
// quantity type lists the composite view before the class view and the enumeration the other way
// round.
TEST_F(UnitsRename, UsagesListClassesThenViewsOfEachKind)
{
    Load("Views.vxcl");
    CUsageInfo quantityTypeUsages;
    QuantityType(L"Length").FindUsages(quantityTypeUsages);
    CUsageInfo enumerationUsages;
    store.FindItem<CCSEnumeration>(L"Grade")->FindUsages(enumerationUsages);
    // Takes the texts in the order of the usage list, without sorting, so the comparisons below
    // see the order FindUsages produced.
    const auto texts = [](const CUsageInfo& usages) {
        Lines lines;
        for (std::size_t i = 0; i < usages.GetCount(); ++i) lines.emplace_back(usages.GetAt(i).text);
        return lines;
    };
    EXPECT_EQ(texts(quantityTypeUsages),
              (Lines{L"The Quantity Type is used as the type of attribute Pipe::Span",
                     L"The Quantity Type is used as the type of attribute PipeComposite::Size",
                     L"The Quantity Type is used as the type of Class View attribute PipeSheet::Size"}));
    EXPECT_EQ(texts(enumerationUsages),
              (Lines{L"The Enumeration is used as the type of attribute Pipe::Coat",
                     L"The Enumeration is used as the type of Class View attribute PipeSheet::Coat",
                     L"The Enumeration is used as the type of Composite View attribute PipeComposite::Coat"}));
}

// An extension that gives an attribute its quantity type makes it a usage,
// as the rename corrects it.
TEST_F(UnitsRename, AnExtensionNamingTheQuantityTypeIsAUsage)
{
    Load("Compiled.vxcl");
    CUsageInfo usages;
    QuantityType(L"Length").FindUsages(usages);
    Lines texts;
    for (std::size_t i = 0; i < usages.GetCount(); ++i) texts.emplace_back(usages.GetAt(i).text);
    // Pipe::Size is listed for Length here and for Mass below: its definitions name both types,
    // and each counts as a usage. Renaming either type would have a reference to correct.
    EXPECT_EQ(texts, (Lines{L"The Quantity Type is used as the type of attribute Pipe::Size",
                            L"The Quantity Type is used as the type of attribute Pipe::Span"}));
    CUsageInfo massUsages;
    QuantityType(L"Mass").FindUsages(massUsages);
    // An assertion that ends the test, because reading entry 0 needs the list to hold one.
    ASSERT_EQ(massUsages.GetCount(), 1u);
    EXPECT_EQ(massUsages.GetAt(0).text, L"The Quantity Type is used as the type of attribute Pipe::Size");
}

} // namespace
