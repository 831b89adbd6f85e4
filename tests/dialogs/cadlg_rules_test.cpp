/*
 * Checks the rules behind the class attribute dialog without its widgets. A rules object is built
 * on an attribute, its fields are changed as the user would change them, and Commit reports
 * whether the edit was written, unchanged or refused. Choosing a type takes two calls: BeginSelect
 * names the chooser to run, and EndSelect takes its answer, or nullopt when it was cancelled.
 * Outcomes are read back from the attribute's definitions, the libraries' modified flags and the
 * warning log, for attributes that are writable, extend-only, read-only or role attributes.
 */
#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "dialogs/classattdlg/classattdlgrules.h"
#include "objectmodel/omattribute.h"
#include "platform/utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The attribute's getters can return null for a name that is not set, and building a wstring from
// null is undefined, so null is turned into empty text for the comparisons.
std::wstring CadlgText(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring();
}

// Whether any library of the store has been changed.
bool CadlgAnyLibraryModified(vxtest::FormFixture& fixture)
{
    // Goes through the libraries one by one, because an edit can land in an included library and
    // not in the root.
    for (const COMVXClassLibrary* library : fixture.Store().GetPrecedenceList()) {
        if (library->IsModified()) return true;
    }
    return false;
}

TEST(ClassAttDlgRules, OkWithoutChangesWritesNothing)
{
    vxtest::FormFixture fixture;
    // If a library failed to load, the checks below would say little, so the test stops here.
    ASSERT_TRUE(fixture.LoadedWhole());
    // Mixes the kinds of attribute that the later tests take one at a time: plain values, an
    // object, an enumeration, a Real, extend-only, read-only and role.
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes{
        {L"Pump", L"Tag"},      {L"Pump", L"Size"},    {L"Pump", L"Nozzle"},
        {L"Equipment", L"Weight"}, {L"Flange", L"Paint"}, {L"Casing", L"Material"},
        {L"Casing", L"Liner"},  {L"Seal", L"Seal Type"}, {L"Centrifugal Pump", L"Driver"},
    };
    // One fixture serves the whole list, so the checks after the loop cover the nine commits
    // together.
    for (const auto& [owner, name] : attributes) {
        CCSClassAttribute* attribute = fixture.Attribute(owner, name);
        ASSERT_NE(attribute, nullptr) << owner << L"." << name;
        ClassAttDlgRules rules(*attribute);
        EXPECT_EQ(rules.Commit(), EditResult::Unchanged) << name;
    }
    EXPECT_FALSE(CadlgAnyLibraryModified(fixture));
    EXPECT_FALSE(fixture.Document().IsModified());
    // Seal Type lives in a read-only file, so a needless write to it would leave a warning here.
    EXPECT_TRUE(fixture.log->Warnings().empty());
}

// Reads four attributes, one for each of Object, Real, Enumeration and String, since the type
// decides what the detail shows and which controls are on.
TEST(ClassAttDlgRules, OpeningShowsTheEffectiveValuesAndTheTypeDetail)
{
    vxtest::FormFixture fixture;
    ClassAttDlgRules nozzle(*fixture.Attribute(L"Pump", L"Nozzle"));
    EXPECT_EQ(nozzle.fields.dataType, AttributeTypeObject);
    EXPECT_EQ(nozzle.TypeDetail(), L"Nozzle");
    EXPECT_TRUE(nozzle.fields.multiple);
    EXPECT_TRUE(nozzle.fields.caseFixed);
    const ClassAttControls object = nozzle.Controls();
    EXPECT_TRUE(object.select);
    EXPECT_FALSE(object.defaultValue);
    // The field is true, yet its control is off: an Object attribute shows case fixed and clone
    // fixed but does not let them be changed.
    EXPECT_FALSE(object.caseFixed);
    EXPECT_FALSE(object.cloneFixed);

    ClassAttDlgRules weight(*fixture.Attribute(L"Equipment", L"Weight"));
    EXPECT_EQ(weight.fields.dataType, AttributeTypeReal);
    // For a Real the detail is the quantity type, where for an Object it is the class name and for
    // an enumeration the enumeration's name.
    EXPECT_EQ(weight.TypeDetail(), L"Mass");
    EXPECT_EQ(weight.QuantityType(), L"Mass");
    EXPECT_TRUE(weight.Controls().select);
    EXPECT_TRUE(weight.Controls().defaultValue);

    ClassAttDlgRules paint(*fixture.Attribute(L"Flange", L"Paint"));
    EXPECT_EQ(paint.fields.dataType, AttributeTypeEnumeration);
    EXPECT_EQ(paint.TypeDetail(), L"Colour");
    EXPECT_FALSE(paint.Controls().defaultValue);

    ClassAttDlgRules tag(*fixture.Attribute(L"Pump", L"Tag"));
    EXPECT_EQ(tag.fields.description, L"The plant tag.");
    EXPECT_FALSE(tag.fields.multiple);
    EXPECT_FALSE(tag.Controls().select);
    EXPECT_TRUE(tag.TypeDetail().empty());
}

