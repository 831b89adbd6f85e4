/*
 * Checks the decisions behind the class view attribute dialog without creating a widget. A rules
 * object opens on an attribute and a store, the test edits its Fields, calls Select after a change
 * of type as the dialog would, and then commits. Choosers are answered from queues in the
 * fixture's dialogs, and an empty queue stands for a cancelled chooser. The tests tell a write
 * from no write by the libraries' modified flags, so edits made as preparation must be followed by
 * clearing those flags before the step under test.
 */
#include "itemforms/formfixture.h"

#include "dialogs/viewattdlg/classviewattdlgrules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CvaUnits = std::vector<std::wstring>;

// Turns null into empty text so that a missing value can be compared. Where null and empty must be
// told apart, the tests compare the pointer itself with nullptr.
std::wstring CvaTestText(const wchar_t* text) { return text != nullptr ? text : L""; }

// The forms' set with a quantity type VolumeFlow (units m3/h and l/min, shown
// in that order) in the root, every library unmodified again, and the type
// history empty.
class CvaRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.LoadedWhole());
        CVXClassStore::ClearRecentTypeNames();
        CCSQuantityType* flow = fx.Store().NewQuantityType(L"VolumeFlow", nullptr, Root());
        ASSERT_NE(flow, nullptr);
        ASSERT_NE(flow->AddUOM(L"m3/h"), nullptr);
        ASSERT_NE(flow->AddUOM(L"l/min"), nullptr);
        // The display order puts m3/h first while sorting puts l/min first. The difference lets a
        // test see which order fills the list and which one picks the selected unit.
        OwnedStringArray order;
        order.Add(OwnedString(L"m3/h"));
        order.Add(OwnedString(L"l/min"));
        AllowRefusal(flow->SetUOMDisplayOrder(order));
        // Has to stay last: creating the quantity type and its units edits the root library, and a
        // flag left set would make AnyModified useless to the tests.
        MarkAllUnmodified();
    }

    COMVXClassLibrary* Root() { return fx.Library("Forms.vxcl"); }
    CCSClassViewAttribute& Attribute(const wchar_t* view, const wchar_t* name)
    {
        CCSClassViewAttribute* attribute = fx.ClassViewAttribute(view, name);
        if (attribute == nullptr) ADD_FAILURE() << "no attribute " << view << "." << name;
        return *attribute;
    }
    // Call this after the last preparing edit and before the commit under test, as the flag does
    // not say which edit set it.
    void MarkAllUnmodified()
    {
        for (COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) library->SetModified(false);
    }
    bool AnyModified()
    {
        for (const COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) {
            if (library->IsModified()) return true;
        }
        return false;
    }
    // OK, counting the refusals the dialog would show.
    bool Commit(ClassViewAttDlgRules& rules)
    {
        return rules.Commit([this] { ++refusals; });
    }

    vxtest::FormFixture fx;
    // Runs on over all commits of one test and is not reset between them. GoogleTest builds a new
    // fixture for each test, so it starts at 0 there.
    int refusals = 0;
};

// The link class is the view's first bound class, Valve, whose composite
// view maps only Tag.
TEST_F(CvaRules, OpeningShowsTheAttributeItsTypeDetailUnitsAndLink)
{
    // What the fields must show right after opening. An empty typeText stands for the type Object,
    // which has no entry in the list.
    struct Case {
        const wchar_t* name;
        std::wstring typeText;
        std::wstring detail;
        std::wstring units;
        CvaUnits unitEntries;
        bool many;
        std::wstring link;
        bool select;
    };
    // The detail depends on the type: for Weight, a Real, it is the quantity type Mass, and for
    // Colour it is the name of the enumeration. Only these two rows expect the select button to be
    // enabled, since the other types have no detail to choose.
    const Case cases[] = {
        {L"Tag", L"String", L"", L"", {}, false, L"ValveCV.Tag", false},
        {L"Size", L"Integer", L"", L"", {}, false, L"", false},
        {L"Weight", L"Real", L"Mass", L"kg", {L"kg", L"t"}, false, L"", true},
        // A reference and a node: the list has no Object.
        {L"Nozzle", L"", L"", L"", {}, true, L"", false},
        {L"Seal", L"", L"", L"", {}, false, L"", false},
        {L"Colour", L"Enumeration", L"Colour", L"", {}, false, L"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PumpView." << c.name);
        ClassViewAttDlgRules rules(Attribute(L"PumpView", c.name), fx.Store());
        const ClassViewAttFields& fields = rules.Fields();
        EXPECT_EQ(fields.name, c.name);
        EXPECT_EQ(fields.typeText, c.typeText);
        EXPECT_EQ(fields.detail, c.detail);
        EXPECT_EQ(fields.units, c.units);
        EXPECT_EQ(rules.UnitEntries(), c.unitEntries);
        EXPECT_EQ(fields.many, c.many);
        EXPECT_EQ(rules.Link(), c.link);
        // Units stays false even for Weight, although its list holds kg and t. The list becomes
        // usable once a quantity type has been chosen in this dialog.
        EXPECT_EQ(rules.Enables(), (ClassViewAttEnables{.structure = true, .select = c.select, .units = false,
                                                        .descriptive = true, .category = true}));
        EXPECT_TRUE(rules.OkEnabled());
    }
    ClassViewAttDlgRules tag(Attribute(L"PumpView", L"Tag"), fx.Store());
    EXPECT_EQ(tag.Fields().displayName, L"Tag number");
}

