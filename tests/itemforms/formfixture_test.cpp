/*
 * Pins down the library set that FormFixture copies and the behaviour of the fixture around it.
 * Each test builds a fixture of its own, so edits and saves touch a private copy of the files. The
 * first tests check that the set loads cleanly and holds the expected items, attributes, routes
 * and bindings; later ones cover which libraries can be edited, then hints, saving and column
 * layouts. The small helpers turn store objects into lists of names, so a mismatch shows the whole
 * list.
 */
#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "globalinclude/reportinfo.h"
#include "objectmodel/omenumeration.h"
#include "platform/utf8.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/route.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order GetAllAttributes() gives, which the tests compare as well as the names.
std::vector<std::wstring> FixtureAttributeNames(const CCSClass& item)
{
    std::vector<CCSClassAttribute*> all;
    item.GetAllAttributes(all);
    std::vector<std::wstring> names;
    for (const CCSClassAttribute* attribute : all) names.emplace_back(attribute->GetName());
    return names;
}

// Lists the effective options, that is, after the enumeration's definitions have been merged.
std::vector<std::wstring> FixtureOptionNames(const CCSEnumeration& enumeration)
{
    std::vector<COMOption*> options;
    enumeration.GetOptions(options);
    std::vector<std::wstring> names;
    for (const COMOption* option : options) names.emplace_back(option->Name.view());
    return names;
}

// Keeps the red lines and drops the rest, so ordinary progress lines of a load do not count as
// warnings. Unlike FormLog::Warnings() it does not ask whether the line brought the log tab
// forward.
std::vector<std::wstring> FixtureLineTexts(const std::vector<vxtest::FormLog::Line>& lines)
{
    std::vector<std::wstring> texts;
    for (const vxtest::FormLog::Line& line : lines) {
        if (line.colour == kRgbRed) texts.push_back(line.text);
    }
    return texts;
}

TEST(FormFixture, EachRootLoadsWholeWithoutWarnings)
{
    for (const char* root : {"Forms.vxcl", "FormsClosed.vxcl"}) {
        vxtest::FormFixture fixture(root);
        EXPECT_TRUE(fixture.LoadedWhole()) << root;
        // The load's lines have to be read from loadLog; log is created after the load and would
        // be empty even if there had been warnings.
        EXPECT_THAT(FixtureLineTexts(fixture.loadLog), IsEmpty()) << root;
        EXPECT_THAT(fixture.errors.shown, IsEmpty()) << root;
        EXPECT_THAT(fixture.prompt.Texts(), IsEmpty()) << root;
        EXPECT_FALSE(fixture.Document().IsModified()) << root;
    }
}

TEST(FormFixture, TheLibraryCheckFindsNothing)
{
    for (const char* root : {"Forms.vxcl", "FormsClosed.vxcl"}) {
        vxtest::FormFixture fixture(root);
        CReportInfo findings;
        fixture.Store().RunCheck(findings, true, nullptr, true);
        std::vector<std::wstring> lines;
        for (const CReportEntry& entry : findings.GetEntries()) lines.emplace_back(entry.message);
        // The summary must be the sole entry. A finding would add a line of its own as well as
        // change the counts, so the failure shows what was found.
        EXPECT_THAT(lines, ElementsAre(L"0 errors found. 0 warnings")) << root;
    }
}