// Select opens the quantity type chooser of a Real attribute whatever the
// flags: fully writable (Weight), defined in an include and extended in the
// root (Material, compiled), or locked (Seal Type); OK of a locked one writes
// nothing.
TEST(ClassAttDlgRules, RealAttributesOfferSelectWhateverTheFlags)
{
    vxtest::FormFixture fixture;
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes{
        {L"Equipment", L"Weight"}, {L"Casing", L"Material"}, {L"Seal", L"Seal Type"}};
    for (const auto& [owner, name] : attributes) {
        CCSClassAttribute& attribute = *fixture.Attribute(owner, name);
        // Set directly on the definition, not through a setter, so that no library is marked as
        // modified and the last check of this test still holds.
        attribute.GetPrimaryDefinition()->Type = AttributeTypeReal;
        ClassAttDlgRules rules(attribute);
        EXPECT_TRUE(rules.Controls().select) << vx::WideToUtf8(name);
        // Passing the type the attribute already has is the way the Select button goes; it must
        // name the chooser even though no type changes.
        EXPECT_EQ(rules.BeginSelect(AttributeTypeReal), ClassAttChooser::QuantityType) << vx::WideToUtf8(name);
        // The answer is kept in the rules object alone. Nothing in this loop is committed, so the
        // choice goes away with that object.
        rules.EndSelect(L"Length");
        EXPECT_EQ(rules.QuantityType(), L"Length") << vx::WideToUtf8(name);
    }
    // The loop has left this attribute's type as Real, which is why Select applies to it again.
    ClassAttDlgRules locked(*fixture.Attribute(L"Seal", L"Seal Type"));
    locked.BeginSelect(AttributeTypeReal);
    locked.EndSelect(L"Length");
    // The rules object holds Length by now, but Commit drops it because the attribute may not be
    // written.
    EXPECT_EQ(locked.Commit(), EditResult::Unchanged);
    EXPECT_EQ(fixture.Attribute(L"Seal", L"Seal Type")->GetQuantityTypeName(), nullptr);
    EXPECT_FALSE(CadlgAnyLibraryModified(fixture));
}

// One pick and what should follow from it: the chooser to run, its answer, what the dialog then
// shows, and what OK stores.
struct CadlgTypeCase {
    const wchar_t* owner;
    const wchar_t* name;
    AttributeType picked;
    ClassAttChooser chooser;
    // Passed to EndSelect; nullopt in the row without a chooser, where EndSelect is not called.
    std::optional<std::wstring> chosen;
    const wchar_t* detail;
    bool defaultValueEnabled;
    AttributeType written;
    // This and the two names below are what the attribute should hold after OK, with empty text
    // for a name that must not be set.
    const wchar_t* className;
    const wchar_t* enumName;
    const wchar_t* quantityType;
};