TEST_F(CvaRules, OkWithoutChangesWritesNothingAndKeepsANodeItsTypeAndHiddenView)
{
    // The attributes share one fixture and the flags are checked after each commit, so the trace
    // names the first attribute that was written without a change.
    for (const wchar_t* name : {L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}) {
        SCOPED_TRACE(testing::Message() << "PumpView." << name);
        ClassViewAttDlgRules rules(Attribute(L"PumpView", name), fx.Store());
        EXPECT_TRUE(Commit(rules));
        EXPECT_FALSE(AnyModified());
    }
    // Seal opens with a blank type text. A commit that took the blank for a change would lose the
    // type Object and with it the name of the view that the node points to.
    CCSClassViewAttribute& seal = Attribute(L"PumpView", L"Seal");
    EXPECT_EQ(seal.GetDataType(), AttributeTypeObject);
    EXPECT_EQ(CvaTestText(seal.GetClassViewName()), L"PumpView Seal");
    EXPECT_NE(fx.ClassView(L"PumpView Seal"), nullptr);
    EXPECT_EQ(refusals, 0);
}

TEST_F(CvaRules, ChoosingAKnownQuantityTypeFillsItsUnitsAndOkWritesRealWithThem)
{
    CCSClassViewAttribute& weight = Attribute(L"PumpView", L"Weight");
    ClassViewAttDlgRules rules(weight, fx.Store());
    fx.dialogs.quantityTypes.push_back(L"VolumeFlow");
    rules.Select(fx.dialogs, nullptr);
    // The chooser is handed the present detail, Mass, so that it can open on the current choice.
    ASSERT_EQ(fx.dialogs.quantityTypeRequests, std::vector<std::wstring>{L"Mass"});
    // The entries are sorted, l/min before m3/h, but the selected unit is the first of the
    // quantity type's display order, m3/h.
    EXPECT_EQ(rules.UnitEntries(), (CvaUnits{L"l/min", L"m3/h"}));
    EXPECT_EQ(rules.Fields().units, L"m3/h");
    EXPECT_EQ(rules.Fields().detail, L"VolumeFlow");
    EXPECT_TRUE(rules.Enables().units);
    EXPECT_TRUE(rules.Enables().select);
    OwnedStringArray recent;
    CVXClassStore::GetRecentTypeNames(recent);
    ASSERT_GE(recent.size(), 1u);
    // A chosen type goes to the front of the history. SetUp emptied the history, so the entry can
    // only come from the Select above.
    EXPECT_EQ(recent[0].view(), L"VolumeFlow");

    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(CvaTestText(weight.GetQuantityType()), L"VolumeFlow");
    EXPECT_EQ(CvaTestText(weight.GetUnits()), L"m3/h");
    EXPECT_EQ(weight.GetDataType(), AttributeTypeReal);
    // The getters above give the attribute's resulting values; this looks into the editable
    // definition itself to show that the type, quantity type and units were stored there together.
    const COMClassViewAttribute* editable = weight.GetExistingEditableDefinition();
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(editable->QuantityType.view(), L"VolumeFlow");
    EXPECT_EQ(editable->Units.view(), L"m3/h");
    EXPECT_EQ(editable->Type, AttributeTypeReal);
    EXPECT_TRUE(Root()->IsModified());
    const std::string saved = fx.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("VolumeFlow"), std::string::npos);
    EXPECT_NE(saved.find("m3/h"), std::string::npos);
}

