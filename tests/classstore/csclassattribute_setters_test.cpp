/*
 * Tests the setters of an ordinary class attribute: which definition receives an edit, what counts
 * as a change, and which other values are altered along with it. The fixture offers one attribute
 * with its primary in an editable library and one with its primary in a compiled store. Depending
 * on the setter, an edit goes to the primary, to the definition whose value shows, or to an
 * extension made for it in an editable library. The tests follow this through the definitions, the
 * modified flags of the libraries and the captured output.
 */
#include "classstore/csclassattribute_testsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using vxtest::AttributeStore;
using vxtest::NameList;
using vxtest::Text;
using vxtest::Texts;

// Pump's attribute Flow, a Real with a quantity type. Its primary lies in Piping
// or, for the attributes of Valve, in the compiled Base; both classes have an
// extension in the root library that names no attribute of its own.
class AttributeEdits : public ::testing::Test {
protected:
    AttributeEdits() : capture(LogSeverity::Detail)
    {
        COMClass& pipingPump = AttributeStore::ClassDefinition(*s.piping, L"Pump", 1);
        COMAttribute& flowPrimary = AttributeStore::Attribute(pipingPump, L"Flow", 11);
        flowPrimary.Type = AttributeTypeReal;
        flowPrimary.QuantityType.Assign(L"VolumeFlow");
        // A Real has no use for an enumeration name. It is planted so that a later type change can
        // be seen to clear it.
        flowPrimary.EnumName.Assign(L"Stale");
        flowPrimary.Multiplicity.Assign(L"1");
        COMClass& rootPump = AttributeStore::ClassDefinition(s.Root(), L"Pump", 1, false);
        pump = &s.Combine({&pipingPump, &rootPump});
        flow = pump->GetOwnAttributes().front().get();

        COMClass& baseValve = AttributeStore::ClassDefinition(*s.base, L"Valve", 2);
        COMAttribute& sizePrimary = AttributeStore::Attribute(baseValve, L"Size", 21);
        sizePrimary.Type = AttributeTypeString;
        // Valve is combined from its Base definition alone, so it has no root extension until an
        // edit or a test creates one.
        valve = &s.Combine({&baseValve});
        size = valve->GetOwnAttributes().front().get();
    }

    COMAttribute& FlowPrimary() const { return *flow->GetPrimaryDefinition(); }
    COMAttribute& SizePrimary() const { return *size->GetPrimaryDefinition(); }
    // Builds the expected line from the same format constant as the code, so rewording the warning
    // does not break the tests.
    std::wstring ReadOnlyWarning(const COMVXClassLibrary& library) const
    {
        return vx::Format(ReadOnlyLibraryWarning, library.Name, library.GetPath());
    }

    vxtest::ScopedModuleCapture capture;
    AttributeStore s;
    CCSClass* pump = nullptr;
    CCSClassAttribute* flow = nullptr;
    CCSClass* valve = nullptr;
    CCSClassAttribute* size = nullptr;
};