// Follows each row through the pick, the answer and OK. Flange.Paint starts as the enumeration
// Colour and must end as an Object of class Nozzle with no enumeration name left over.
TEST(ClassAttDlgRules, APickedTypeRunsItsChooserAndOkWritesTheTypeWithTheChoice)
{
    const std::vector<CadlgTypeCase> cases{
        {L"Pump", L"Tag", AttributeTypeEnumeration, ClassAttChooser::Enumeration, L"Colour", L"Colour", false,
         AttributeTypeEnumeration, L"", L"Colour", L""},
        {L"Pump", L"Size", AttributeTypeObject, ClassAttChooser::Class, L"Flange", L"Flange", false,
         AttributeTypeObject, L"Flange", L"", L""},
        {L"Equipment", L"Weight", AttributeTypeString, ClassAttChooser::None, std::nullopt, L"", true,
         AttributeTypeString, L"", L"", L""},
        {L"Pump", L"Tag", AttributeTypeReal, ClassAttChooser::QuantityType, L"Length", L"Length", true,
         AttributeTypeReal, L"", L"", L"Length"},
        {L"Flange", L"Paint", AttributeTypeObject, ClassAttChooser::Class, L"Nozzle", L"Nozzle", false,
         AttributeTypeObject, L"Nozzle", L"", L""},
    };
    for (const CadlgTypeCase& c : cases) {
        // A new fixture for each row, because a row commits its change and Pump.Tag appears twice,
        // each time starting as a String.
        vxtest::FormFixture fixture;
        CCSClassAttribute* attribute = fixture.Attribute(c.owner, c.name);
        ClassAttDlgRules rules(*attribute);
        ASSERT_EQ(rules.BeginSelect(c.picked), c.chooser) << c.name << L" " << c.picked;
        if (c.chooser != ClassAttChooser::None) {
            // Select is off between BeginSelect and EndSelect, so the button cannot start a second
            // chooser either.
            EXPECT_FALSE(rules.Controls().select);
            // A second pick while the chooser runs starts nothing.
            EXPECT_EQ(rules.BeginSelect(AttributeTypeEnumeration), ClassAttChooser::None);
            // Ends the pending choice; the detail checked next comes from this answer.
            rules.EndSelect(c.chosen);
        }
        EXPECT_EQ(rules.TypeDetail(), c.detail) << c.name;
        EXPECT_EQ(rules.Controls().defaultValue, c.defaultValueEnabled) << c.name;
        EXPECT_EQ(rules.Commit(), EditResult::Written) << c.name;

        EXPECT_EQ(attribute->GetDataType(), c.written) << c.name;
        EXPECT_EQ(CadlgText(attribute->GetClassName()), c.className) << c.name;
        EXPECT_EQ(CadlgText(attribute->GetEnumName()), c.enumName) << c.name;
        // Equipment.Weight, picked as String, must have lost its Mass here, because a quantity
        // type belongs to a Real.
        EXPECT_EQ(CadlgText(attribute->GetQuantityTypeName()), c.quantityType) << c.name;
        // Becoming an Object also stores both flags outright: case fixed true and clone fixed
        // false.
        if (c.written == AttributeTypeObject) {
            const COMAttribute* primary = attribute->GetPrimaryDefinition();
            EXPECT_EQ(primary->CaseFixed, TriStateTrue);
            EXPECT_EQ(primary->CloneFixed, TriStateFalse);
        }
        if (c.written == AttributeTypeReal) {
            OwnedStringArray recent;
            CVXClassStore::GetRecentTypeNames(recent);
            ASSERT_FALSE(recent.empty());
            // A quantity type that was just written goes to the front of the recent names. The
            // first entry is the one compared, as the list may hold others.
            EXPECT_EQ(recent[0].view(), c.quantityType);
        }
    }
}