// Other tests dereference these items without a null check, so a renamed or dropped item is best
// recognised here. The lookups use EXPECT, which lets one run list all that are absent.
TEST(FormFixture, NamedItemsExist)
{
    vxtest::FormFixture fixture;
    for (const wchar_t* name : {L"Equipment", L"Pump", L"Centrifugal Pump", L"Nozzle", L"Flange", L"Node", L"Motor",
                                L"Valve", L"Casing", L"Seal"}) {
        EXPECT_NE(fixture.Class(name), nullptr) << vx::WideToUtf8(name);
    }
    for (const wchar_t* name : {L"Mass", L"Length", L"Thickness", L"Diameter"}) {
        EXPECT_NE(fixture.QuantityType(name), nullptr) << vx::WideToUtf8(name);
    }
    for (const wchar_t* name : {L"PumpView", L"PumpView Seal", L"NozzleView", L"NozzleView Flange", L"V"}) {
        EXPECT_NE(fixture.ClassView(name), nullptr) << vx::WideToUtf8(name);
    }
    for (const wchar_t* name : {L"PumpCV", L"ValveCV", L"SealCV"}) {
        EXPECT_NE(fixture.CompositeView(name), nullptr) << vx::WideToUtf8(name);
    }
    for (const wchar_t* name : {L"B1", L"PumpView Valve", L"V Pump"}) {
        EXPECT_NE(fixture.Binding(name), nullptr) << vx::WideToUtf8(name);
    }
    EXPECT_NE(fixture.Association(L"PumpMotor"), nullptr);
    EXPECT_NE(fixture.Enumeration(L"Colour"), nullptr);
    EXPECT_NE(fixture.Enumeration(L"Finish"), nullptr);
    // Same pointer, not just two hits: the store finds names without regard to case.
    EXPECT_EQ(fixture.Class(L"PUMP"), fixture.Class(L"Pump"));
    EXPECT_NE(fixture.ClassViewAttribute(L"PumpView", L"Seal"), nullptr);
    EXPECT_NE(fixture.CompositeViewAttribute(L"PumpCV", L"Paint"), nullptr);
    // ASSERT, because the next line dereferences the option.
    ASSERT_NE(fixture.Option(L"Colour", L"Blue"), nullptr);
    EXPECT_EQ(fixture.Option(L"Colour", L"Blue")->Status, OptionStatusDisabled);
    EXPECT_EQ(fixture.Option(L"Colour", L"Green")->IntegerValue, 10);
}

TEST(FormFixture, AClassListsItsAttributesThenItsRoleThenInheritedOnes)
{
    vxtest::FormFixture fixture;
    EXPECT_THAT(FixtureAttributeNames(*fixture.Class(L"Pump")), ElementsAre(L"Tag", L"Size", L"Nozzle", L"Weight"));
    // Own attribute first (Impeller), then the role (Driver), then Pump's four in the order Pump
    // itself lists them.
    EXPECT_THAT(FixtureAttributeNames(*fixture.Class(L"Centrifugal Pump")),
                ElementsAre(L"Impeller", L"Driver", L"Tag", L"Size", L"Nozzle", L"Weight"));
    EXPECT_THAT(FixtureAttributeNames(*fixture.Class(L"Motor")), ElementsAre(L"Speed", L"Driven Pump"));
    EXPECT_THAT(FixtureAttributeNames(*fixture.Class(L"Node")), ElementsAre(L"Parent", L"Tag"));
}

TEST(FormFixture, CentrifugalPumpsRoleComesFromPumpMotor)
{
    vxtest::FormFixture fixture;
    // A role is found by name like an ordinary attribute, although it comes from an association.
    const CCSClassAttribute& driver = *fixture.Attribute(L"Centrifugal Pump", L"Driver");
    ASSERT_TRUE(driver.IsRoleAttribute());
    EXPECT_EQ(driver.GetAssociation(), fixture.Association(L"PumpMotor"));
    EXPECT_STREQ(driver.GetDisplayName(), L"Driving motor");
    // The class of a role is the one at the other end: Centrifugal Pump's Driver leads to Motor,
    // and Motor has the role Driven Pump in return.
    EXPECT_STREQ(driver.GetClassName(), L"Motor");
    EXPECT_TRUE(fixture.Attribute(L"Motor", L"Driven Pump")->IsRoleAttribute());
    // An association does not make one class a subclass of the other; the next line is the
    // counterpart with real inheritance.
    EXPECT_FALSE(fixture.Class(L"Motor")->IsSubClassOf(L"Pump", 0));
    EXPECT_TRUE(fixture.Class(L"Centrifugal Pump")->IsSubClassOf(L"Pump", 0));
}

TEST(FormFixture, EveryRouteOfPumpCVResolvesFromPump)
{
    vxtest::FormFixture fixture;
    std::vector<CCSCompositeViewAttribute*> attributes;
    fixture.CompositeView(L"PumpCV")->GetAttributes(attributes);
    std::vector<std::wstring> routes;
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        // Stored before the checks, so that routes.back() names the failing route in their
        // messages.
        routes.emplace_back(attribute->GetRoute());
        CRoute route;
        // Parsing has to succeed before Resolve() means anything, so a failure ends the test here.
        ASSERT_EQ(route.Parse(attribute->GetRoute()), S_OK) << vx::WideToUtf8(routes.back());
        EXPECT_EQ(route.Resolve(fixture.Class(L"Pump")), S_OK) << vx::WideToUtf8(routes.back());
    }
    // Covers plain attributes, both index forms, (*) and (1), and a condition in brackets. Form
    // tests can rely on this order.
    EXPECT_THAT(routes, ElementsAre(L"Tag", L"Weight", L"Nozzle(*).Flange", L"Nozzle(1).Flange.Rating",
                                    L"Nozzle(1).Flange[Rating=*]", L"Nozzle(1).Flange.Paint"));
}