TEST_F(AttributeEdits, AnAttributeOnlyInACompiledStoreGetsAnExtensionInTheRootLibrary)
{
    // Base cannot take this edit, so it needs two new definitions in the root library: an
    // extension of the class Valve and, inside it, one of the attribute Size.
    EXPECT_EQ(size->SetQuantityType(L"Length"), EditResult::Written);
    ASSERT_EQ(size->GetDefinitions().size(), 2u);
    COMAttribute& extension = *size->GetDefinitions().back();
    // Pump's extension from the fixture plus the new one for Valve.
    ASSERT_EQ(s.Root().Classes.size(), 2u);
    COMClass& rootValve = *s.Root().Classes.back();
    EXPECT_EQ(rootValve.Name.view(), L"Valve");
    EXPECT_EQ(rootValve.ReferenceGUID, vxtest::TestGuid(2));
    ASSERT_EQ(rootValve.Attributes.size(), 1u);
    EXPECT_EQ(rootValve.Attributes.front().get(), &extension);
    EXPECT_EQ(extension.Name.view(), L"Size");
    EXPECT_EQ(extension.ReferenceGUID, vxtest::TestGuid(21));
    // An extension is tied to its primary by ReferenceGUID and has no primary GUID of its own.
    EXPECT_TRUE(extension.PrimaryGUID.IsNull());
    // The extension takes the type in memory; the primary keeps its own.
    EXPECT_EQ(extension.Type, AttributeTypeReal);
    EXPECT_EQ(extension.QuantityType.view(), L"Length");
    EXPECT_EQ(SizePrimary().Type, AttributeTypeString);
    // The type still comes from the primary, while the quantity type comes from the extension.
    EXPECT_EQ(size->GetDataType(), AttributeTypeString);
    EXPECT_EQ(Text(size->GetQuantityTypeName()), L"Length");
    EXPECT_TRUE(s.Root().IsModified());
    EXPECT_FALSE(s.base->IsModified());
    EXPECT_TRUE(capture.pane.lines.empty());

    // The next edit finds that extension.
    EXPECT_EQ(size->SetDisplayName(L"Nominal size"), EditResult::Written);
    EXPECT_EQ(size->GetDefinitions().size(), 2u);
    EXPECT_EQ(extension.DisplayName.view(), L"Nominal size");
}

TEST_F(AttributeEdits, AnExistingClassExtensionTakesTheNewAttributeExtension)
{
    // Creates the class extension in advance. With no library named, it goes to the root library.
    COMClass* rootValve = valve->GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(rootValve, nullptr);
    EXPECT_EQ(size->SetDisplayName(L"Bore"), EditResult::Written);
    // The count is still two, so the edit reused the existing class extension and added just the
    // attribute to it.
    EXPECT_EQ(s.Root().Classes.size(), 2u);
    ASSERT_EQ(rootValve->Attributes.size(), 1u);
    EXPECT_EQ(rootValve->Attributes.front().get(), size->GetDefinitions().back());
    EXPECT_EQ(rootValve->Attributes.front()->DisplayName.view(), L"Bore");
}

TEST_F(AttributeEdits, AGivenLibraryTakesTheClassAndAttributeExtensions)
{
    COMAttribute* extension = size->GetEditableDefinition(true, s.piping, false);
    ASSERT_NE(extension, nullptr);
    ASSERT_EQ(s.piping->Classes.size(), 2u);
    EXPECT_EQ(s.piping->Classes.back()->Name.view(), L"Valve");
    EXPECT_EQ(extension->Owner, s.piping->Classes.back().get());
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_FALSE(s.Root().IsModified());
    // With no library named, the definition already made in Piping is found again, and no second
    // one appears in the root library.
    EXPECT_EQ(size->GetEditableDefinition(true, nullptr, false), extension);
    // A library that may not be edited takes nothing.
    COMClass& gate = AttributeStore::ClassDefinition(*s.base, L"Gate", 3);
    AttributeStore::Attribute(gate, L"Width", 31);
    CCSClassAttribute& width = *s.Combine({&gate}).GetOwnAttributes().front();
    // Base is compiled. Naming it explicitly does not get round that: the result is null and
    // nothing is created.
    EXPECT_EQ(width.GetEditableDefinition(true, s.base, false), nullptr);
    EXPECT_EQ(width.GetDefinitions().size(), 1u);
    EXPECT_FALSE(s.base->IsModified());
}

TEST_F(AttributeEdits, AReadOnlyCandidateTakesNoEditAndMakesNoExtension)
{
    // The same attribute accepts an edit while Piping is writable, so the refusal below is due to
    // the read-only file alone.
    EXPECT_EQ(flow->SetQuantityType(L"Mass"), EditResult::Written);
    EXPECT_EQ(FlowPrimary().QuantityType.view(), L"Mass");
    s.piping->SetModified(false);
    s.libraries.MakeReadOnly(*s.piping);
    // The primary in Piping is the candidate for this edit. Being read-only it refuses, and the
    // edit does not move to the root library although that one is writable.
    EXPECT_EQ(flow->SetDisplayName(L"Flow rate"), EditResult::Refused);
    EXPECT_EQ(flow->GetDefinitions().size(), 1u);
    EXPECT_TRUE(s.Root().Classes.front()->Attributes.empty());
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_FALSE(s.piping->IsModified());
    EXPECT_TRUE(capture.pane.lines.empty());
}