// Cancelling must undo the pick completely, so that a following OK finds nothing to write.
TEST(ClassAttDlgRules, AChooserCancelledAfterATypeChangeRestoresTheType)
{
    struct Case {
        const wchar_t* owner;
        const wchar_t* name;
        AttributeType picked;
        AttributeType kept;
        const wchar_t* detail;
    };
    // Each row picks a type other than the present one; kept and detail are what must be back
    // afterwards. Weight, for example, is picked as Object and returns to Real with Mass.
    const std::vector<Case> cases{
        {L"Pump", L"Nozzle", AttributeTypeEnumeration, AttributeTypeObject, L"Nozzle"},
        {L"Equipment", L"Weight", AttributeTypeObject, AttributeTypeReal, L"Mass"},
        {L"Pump", L"Tag", AttributeTypeReal, AttributeTypeString, L""},
        {L"Flange", L"Paint", AttributeTypeReal, AttributeTypeEnumeration, L"Colour"},
    };
    // One fixture is enough for the rows, since a cancelled choice leaves the attribute as it was.
    vxtest::FormFixture fixture;
    for (const Case& c : cases) {
        CCSClassAttribute* attribute = fixture.Attribute(c.owner, c.name);
        // Copied before the pick, so that the names can be compared after Commit with what was
        // there at the start.
        const std::wstring className = CadlgText(attribute->GetClassName());
        const std::wstring enumName = CadlgText(attribute->GetEnumName());
        const std::wstring quantityType = CadlgText(attribute->GetQuantityTypeName());
        ClassAttDlgRules rules(*attribute);
        // Guards the table: a row whose type needed no chooser would have nothing to cancel.
        ASSERT_NE(rules.BeginSelect(c.picked), ClassAttChooser::None);
        rules.EndSelect(std::nullopt);
        EXPECT_EQ(rules.fields.dataType, c.kept) << c.name;
        EXPECT_EQ(rules.TypeDetail(), c.detail) << c.name;
        EXPECT_EQ(rules.Commit(), EditResult::Unchanged) << c.name;
        EXPECT_EQ(attribute->GetDataType(), c.kept) << c.name;
        EXPECT_EQ(CadlgText(attribute->GetClassName()), className) << c.name;
        EXPECT_EQ(CadlgText(attribute->GetEnumName()), enumName) << c.name;
        EXPECT_EQ(CadlgText(attribute->GetQuantityTypeName()), quantityType) << c.name;
    }
    // Cancelled on the type it had, the choice keeps what it showed.
    ClassAttDlgRules nozzle(*fixture.Attribute(L"Pump", L"Nozzle"));
    ASSERT_EQ(nozzle.BeginSelect(AttributeTypeObject), ClassAttChooser::Class);
    // The chooser starts on the class the attribute has now.
    EXPECT_EQ(nozzle.ChooserPreset(), L"Nozzle");
    nozzle.EndSelect(std::nullopt);
    EXPECT_EQ(nozzle.TypeDetail(), L"Nozzle");
    EXPECT_FALSE(fixture.Document().IsModified());
}

// Another own attribute's name is refused; an inherited one's makes an
// override.
TEST(ClassAttDlgRules, ANameAnotherAttributeOfTheClassHoldsIsRefused)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* size = fixture.Attribute(L"Pump", L"Size");
    struct Case {
        const wchar_t* entered;
        EditResult result;
        const wchar_t* name;
    };
    // The rows build on one another, as they act on the same attribute. SIZE must come before
    // Width: it counts as unchanged because it matches the attribute's own name apart from case,
    // which it would not after the renaming.
    const std::vector<Case> cases{
        {L"tag", EditResult::Refused, L"Size"},
        {L"NOZZLE", EditResult::Refused, L"Size"},
        {L"SIZE", EditResult::Unchanged, L"Size"},
        {L"Width", EditResult::Written, L"Width"},
        {L"weight", EditResult::Written, L"weight"},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so that it starts from the name the previous row left.
        ClassAttDlgRules rules(*size);
        rules.fields.name = c.entered;
        EXPECT_EQ(rules.Commit(), c.result) << c.entered;
        // After SIZE the name is still spelled Size, so a change of case alone is not stored.
        EXPECT_EQ(CadlgText(size->GetName()), c.name) << c.entered;
    }
}