TEST_F(CvaRules, AnotherTypeEmptiesTheUnitsAndDetailAndOkDropsTheQuantityType)
{
    CCSClassViewAttribute& weight = Attribute(L"PumpView", L"Weight");
    ClassViewAttDlgRules rules(weight, fx.Store());
    fx.dialogs.quantityTypes.push_back(L"VolumeFlow");
    rules.Select(fx.dialogs, nullptr);
    // A new type is announced by changing the text and calling Select again. String needs no
    // chooser, so the number of requests stays at 1 while the detail and the units are emptied.
    rules.Fields().typeText = L"String";
    rules.Select(fx.dialogs, nullptr);
    EXPECT_EQ(fx.dialogs.quantityTypeRequests.size(), 1u);
    EXPECT_EQ(rules.Fields().units, L"");
    EXPECT_EQ(rules.Fields().detail, L"");
    EXPECT_TRUE(rules.UnitEntries().empty());
    EXPECT_FALSE(rules.Enables().units);
    EXPECT_FALSE(rules.Enables().select);

    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(weight.GetDataType(), AttributeTypeString);
    // Null and not empty text: the stored quantity type and units are removed, so nothing from the
    // old Real type remains in effect.
    EXPECT_EQ(weight.GetQuantityType(), nullptr);
    EXPECT_EQ(weight.GetUnits(), nullptr);
}

// A chooser cancelled after a change of type brings the previous type back;
// cancelled on the same type it changes nothing.
TEST_F(CvaRules, ACancelledChooserKeepsThePreviousTypeDetailAndUnits)
{
    CCSClassViewAttribute& weight = Attribute(L"PumpView", L"Weight");
    ClassViewAttDlgRules rules(weight, fx.Store());
    // A copy, because Fields returns a reference into the rules and would change along with the
    // edits below.
    const ClassViewAttFields opened = rules.Fields();
    // No answer is queued for the chooser that Enumeration opens, which makes it a cancelled one.
    // The type, Mass and the two units must all come back.
    rules.Fields().typeText = L"Enumeration";
    rules.Select(fx.dialogs, nullptr);
    ASSERT_EQ(fx.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fx.dialogs.chooseItemRequests[0].kind, ChooseItemKind::Enumeration);
    EXPECT_EQ(rules.Fields(), opened);
    EXPECT_EQ(rules.UnitEntries(), (CvaUnits{L"kg", L"t"}));
    EXPECT_TRUE(rules.Enables().select);
    // The same call with the type unchanged now asks for a quantity type, which confirms that the
    // rules went back to Real and not just the visible text.
    rules.Select(fx.dialogs, nullptr);
    EXPECT_EQ(fx.dialogs.quantityTypeRequests.size(), 1u);
    EXPECT_EQ(rules.Fields(), opened);
    EXPECT_TRUE(Commit(rules));
    EXPECT_FALSE(AnyModified());

    // The same from a type without a detail: Real is cancelled, Integer returns, and the select
    // button is off again as it was on opening.
    CCSClassViewAttribute& size = Attribute(L"PumpView", L"Size");
    ClassViewAttDlgRules integer(size, fx.Store());
    integer.Fields().typeText = L"Real";
    integer.Select(fx.dialogs, nullptr);
    EXPECT_EQ(integer.Fields().typeText, L"Integer");
    EXPECT_FALSE(integer.Enables().select);
    EXPECT_TRUE(Commit(integer));
    EXPECT_EQ(size.GetDataType(), AttributeTypeInteger);
    EXPECT_FALSE(AnyModified());
}