TEST_F(AttributeEdits, NothingIsWrittenWhenEveryEditableFileIsReadOnly)
{
    // Both libraries are locked, so neither the primary nor a new extension could take the edits
    // below.
    s.libraries.MakeReadOnly(*s.piping);
    s.libraries.MakeReadOnly(s.Root());
    EXPECT_EQ(flow->SetDisplayName(L"Flow rate"), EditResult::Refused);
    EXPECT_EQ(flow->SetQuantityType(L"Mass"), EditResult::Refused);
    EXPECT_EQ(flow->SetDisciplines(NameList({L"Process"})), EditResult::Refused);
    EXPECT_EQ(flow->SetLocalDescription(L"Rate"), EditResult::Refused);
    EXPECT_EQ(flow->GetDefinitions().size(), 1u);
    EXPECT_EQ(FlowPrimary().QuantityType.view(), L"VolumeFlow");
    EXPECT_FALSE(s.piping->IsModified());
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AttributeEdits, APrimaryInAReadOnlyFileIsStillWrittenWithAWarning)
{
    s.libraries.MakeReadOnly(*s.piping);
    // Multiplicity belongs to the primary, so it is written there even when the file is read-only.
    // The user is warned, in contrast to the display name and quantity type, which are refused.
    EXPECT_EQ(flow->SetMultiplicity(L"N"), EditResult::Written);
    EXPECT_EQ(FlowPrimary().Multiplicity.view(), L"N");
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_EQ(capture.pane.Texts(), std::vector<std::wstring>{ReadOnlyWarning(*s.piping)});
    EXPECT_TRUE(capture.pane.lines.front().bringToFront);
    // Every further change warns again; the flag stays set.
    EXPECT_EQ(flow->SetEnumName(L"Colour"), EditResult::Written);
    // One SetEnumName call takes the count from one line to three. Warnings therefore follow the
    // separate changes to the primary, not the number of setter calls.
    EXPECT_EQ(capture.pane.lines.size(), 3u);
    EXPECT_TRUE(s.piping->IsModified());
}