// An unset type shows "String", which OK writes; a code the combo has no
// entry for shows none and is kept.
TEST(ClassAttDlgRules, TypesOutsideTheListShowAsTheComboCan)
{
    vxtest::FormFixture fixture;
    // An attribute made this way has no type yet, which the assertion below makes sure of.
    CCSClassAttribute* made = fixture.Class(L"Valve")->InsertAttribute(nullptr, false, L"Bore");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetDataType(), AttributeTypeNotSet);
    ClassAttDlgRules unset(*made);
    EXPECT_EQ(unset.fields.dataType, AttributeTypeString);
    // Written although no field was touched: the String shown differs from the unset type stored.
    EXPECT_EQ(unset.Commit(), EditResult::Written);
    EXPECT_EQ(made->GetDataType(), AttributeTypeString);

    // Put straight into the definition to get a code outside the list.
    made->GetPrimaryDefinition()->Type = static_cast<AttributeType>(12);
    ClassAttDlgRules unknown(*made);
    // Zero stands for no entry. Commit must take it as left alone and not store it, or OK would
    // wipe out the 12.
    EXPECT_EQ(unknown.fields.dataType, 0);
    EXPECT_FALSE(unknown.Controls().select);
    EXPECT_EQ(unknown.Commit(), EditResult::Unchanged);
    EXPECT_EQ(made->GetDataType(), 12);
}

TEST(ClassAttDlgRules, AnUpperCaseManyMultiplicityReadsAsManyAndStays)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    // Stores the upper case spelling and checks that it was taken, so that the dialog's reading of
    // it can be tried.
    ASSERT_EQ(tag->SetMultiplicity(L"N"), EditResult::Written);
    fixture.Document().GetClassStore().GetRootLibrary()->SetModified(false);

    ClassAttDlgRules rules(*tag);
    EXPECT_TRUE(rules.fields.multiple);
    // The field is just a yes or no, and N already means yes. Writing it back in another spelling
    // would change the library without any edit by the user.
    EXPECT_EQ(rules.Commit(), EditResult::Unchanged);
    EXPECT_EQ(tag->GetPrimaryDefinition()->Multiplicity.view(), L"N");
    EXPECT_FALSE(tag->IsSingleValued());

    // The same rules object is used again after its first Commit; turning multiple off is a real
    // change and is written.
    rules.fields.multiple = false;
    EXPECT_EQ(rules.Commit(), EditResult::Written);
    EXPECT_TRUE(tag->IsSingleValued());
}