TEST(FormFixture, ViewsAreBoundForTheirLinkClasses)
{
    vxtest::FormFixture fixture;
    const CCSClassView& pumpView = *fixture.ClassView(L"PumpView");
    EXPECT_EQ(pumpView.FindBindingForClass(L"Pump"), fixture.Binding(L"B1"));
    EXPECT_EQ(pumpView.FindBindingForClass(L"Valve"), fixture.Binding(L"PumpView Valve"));
    EXPECT_EQ(fixture.ClassView(L"V")->FindBindingForClass(L"Pump"), fixture.Binding(L"V Pump"));
    // The counterpart to the bindings above: a view not bound for the class gives null.
    EXPECT_EQ(fixture.ClassView(L"NozzleView")->FindBindingForClass(L"Pump"), nullptr);
    EXPECT_TRUE(fixture.ClassView(L"PumpView Seal")->HasParentView());
    EXPECT_TRUE(fixture.ClassView(L"NozzleView Flange")->HasParentView());
    EXPECT_FALSE(fixture.ClassView(L"NozzleView")->HasParentView());
    EXPECT_STREQ(fixture.QuantityType(L"Diameter")->GetBaseTypeName(), L"Length");
    EXPECT_STREQ(fixture.QuantityType(L"Thickness")->GetBaseTypeName(), L"Length");
}

TEST(FormFixture, ColourMergesRootAndCompiledOptions)
{
    vxtest::FormFixture fixture;
    // ElementsAre checks order and count too, so an option that appeared twice after the merge
    // would fail.
    EXPECT_THAT(FixtureOptionNames(*fixture.Enumeration(L"Colour")), ElementsAre(L"Red", L"Green", L"Blue"));
    EXPECT_THAT(FixtureOptionNames(*fixture.Enumeration(L"Finish")),
                ElementsAre(L"Primed", L"Painted", L"Galvanised", L"Bare"));
}

TEST(FormFixture, LockedIncludeIsReadOnlyAndVIsExtendOnly)
{
    vxtest::FormFixture fixture;
    COMVXClassLibrary* locked = fixture.Library("FormsLocked.vxci");
    ASSERT_NE(locked, nullptr);
    // Two different questions: IsFileReadOnly() concerns the file on disk, which the fixture set
    // to 0444, while IsReadOnly() is also true for the compiled library below.
    EXPECT_TRUE(locked->IsFileReadOnly());
    EXPECT_TRUE(locked->IsReadOnly());
    EXPECT_TRUE(fixture.Library("FormsCompiled.vxcs")->IsReadOnly());
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsReadOnly());

    const CCSClassView& v = *fixture.ClassView(L"V");
    // V can be edited, yet not all of its definitions can. PumpView is the opposite case, where
    // each definition is open to change.
    EXPECT_TRUE(v.IsEditable());
    EXPECT_FALSE(v.AllDefinitionsEditable());
    EXPECT_TRUE(fixture.ClassView(L"PumpView")->AllDefinitionsEditable());
    EXPECT_FALSE(fixture.Class(L"Seal")->IsEditable());
    EXPECT_FALSE(fixture.CompositeView(L"SealCV")->CanEdit());
    EXPECT_TRUE(fixture.Enumeration(L"Finish")->CanEdit());

    const CCSClassAttribute& material = *fixture.Attribute(L"Casing", L"Material");
    // The class being editable says nothing about a single attribute: Casing has Material, with a
    // definition that cannot be written, next to Liner, where all can.
    EXPECT_TRUE(fixture.Class(L"Casing")->IsEditable());
    EXPECT_FALSE(material.AreAllDefinitionsWritable());
    EXPECT_TRUE(fixture.Attribute(L"Casing", L"Liner")->AreAllDefinitionsWritable());
}

TEST(FormFixture, ClosedRootMakesEveryLibraryReadOnly)
{
    vxtest::FormFixture fixture("FormsClosed.vxcl");
    // Makes sure the libraries are read-only because of the chosen root and not because the load
    // stopped halfway.
    ASSERT_TRUE(fixture.LoadedWhole());
    for (const COMVXClassLibrary* library : fixture.Store().GetPrecedenceList()) {
        EXPECT_TRUE(library->IsReadOnly()) << vx::WideToUtf8(library->GetFileName().view());
    }
    EXPECT_FALSE(fixture.Class(L"Gasket")->IsEditable());
    // The same V is editable when the set is opened through Forms.vxcl.
    EXPECT_FALSE(fixture.ClassView(L"V")->IsEditable());
}