TEST_F(CvaRules, AChosenEnumerationIsWrittenIntoThePrimaryWithItsType)
{
    CCSClassViewAttribute& size = Attribute(L"PumpView", L"Size");
    ClassViewAttDlgRules rules(size, fx.Store());
    rules.Fields().typeText = L"Enumeration";
    // The scripted chooser answers with a handle to the enumeration; the rules turn it into the
    // name Finish, which is what the detail shows and the primary definition stores.
    fx.dialogs.chosenItems.push_back(fx.Handle(*fx.Enumeration(L"Finish")));
    rules.Select(fx.dialogs, nullptr);
    EXPECT_EQ(rules.Fields().detail, L"Finish");
    EXPECT_TRUE(rules.Enables().select);
    EXPECT_FALSE(rules.Enables().units);
    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(size.GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(size.GetPrimaryDefinition()->EnumName.view(), L"Finish");
}

TEST_F(CvaRules, HelpTextDifferingOnlyInCaseIsNotWrittenAnotherIsWrittenAsEntered)
{
    CCSClassViewAttribute& tag = Attribute(L"PumpView", L"Tag");
    ASSERT_TRUE(tag.GetEditableDefinition(true, nullptr, false) != nullptr);
    tag.GetEditableDefinition(true, nullptr, false)->HelpText.Assign(L"The tag");
    // Clears what the preparation may have marked, so that a flag found set later can only come
    // from a commit.
    MarkAllUnmodified();
    {
        ClassViewAttDlgRules rules(tag, fx.Store());
        EXPECT_EQ(rules.Fields().helpText, L"The tag");
        // Help text is compared without regard to case, so this counts as unchanged and the stored
        // spelling stays.
        rules.Fields().helpText = L"THE TAG";
        EXPECT_TRUE(Commit(rules));
        EXPECT_FALSE(AnyModified());
        EXPECT_EQ(CvaTestText(tag.GetHelpText()), L"The tag");
    }
    ClassViewAttDlgRules rules(tag, fx.Store());
    // The leading blanks and the final line break must be stored as they are: help text is not
    // trimmed.
    rules.Fields().helpText = L"  Plant tag\n";
    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(CvaTestText(tag.GetHelpText()), L"  Plant tag\n");
    EXPECT_TRUE(Root()->IsModified());
}

TEST_F(CvaRules, ARenameKeepsTheBindingMappingAndANameTakenInTheViewIsRefused)
{
    CCSClassViewAttribute& weight = Attribute(L"PumpView", L"Weight");
    {
        ClassViewAttDlgRules rules(weight, fx.Store());
        // Clashes with the view's attribute Tag in spite of the different case. The refusal has to
        // come before any other field is written, so the display name entered with it is lost as
        // well.
        rules.Fields().name = L"tag";
        rules.Fields().displayName = L"Not written";
        EXPECT_FALSE(Commit(rules));
        EXPECT_EQ(refusals, 1);
        EXPECT_FALSE(AnyModified());
        EXPECT_EQ(CvaTestText(weight.GetName()), L"Weight");
    }
    ClassViewAttDlgRules rules(weight, fx.Store());
    rules.Fields().name = L"DryWeight";
    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(CvaTestText(weight.GetName()), L"DryWeight");
    // The binding finds its mapping by the view attribute's name. After the rename the entry must
    // be found under DryWeight and still lead to the composite attribute Weight.
    EXPECT_EQ(CvaTestText(fx.Binding(L"B1")->GetMappedCompositeAttribute(L"DryWeight")), L"Weight");
    // The links of the view's other class, as the form's alternate class shows them.
    fx.ClassView(L"PumpView")->SetLinkClassName(L"Pump");
    // Opened after the link class was changed, since the link is shown for the class set at that
    // time. It reads PumpCV.Weight because the rename touched the view's side only.
    ClassViewAttDlgRules renamed(weight, fx.Store());
    EXPECT_EQ(renamed.Link(), L"PumpCV.Weight");
}

// "N" is the same choice as "n"; OK rewrites nothing, and "1" is written.
TEST_F(CvaRules, MultiplicityReadsWithoutRegardToCaseAndWritesTheChoice)
{
    CCSClassViewAttribute& nozzle = Attribute(L"PumpView", L"Nozzle");
    AllowRefusal(nozzle.SetMultiplicity(L"N"));
    MarkAllUnmodified();
    ClassViewAttDlgRules rules(nozzle, fx.Store());
    EXPECT_TRUE(rules.Fields().many);
    EXPECT_TRUE(Commit(rules));
    EXPECT_FALSE(AnyModified());
    EXPECT_EQ(CvaTestText(nozzle.GetMultiplicity()), L"N");

    // The same rules object is committed a second time. The first commit found "N" equal to the
    // choice and wrote nothing; now the choice differs, "1" is stored and the type Object stays.
    rules.Fields().many = false;
    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(CvaTestText(nozzle.GetMultiplicity()), L"1");
    EXPECT_EQ(nozzle.GetDataType(), AttributeTypeObject);
}

// V's Tag has its only definition in the read-only include: nothing may be
// changed. With an extension in the root only the descriptive fields may.
TEST_F(CvaRules, LockedDefinitionsDisableTheStructureAndOkWritesOnlyWhatMayChange)
{
    CCSClassViewAttribute& tag = Attribute(L"V", L"Tag");
    {
        ClassViewAttDlgRules rules(tag, fx.Store());
        EXPECT_EQ(rules.Enables(), ClassViewAttEnables{});
        // An empty name does not block OK here, because a locked name is not going to be written.
        // With an editable attribute the same text disables OK.
        rules.Fields().name = L"";
        EXPECT_TRUE(rules.OkEnabled());
        // Fills the fields as if the disabled controls had let input through. Commit must report
        // success and still write nothing, so the protection does not rest on the controls alone.
        rules.Fields() = {.name = L"Renamed",
                          .displayName = L"Shown",
                          .description = L"Said",
                          .helpText = L"Helped",
                          .category = L"Sorted",
                          .many = true,
                          .typeText = L"Integer",
                          .detail = L"",
                          .units = L""};
        EXPECT_TRUE(Commit(rules));
        EXPECT_FALSE(AnyModified());
        EXPECT_EQ(CvaTestText(tag.GetName()), L"Tag");
    }
    // Adds a definition in the writable root while the primary one stays in the locked include.
    // That mix is what turns on the descriptive fields and leaves the structure off.
    COMClassViewAttribute* extension = tag.CreateExtension(*tag.GetPrimaryDefinition(), *Root());
    ASSERT_NE(extension, nullptr);
    tag.AddDefinition(*extension);
    MarkAllUnmodified();

    ClassViewAttDlgRules rules(tag, fx.Store());
    EXPECT_EQ(rules.Enables(), (ClassViewAttEnables{
                                   .structure = false, .select = false, .units = false, .descriptive = true,
                                   .category = true}));
    // Name, type and multiplicity are structure and must be ignored without a refusal, while the
    // display name entered with them goes into the extension.
    rules.Fields().name = L"Renamed";
    rules.Fields().typeText = L"Integer";
    rules.Fields().many = true;
    rules.Fields().displayName = L"Shown";
    EXPECT_TRUE(Commit(rules));
    EXPECT_EQ(CvaTestText(tag.GetName()), L"Tag");
    EXPECT_NE(tag.GetDataType(), AttributeTypeInteger);
    EXPECT_EQ(CvaTestText(tag.GetMultiplicity()), L"1");
    EXPECT_EQ(extension->DisplayName.view(), L"Shown");
    EXPECT_TRUE(Root()->IsModified());
    // The root took the write; the include that holds the primary definition must not even be
    // marked as modified.
    EXPECT_FALSE(fx.Library("FormsLocked.vxci")->IsModified());
    EXPECT_EQ(refusals, 0);
}

TEST_F(CvaRules, AnEmptyNameCannotBeConfirmedWhileEveryDefinitionMayChange)
{
    ClassViewAttDlgRules rules(Attribute(L"PumpView", L"Tag"), fx.Store());
    // OkEnabled is worked out from the current fields, so it follows the name both ways without a
    // further call.
    rules.Fields().name = L"";
    EXPECT_FALSE(rules.OkEnabled());
    rules.Fields().name = L"X";
    EXPECT_TRUE(rules.OkEnabled());
}

// The custom properties dialog edits the copy: only OK on the attribute's
// dialog writes it.
TEST_F(CvaRules, CustomPropertiesReachTheAttributeOnlyWithOk)
{
    CCSClassViewAttribute& size = Attribute(L"PumpView", L"Size");
    StringPairMap wanted;
    wanted.SetAt(L"Source", L"Datasheet");
    {
        // The rules go out of scope without a commit, which is what Cancel amounts to. The edited
        // copy must vanish with them.
        ClassViewAttDlgRules rules(size, fx.Store());
        fx.dialogs.customProperties.push_back(wanted);
        rules.EditCustomProperties(fx.dialogs, nullptr);
        EXPECT_FALSE(fx.dialogs.customPropertyRequests.back().readOnly);
    }
    StringPairMap effective;
    size.GetCustomProperties(effective);
    EXPECT_TRUE(effective.empty());
    EXPECT_FALSE(AnyModified());

    ClassViewAttDlgRules rules(size, fx.Store());
    fx.dialogs.customProperties.push_back(wanted);
    rules.EditCustomProperties(fx.dialogs, nullptr);
    EXPECT_TRUE(Commit(rules));
    size.GetCustomProperties(effective);
    EXPECT_EQ(CvaTestText(CustomPropertyValue(effective, L"Source")), L"Datasheet");

    ClassViewAttDlgRules locked(Attribute(L"V", L"Tag"), fx.Store());
    // The custom properties dialog still opens for a locked attribute, but it is asked for as read
    // only.
    locked.EditCustomProperties(fx.dialogs, nullptr);
    EXPECT_TRUE(fx.dialogs.customPropertyRequests.back().readOnly);
}

} // namespace