// The attribute is defined in a compiled include, so its descriptive values go into an extension
// in the root library while its name and multiplicity stay fixed.
TEST(ClassAttDlgRules, AnExtendOnlyAttributeTakesDescriptiveEditsIntoTheRootExtension)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* material = fixture.Attribute(L"Casing", L"Material");
    COMVXClassLibrary* root = fixture.Library("Forms.vxcl");
    ClassAttDlgRules rules(*material);
    ASSERT_TRUE(rules.IsEditable());
    // The two questions differ here: editable means some values can be changed, fully writable
    // means the definition itself can.
    ASSERT_FALSE(rules.IsFullyWritable());
    const ClassAttControls controls = rules.Controls();
    EXPECT_FALSE(controls.name);
    EXPECT_FALSE(controls.type);
    EXPECT_FALSE(controls.multiplicity);
    // Select is off because of this attribute's type; the test above finds it on for the same
    // attribute once that type is Real.
    EXPECT_FALSE(controls.select);
    EXPECT_TRUE(controls.ok);
    for (const bool enabled : {controls.displayName, controls.description, controls.category, controls.disciplines,
                               controls.defaultValue, controls.caseFixed, controls.cloneFixed}) {
        EXPECT_TRUE(enabled);
    }

    // The name and the multiplicity are changed although their controls are off, to show that
    // Commit itself skips them and still writes the rest.
    rules.fields.name = L"Renamed";
    rules.fields.multiple = true;
    rules.fields.displayName = L"Shell material";
    rules.fields.description = L"Casing material, cast.";
    rules.fields.category = L"Materials";
    rules.fields.defaultValue = L"Steel";
    rules.fields.cloneFixed = true;
    rules.SetDisciplines({L"Mechanical", L"Piping"});
    EXPECT_EQ(rules.Commit(), EditResult::Written);

    // The two fixed values are unchanged, even though the same Commit reported Written.
    EXPECT_EQ(CadlgText(material->GetName()), L"Material");
    EXPECT_TRUE(material->IsSingleValued());
    // The definition that took the edits must exist by now and belong to the root library.
    COMAttribute* extension = material->GetExistingEditableDefinition();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(LibraryOf(*extension), root);
    EXPECT_EQ(extension->DisplayName.view(), L"Shell material");
    EXPECT_EQ(extension->Description.view(), L"Casing material, cast.");
    EXPECT_EQ(extension->CategoryName.view(), L"Materials");
    EXPECT_EQ(extension->DefaultValue.view(), L"Steel");
    EXPECT_EQ(extension->CloneFixed, TriStateTrue);
    // The original definition must not have picked up the new values, as it belongs to the
    // compiled file.
    const COMAttribute* primary = material->GetPrimaryDefinition();
    EXPECT_TRUE(primary->DisplayName.IsEmpty());
    EXPECT_TRUE(primary->DefaultValue.IsEmpty());
    OwnedStringArray disciplines;
    material->GetDisciplines(disciplines);
    ASSERT_EQ(disciplines.size(), 2u);
    EXPECT_EQ(disciplines[1].view(), L"Piping");
    // A category name new to the store is added to its list of names as part of the write.
    EXPECT_TRUE(fixture.Store().GetCategoryNames().Find(L"Materials").found);
    EXPECT_FALSE(fixture.Library("FormsCompiled.vxcs")->IsModified());

    // The saved text is checked as well, because a value held in memory might still not reach the
    // file.
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<DisplayName>Shell material</DisplayName>"), std::string::npos);
    EXPECT_NE(saved.find("<Description>Casing material, cast.</Description>"), std::string::npos);
}

// A role attribute shows its values like another one, but its fields are closed to editing.
TEST(ClassAttDlgRules, ARoleAttributeIsShownAndNothingIsWritten)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* driver = fixture.Attribute(L"Centrifugal Pump", L"Driver");
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(driver->IsRoleAttribute());
    ClassAttDlgRules rules(*driver);
    EXPECT_EQ(rules.fields.displayName, L"Driving motor");
    EXPECT_EQ(rules.fields.description, L"The motor that turns the pump.");
    EXPECT_EQ(rules.fields.category, L"Mechanical");
    EXPECT_EQ(rules.fields.dataType, AttributeTypeObject);
    EXPECT_EQ(rules.TypeDetail(), L"Motor");
    const ClassAttControls controls = rules.Controls();
    // OK stays on so that the dialog can be closed with it, while the eleven controls in the loop
    // are off.
    EXPECT_TRUE(controls.ok);
    for (const bool enabled : {controls.name, controls.type, controls.multiplicity, controls.select,
                               controls.displayName, controls.description, controls.category, controls.disciplines,
                               controls.defaultValue, controls.caseFixed, controls.cloneFixed}) {
        EXPECT_FALSE(enabled);
    }
    // The fields can be set from code whatever the controls say, so Commit has to hold the line by
    // itself.
    rules.fields.name = L"Motor";
    rules.fields.description = L"Changed";
    rules.fields.multiple = true;
    EXPECT_EQ(rules.Commit(), EditResult::Unchanged);
    EXPECT_EQ(CadlgText(driver->GetName()), L"Driver");
    EXPECT_FALSE(CadlgAnyLibraryModified(fixture));
}