TEST(FormFixture, RecordsTheHintsTheDocumentSends)
{
    vxtest::FormFixture fixture;
    CCSClass* pump = fixture.Class(L"Pump");
    // Serves purely as an identity to compare; the second hint is sent without a sender to show
    // that null arrives as null.
    QObject sender;
    fixture.Document().UpdateViewsItemChanged(ItemClass, pump, &sender);
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemClass, pump, nullptr);
    // Exactly two, because the fixture connects after the load and so records none of its hints.
    // ASSERT guards the indexing below.
    ASSERT_EQ(fixture.hints.size(), 2u);
    EXPECT_EQ(fixture.hints[0].number, UpdateHint::ItemChanged);
    EXPECT_EQ(fixture.hints[0].kind, ItemClass);
    EXPECT_EQ(fixture.hints[0].item, ItemPtr(pump));
    EXPECT_EQ(fixture.hints[0].sender, &sender);
    EXPECT_EQ(fixture.hints[1].number, UpdateHint::ItemsAddedRemoved);
    EXPECT_EQ(fixture.hints[1].sender, nullptr);
}

TEST(FormFixture, AChangeInTheLockedFileWarnsAndSavesOverIt)
{
    vxtest::FormFixture fixture;
    COMVXClassLibrary& locked = *fixture.Library("FormsLocked.vxci");
    COMClass& seal = *fixture.Class(L"Seal")->GetPrimaryDefinition();
    // Writing the definition's field directly tells nobody, so the library has to be marked by
    // hand on the next line; that is also what logs the warning.
    seal.Description.Assign(L"A mechanical seal.");
    locked.SetModifiedByDefinition(true);
    EXPECT_THAT(fixture.log->Warnings(), ElementsAre(vxtest::FormLog::ReadOnlyWarning(locked)));
    EXPECT_TRUE(fixture.Document().IsModified());

    // The library is modified and its file read-only, so SavedLibrary() queues the Yes that the
    // save will ask for. The file stays writable afterwards, which the last check confirms.
    const std::string saved = fixture.SavedLibrary("FormsLocked.vxci");
    EXPECT_NE(saved.find("<Description>A mechanical seal.</Description>"), std::string::npos);
    EXPECT_FALSE(locked.IsFileReadOnly());
}

TEST(FormFixture, WritableFilesAreWhatTheWriterWrites)
{
    vxtest::FormFixture fixture;
    for (const char* name : {"Forms.vxcl", "FormsLocked.vxci"}) {
        // Forces a write without changing content, so the saved bytes must equal the file in the
        // fixtures folder. After editing one of these files by hand, keep it in exactly the form
        // the writer produces, or this test fails.
        fixture.Library(name)->SetModified(true);
        EXPECT_EQ(fixture.SavedLibrary(name), vxtest::ReadBytes(std::string(VX_FIXTURES_DIR) + "/forms/" + name))
            << name;
    }
}

TEST(FormFixture, SavedLibraryGivesTheRootAsWritten)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute& size = *fixture.Attribute(L"Pump", L"Size");
    ASSERT_EQ(size.SetName(L"Bore"), EditResult::Written);
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<Attribute Name=\"Bore\""), std::string::npos);
    // The old name must be gone too; otherwise the attribute could have been added instead of
    // renamed.
    EXPECT_EQ(saved.find("<Attribute Name=\"Size\""), std::string::npos);
    // The root's file is writable, so SavedLibrary() queues no answer and the save must ask
    // nothing.
    EXPECT_THAT(fixture.prompt.Texts(), IsEmpty());
}

TEST(FormFixture, ColumnLayoutsLiveInTheFixturesFolder)
{
    vxtest::FormFixture fixture;
    fixture.columnSets->Settings().WriteValue(L"ClassColumns", L"Type", L"Width", L"150");
    // Needed before the check: StoredColumns() opens a new reader on the INI file and sees what
    // has been written there.
    fixture.columnSets->Settings().Commit();
    // The path is kColumnRoot followed by the three names passed to WriteValue().
    EXPECT_EQ(fixture.StoredColumns()->value("38.0/VXBXR/Settings/ClassColumns/Type/Width").toString(), "150");
    EXPECT_TRUE(std::filesystem::exists(fixture.ColumnSettingsFile().toStdString()));
}

} // namespace