TEST_F(AttributeEdits, MultiplicityIsComparedWithoutRegardToCaseAndDefaultsToOne)
{
    // The rows build on one another because they edit the same attribute. It starts at 1, which
    // empty and null also mean, so the first three change nothing. Then n is written, N matches it
    // and leaves the lower-case spelling, and null writes 1 again. Reordering the rows changes the
    // expected results.
    const struct {
        const wchar_t* text;
        EditResult result;
        const wchar_t* stored;
    } cases[] = {
        {L"1", EditResult::Unchanged, L"1"}, {L"", EditResult::Unchanged, L"1"}, {nullptr, EditResult::Unchanged, L"1"},
        {L"n", EditResult::Written, L"n"},   {L"N", EditResult::Unchanged, L"n"}, {nullptr, EditResult::Written, L"1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flow->SetMultiplicity(c.text), c.result) << Text(c.text);
        EXPECT_EQ(FlowPrimary().Multiplicity.view(), c.stored) << Text(c.text);
    }
    // Only the two writes touched the library.
    EXPECT_TRUE(s.piping->IsModified());
}

TEST_F(AttributeEdits, SettingTheMultiplicityItHoldsMarksNothing)
{
    // The test above ends with a modified library, so it cannot show that an equal value leaves
    // the flag alone. This one can.
    EXPECT_EQ(flow->SetMultiplicity(L"1"), EditResult::Unchanged);
    EXPECT_FALSE(s.piping->IsModified());
}

TEST_F(AttributeEdits, AClassNameMakesTheAttributeAnObject)
{
    EXPECT_EQ(flow->SetClassName(L"Motor"), EditResult::Written);
    const COMAttribute& primary = FlowPrimary();
    EXPECT_EQ(primary.Type, AttributeTypeObject);
    // The quantity type and the planted enumeration name are both gone, as an Object uses neither.
    EXPECT_TRUE(primary.QuantityType.IsNull());
    EXPECT_TRUE(primary.EnumName.IsNull());
    EXPECT_EQ(primary.CaseFixed, TriStateTrue);
    EXPECT_EQ(primary.CloneFixed, TriStateFalse);
    EXPECT_EQ(primary.ClassName.view(), L"Motor");
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_EQ(flow->GetDefinitions().size(), 1u);

    EXPECT_EQ(flow->SetClassName(L"MOTOR"), EditResult::Unchanged);
    // An empty name clears the reference and leaves the type.
    EXPECT_EQ(flow->SetClassName(L""), EditResult::Written);
    EXPECT_TRUE(FlowPrimary().ClassName.IsNull());
    EXPECT_EQ(FlowPrimary().Type, AttributeTypeObject);
    // Null means the same as empty, and the name was already cleared by the call before.
    EXPECT_EQ(flow->SetClassName(nullptr), EditResult::Unchanged);
}

TEST_F(AttributeEdits, AnEnumerationNameMakesTheAttributeAnEnumeration)
{
    // Assigned directly to the definition, so the type stays Real and the setter has a leftover
    // class name to clear.
    FlowPrimary().ClassName.Assign(L"Motor");
    EXPECT_EQ(flow->SetEnumName(L"Colour"), EditResult::Written);
    EXPECT_EQ(FlowPrimary().Type, AttributeTypeEnumeration);
    EXPECT_EQ(FlowPrimary().EnumName.view(), L"Colour");
    EXPECT_TRUE(FlowPrimary().ClassName.IsNull());
    EXPECT_TRUE(FlowPrimary().QuantityType.IsNull());
    // The primary takes it even in a compiled class store.
    EXPECT_EQ(size->SetEnumName(L"Sizes"), EditResult::Written);
    EXPECT_EQ(SizePrimary().EnumName.view(), L"Sizes");
    // No extension was made, unlike SetQuantityType on this same attribute: an enumeration name
    // changes the type, and the type is kept in the primary.
    EXPECT_EQ(size->GetDefinitions().size(), 1u);
    EXPECT_TRUE(s.base->IsModified());
}

TEST_F(AttributeEdits, ATypeChangeClearsTheReferencesTheNewTypeDoesNotUse)
{
    // Every row starts with all three names filled. From Object to Real, the class and enumeration
    // names go and the quantity type stays. The first row keeps all three, including those a Real
    // does not use, because an equal type returns before anything is cleared.
    const struct {
        const char* label;
        AttributeType from;
        AttributeType to;
        EditResult result;
        bool keepsClass;
        bool keepsEnumeration;
        bool keepsQuantityType;
    } cases[] = {
        {"same type", AttributeTypeReal, AttributeTypeReal, EditResult::Unchanged, true, true, true},
        {"object to real", AttributeTypeObject, AttributeTypeReal, EditResult::Written, false, false, true},
        {"real to enumeration", AttributeTypeReal, AttributeTypeEnumeration, EditResult::Written, false, true, false},
        {"string to object", AttributeTypeString, AttributeTypeObject, EditResult::Written, true, false, false},
    };
    for (const auto& c : cases) {
        // A fresh store for each row, so the modified flag checked at the end belongs to that row
        // alone.
        AttributeStore local;
        COMClass& definition = AttributeStore::ClassDefinition(local.Root(), L"Pump", 1);
        COMAttribute& primary = AttributeStore::Attribute(definition, L"Flow", 11);
        primary.Type = c.from;
        primary.ClassName.Assign(L"Motor");
        primary.EnumName.Assign(L"Colour");
        primary.QuantityType.Assign(L"Length");
        CCSClassAttribute& attribute = *local.Combine({&definition}).GetOwnAttributes().front();
        EXPECT_EQ(attribute.SetDataType(c.to, &primary), c.result) << c.label;
        EXPECT_EQ(primary.Type, c.to) << c.label;
        EXPECT_EQ(!primary.ClassName.IsNull(), c.keepsClass) << c.label;
        EXPECT_EQ(!primary.EnumName.IsNull(), c.keepsEnumeration) << c.label;
        EXPECT_EQ(!primary.QuantityType.IsNull(), c.keepsQuantityType) << c.label;
        EXPECT_EQ(local.Root().IsModified(), c.result == EditResult::Written) << c.label;
    }
    // The definition to change has to be passed in; with null there is nothing to write to.
    EXPECT_EQ(flow->SetDataType(AttributeTypeString, nullptr), EditResult::Refused);
}

TEST_F(AttributeEdits, TheQuantityTypeIsWrittenWhereItShows)
{
    // A root extension of Flow, tied to the primary by its GUID 11. It has to be added with
    // AddDefinition because the classes were combined before it existed.
    COMAttribute& extension = vxtest::Named(s.Root().Classes.front()->AddAttribute(), L"Flow", {}, vxtest::TestGuid(11));
    extension.QuantityType.Assign(L"Mass");
    flow->AddDefinition(extension);
    EXPECT_EQ(Text(flow->GetQuantityTypeName()), L"Mass");
    // Compared with the value that shows, Mass from the root library, and not with VolumeFlow in
    // the primary.
    EXPECT_EQ(flow->SetQuantityType(L"mass"), EditResult::Unchanged);
    EXPECT_FALSE(s.Root().IsModified());
    // The root's value comes after Piping's editable definition: it takes the edit.
    EXPECT_EQ(flow->SetQuantityType(L"Length"), EditResult::Written);
    EXPECT_EQ(extension.QuantityType.view(), L"Length");
    EXPECT_EQ(FlowPrimary().QuantityType.view(), L"VolumeFlow");
    EXPECT_EQ(Text(flow->GetQuantityTypeName()), L"Length");
    EXPECT_TRUE(s.Root().IsModified());
    EXPECT_FALSE(s.piping->IsModified());
    // Clearing empties the value that shows, and Piping's shows again.
    EXPECT_EQ(flow->SetQuantityType(L""), EditResult::Written);
    EXPECT_TRUE(extension.QuantityType.IsNull());
    EXPECT_EQ(Text(flow->GetQuantityTypeName()), L"VolumeFlow");
    // The same call again now empties Piping's value, because that is the one showing. Two
    // definitions thus need two clears before the getter returns null.
    EXPECT_EQ(flow->SetQuantityType(L""), EditResult::Written);
    EXPECT_TRUE(FlowPrimary().QuantityType.IsNull());
    EXPECT_EQ(FlowPrimary().Type, AttributeTypeReal);
    EXPECT_EQ(flow->GetQuantityTypeName(), nullptr);
}

TEST_F(AttributeEdits, TheDisplayNameIsWrittenUntrimmedAndWithoutComparing)
{
    EXPECT_EQ(flow->SetDisplayName(L"  Flow\r\n"), EditResult::Written);
    EXPECT_EQ(FlowPrimary().DisplayName.view(), L"  Flow\r\n");
    s.piping->SetModified(false);
    // Equal text is written again and marks the library, so callers that want to avoid this must
    // compare first.
    EXPECT_EQ(flow->SetDisplayName(L"  Flow\r\n"), EditResult::Written);
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_EQ(flow->SetDisplayName(nullptr), EditResult::Written);
    EXPECT_TRUE(FlowPrimary().DisplayName.IsNull());
}

TEST_F(AttributeEdits, TheLocalDescriptionIsTrimmedAndComparedWithRegardToCase)
{
    EXPECT_EQ(flow->SetLocalDescription(L"  Flow rate\r\n"), EditResult::Written);
    EXPECT_EQ(FlowPrimary().Description.view(), L"Flow rate");
    // The trailing blank is trimmed before the comparison, so this equals the stored text.
    EXPECT_EQ(flow->SetLocalDescription(L"Flow rate "), EditResult::Unchanged);
    // SetDescription tells upper from lower case here, whereas the description of a role attribute
    // is compared without regard to case.
    EXPECT_EQ(flow->SetDescription(L"flow RATE"), EditResult::Written);
    EXPECT_EQ(FlowPrimary().Description.view(), L"flow RATE");
}

TEST_F(AttributeEdits, DisciplinesAreComparedInOrderWithoutRegardToCase)
{
    EXPECT_EQ(flow->SetDisciplines(NameList({L"Process", L"Electrical"})), EditResult::Written);
    OwnedStringArray stored;
    flow->GetDisciplines(stored);
    // The names are read back as Electrical, Process although they were given the other way round.
    // This is the order a new list has to match.
    EXPECT_EQ(Texts(stored), (std::vector<std::wstring>{L"Electrical", L"Process"}));
    s.piping->SetModified(false);
    EXPECT_EQ(flow->SetDisciplines(NameList({L"ELECTRICAL", L"process"})), EditResult::Unchanged);
    EXPECT_FALSE(s.piping->IsModified());
    // The very list that was set first counts as a change, since it differs in order from what
    // GetDisciplines returns.
    EXPECT_EQ(flow->SetDisciplines(NameList({L"Process", L"Electrical"})), EditResult::Written);
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_EQ(flow->SetDisciplines(NameList({})), EditResult::Written);
    // The array still holds two names from the earlier call, so ending up empty shows that
    // GetDisciplines replaces its contents.
    flow->GetDisciplines(stored);
    EXPECT_TRUE(stored.empty());
}

TEST_F(AttributeEdits, ARenameNeedsEveryDefinitionWritable)
{
    // The only definition lies in Base. A rename makes no extension to get round this, as the name
    // must change in every definition.
    EXPECT_EQ(size->SetName(L"Bore"), EditResult::Refused);
    // The empty brackets are where the path of the library goes; Base has none in this fixture.
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The name of Size cannot be changed: the library '" +
                                                    std::wstring(s.base->Name.view()) + L"' () cannot be edited");
    EXPECT_EQ(Text(size->GetName()), L"Size");
    EXPECT_EQ(SizePrimary().Name.view(), L"Size");

    COMAttribute& extension = pump->GetDefinitions().back()->AddAttribute();
    vxtest::Named(extension, L"Flow", {}, vxtest::TestGuid(11));
    // Now Flow has definitions in Piping and in the root library, both writable, and the rename
    // has to reach both of them.
    flow->AddDefinition(extension);
    EXPECT_EQ(flow->SetName(L"Rate"), EditResult::Written);
    EXPECT_EQ(Text(flow->GetName()), L"Rate");
    EXPECT_EQ(FlowPrimary().Name.view(), L"Rate");
    EXPECT_EQ(extension.Name.view(), L"Rate");
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_TRUE(s.Root().IsModified());
    EXPECT_EQ(flow->SetName(L"Rate"), EditResult::Unchanged);
    // Names are compared with regard to case, so a change of spelling alone is still written.
    EXPECT_EQ(flow->SetName(L"rate"), EditResult::Written);
}

TEST_F(AttributeEdits, CustomPropertiesAndCategoryFollowTheCommonRules)
{
    // Size exists only in Base, so this edit creates the extension, which is then the last of its
    // definitions.
    EXPECT_EQ(size->SetCustomProperties(vxtest::Pairs({{L"Unit", L"mm"}})), EditResult::Written);
    EXPECT_EQ(vxtest::AsMap(size->GetDefinitions().back()->CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"Unit", L"mm"}}));
    // The blank in front and the line break are trimmed before the name is stored.
    EXPECT_EQ(size->SetCategoryName(L" Geometry\n"), EditResult::Written);
    EXPECT_EQ(Text(size->GetCategoryName()), L"Geometry");
    // Setting a category also enters it in the store's own list of names, where it is found
    // without regard to case.
    EXPECT_TRUE(s.store.GetCategoryNames().Find(L"geometry").found);
}

} // namespace