TEST(ClassAttDlgRules, AnAttributeOfTheReadOnlyFileIsShownOnly)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* sealType = fixture.Attribute(L"Seal", L"Seal Type");
    ClassAttDlgRules rules(*sealType);
    EXPECT_FALSE(rules.IsEditable());
    EXPECT_FALSE(rules.IsFullyWritable());
    EXPECT_FALSE(rules.Controls().displayName);
    EXPECT_FALSE(rules.Controls().name);
    // Set in spite of its disabled control; the edit must be dropped without marking the library.
    rules.fields.displayName = L"Type of seal";
    EXPECT_EQ(rules.Commit(), EditResult::Unchanged);
    EXPECT_FALSE(fixture.Library("FormsLocked.vxci")->IsModified());
    // No write was attempted, so there is no read-only warning, unlike in the next test.
    EXPECT_TRUE(fixture.log->Warnings().empty());
}

// The file was writable when the dialog opened and is read-only by its OK:
// the write still happens, with the warning, and the save asks about it.
TEST(ClassAttDlgRules, AWriteIntoAFileMadeReadOnlyMeanwhileIsWarnedOf)
{
    namespace fs = std::filesystem;
    vxtest::FormFixture fixture;
    const fs::path locked = fixture.File("FormsLocked.vxci");
    const fs::perms readOnly = fs::status(locked).permissions();
    // Writable for just as long as it takes to build the rules object, which must find the
    // attribute fully writable for this case to arise.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    CCSClassAttribute* sealType = fixture.Attribute(L"Seal", L"Seal Type");
    ClassAttDlgRules rules(*sealType);
    ASSERT_TRUE(rules.IsFullyWritable());
    fs::permissions(locked, readOnly, fs::perm_options::replace);

    // Multiplicity is kept in the attribute's own definition, in the locked file. It is still
    // written there, whereas the dialog test sees a display name refused in the same situation.
    rules.fields.multiple = true;
    EXPECT_EQ(rules.Commit(), EditResult::Written);
    COMVXClassLibrary* library = fixture.Library("FormsLocked.vxci");
    // Exactly one warning, and it is the one for this library.
    EXPECT_THAT(fixture.log->Warnings(), ElementsAre(vxtest::FormLog::ReadOnlyWarning(*library)));
    EXPECT_TRUE(library->IsModified());
    EXPECT_TRUE(fixture.Document().IsModified());
    EXPECT_FALSE(sealType->IsSingleValued());
}

// Commits the lists twice: first with new values, then with a list that differs in letter case
// alone.
TEST(ClassAttDlgRules, DisciplinesAndCustomPropertiesAreWrittenOnlyWhenChanged)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* liner = fixture.Attribute(L"Casing", L"Liner");
    ClassAttDlgRules rules(*liner);
    // Held in the rules object until Commit, as are the custom properties below.
    rules.SetDisciplines({L"Piping"});
    StringPairMap properties;
    properties.SetAt(L"Rating", L"High");
    rules.SetCustomProperties(properties);
    ASSERT_EQ(rules.Commit(), EditResult::Written);

    StringPairMap written;
    liner->GetCustomProperties(written);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].value.view(), L"High");
    // Clears the mark left by the first Commit, so that the last check sees the effect of the
    // second one alone.
    fixture.Library("Forms.vxcl")->SetModified(false);
    ClassAttDlgRules again(*liner);
    // A rules object built after the write starts from the stored list, which gives the comparison
    // below its base.
    ASSERT_THAT(again.Disciplines(), ElementsAre(L"Piping"));
    again.SetDisciplines({L"PIPING"});
    // PIPING equals the stored Piping when case is ignored, so nothing is written and the library
    // stays unmarked.
    EXPECT_EQ(again.Commit(), EditResult::Unchanged);
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

} // namespace
