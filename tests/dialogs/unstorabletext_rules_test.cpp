/*
 * Runs the rules classes behind the dialogs without any window and checks that a text holding a
 * control character is refused when it is committed. The pattern is the same throughout: fill in
 * the fields, commit, compare the reason left on the thread, then confirm that the item, record or
 * library is unchanged. The rules classes report a refusal in different ways, as an outcome value,
 * a bool or a callback, so the table tests wrap each one in a function that returns true for a
 * refusal. Each table row runs on a fixture of its own.
 */
#include "classdlgtestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "dialogs/classattdlg/classattdlgrules.h"
#include "dialogs/classdlg/associationdlgrules.h"
#include "dialogs/classdlg/classdlgrules.h"
#include "dialogs/classviewdlg/classviewdlgrules.h"
#include "dialogs/compositedlg/compositeviewattdlgrules.h"
#include "dialogs/compositedlg/compositeviewdlgrules.h"
#include "dialogs/enumerationdlg/enumerationdlgrules.h"
#include "dialogs/librarydlgrules.h"
#include "dialogs/nodedlg/classviewnodedlgrules.h"
#include "dialogs/quantitytypedlg/quantitytypedlgrules.h"
#include "dialogs/quantitytypedlg/uomdlgrules.h"
#include "dialogs/revisiondetailsrules.h"
#include "dialogs/unitsetdlg/unitsetdlgrules.h"
#include "dialogs/viewattdlg/classviewattdlgrules.h"
#include "support/threaderror.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The reason names the character by its code point, so the refused texts in these tests all use
// U+0001. Another control character would need another expected text.
constexpr wchar_t kNamed[] = L"The text holds the character U+0001, which a library file cannot store.";

// A new item named with a control character: OK is refused with the reason
// on the thread, and nothing is made.
TEST(UnstorableTextRulesTest, NewItemsNamedWithAControlCharacterAreNotMade)
{
    // The literal is split because a hex escape takes in all hex digits that follow it. Item
    // happens to start with none, but with a word such as Code the escape would be read as 01C.
    const std::wstring name = L"New\x01" L"Item";
    struct Case {
        const char* dialog;
        // Enters the name, commits, and returns true if the rules class gave its own refusal
        // value.
        std::function<bool(CVXClassStore&)> refused;
        // Looks the item up by the refused name in the same store, so it has to run after refused.
        std::function<bool(CVXClassStore&)> made;
    };
    // The null passed after the store asks for a new item; the tests on existing items pass the
    // item there. The functions hold name by reference, so it must outlive the table.
    const std::vector<Case> cases = {
        {"association",
         [&](CVXClassStore& store) {
             AssociationDlgRules rules(store, nullptr, nullptr);
             AssociationDlgFields entered = rules.Opening();
             entered.name = name;
             return rules.Commit(entered, [] {}) == AssociationDlgOutcome::Refused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSAssociation>(name.c_str()) != nullptr; }},
        {"enumeration",
         [&](CVXClassStore& store) {
             EnumerationDlgRules rules(store, nullptr, nullptr);
             EnumerationDlgFields entered = rules.Opening();
             entered.name = name;
             return rules.Commit(entered, [] {}) == EnumerationDlgOutcome::Refused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSEnumeration>(name.c_str()) != nullptr; }},
        {"composite view",
         [&](CVXClassStore& store) {
             CompositeViewDlgRules rules(store, nullptr, nullptr);
             CompositeViewFields entered = rules.Opening();
             entered.name = name;
             // A composite view is also given its class here, which leaves the name as the entry
             // to be refused.
             entered.className = L"Pump";
             return rules.Commit(entered, [] {}) == CompositeViewOutcome::Refused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSCompositeView>(name.c_str()) != nullptr; }},
        {"class view",
         [&](CVXClassStore& store) {
             ClassViewDlgRules rules(store, nullptr, nullptr);
             ClassViewDlgFields entered = rules.Fields();
             entered.name = name;
             // Class views have a separate value for a refused text, unlike the Refused of the
             // other rows.
             return rules.Commit(entered) == ClassViewCommit::TextRefused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSClassView>(name.c_str()) != nullptr; }},
        {"quantity type",
         [&](CVXClassStore& store) {
             QuantityTypeDlgRules rules(store, nullptr, nullptr, L"");
             // Quantity types and unit sets keep the entered values in the rules object itself, so
             // Commit takes no fields.
             rules.name = name;
             return rules.Commit().outcome == QTDlgCommit::Outcome::Refused;
         },
         [&](CVXClassStore& store) { return store.FindQuantityType(name.c_str()) != nullptr; }},
        {"unit set",
         [&](CVXClassStore& store) {
             UnitSetDlgRules rules(store, nullptr, nullptr);
             rules.name = name;
             return rules.Commit() == UnitSetOkOutcome::Refused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSUnitSet>(name.c_str()) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // A new fixture for each row, so that a change made by one dialog cannot show up in the
        // modified flag checked for the next.
        vxtest::FormFixture fixture;
        EXPECT_TRUE(c.refused(fixture.Store()));
        // Read straight after the commit and before the lookup, because the reason belongs to the
        // thread and not to the dialog, and a later call could replace it.
        EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
        EXPECT_FALSE(c.made(fixture.Store()));
        // Covers what the lookup by name cannot: a write to some other part of the library.
        EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
    }
}

// A description with a control character refuses the whole OK: the name
// entered beside it is not written either. Tabs and line breaks stay.
TEST(UnstorableTextRulesTest, AnExistingItemKeepsEveryValue)
{
    vxtest::FormFixture fixture;
    CCSEnumeration* colour = fixture.Enumeration(L"Colour");
    // Passing the item makes the rules edit it instead of creating one.
    EnumerationDlgRules rules(fixture.Store(), colour, nullptr);
    EnumerationDlgFields entered = rules.Opening();
    entered.name = L"Hue";
    // Carriage return, line feed and tab are control characters too, but they are allowed. The
    // U+0001 at the end alone causes the refusal.
    entered.description = L"Line one\r\n\tLine two\x01";
    EXPECT_EQ(rules.Commit(entered, [] {}), EnumerationDlgOutcome::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    // Hue would be a valid name, so the old name shows that the texts are checked before the first
    // of them is written.
    EXPECT_STREQ(colour->GetName(), L"Colour");
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());

    // The same rules object and fields are committed again with just the description changed: a
    // refusal leaves the dialog usable.
    entered.description = L"Line one\r\n\tLine two";
    EXPECT_EQ(rules.Commit(entered, [] {}), EnumerationDlgOutcome::Written);
    // The line break and the tab are stored exactly as entered.
    EXPECT_STREQ(colour->GetDescription(), L"Line one\r\n\tLine two");
}

// The dialogs that hold texts without a store item of their own.
TEST(UnstorableTextRulesTest, LibraryRevisionNodeAndUnitTextsAreChecked)
{
    LibraryGeneralFields general;
    general.name = L"Library";
    // The name is in order here, so the refusal shows that the author is checked as well. True
    // means refused.
    general.author = L"A\x01";
    EXPECT_TRUE(RefuseUnstorableGeneralFields(general));
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    general.author = L"A";
    general.description = L"Two\r\nlines\twith a tab";
    EXPECT_FALSE(RefuseUnstorableGeneralFields(general));

    RevisionDetailsFields revision;
    revision.note = L"\x01";
    EXPECT_TRUE(RefuseUnstorableRevisionFields(revision));
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    revision.note = L"Checked\r\n";
    EXPECT_FALSE(RefuseUnstorableRevisionFields(revision));

    // The node rules check the name they hold themselves, so there is no commit and no item to
    // compare.
    ClassViewNodeDlgRules node;
    node.nodeName = L"Node\x01";
    EXPECT_TRUE(node.RefusesNodeName());
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);

    QTUOMRecords records;
    // A null record asks for a new unit.
    UOMDlgRules uom(nullptr, records);
    UOMDlgInput input;
    input.name = L"mm\x01";
    EXPECT_EQ(uom.Commit(input), UOMDlgOutcome::TextRefused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    // The refusal created no record: the rules still count as new and have nothing to hand over.
    EXPECT_TRUE(uom.IsNew());
    EXPECT_EQ(uom.TakeCreated(), nullptr);
}

// The attribute dialogs refuse before their first write: the new name
// entered beside the description is not taken either.
TEST(UnstorableTextRulesTest, AttributeDialogsRefuseBeforeAnyWrite)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute& tag = *fixture.Attribute(L"Pump", L"Tag");
    ClassAttDlgRules attribute(tag);
    attribute.fields.name = L"Label";
    attribute.fields.description = L"d\x01";
    // The class attribute and composite view attribute rules both answer with EditResult; the
    // class view attribute below works differently.
    EXPECT_EQ(attribute.Commit(), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    EXPECT_STREQ(tag.GetName(), L"Tag");

    CCSCompositeViewAttribute& composite = *fixture.CompositeViewAttribute(L"PumpCV", L"Tag");
    CompositeViewAttDlgRules compositeRules(composite);
    compositeRules.fields.name = L"Label";
    compositeRules.fields.description = L"\x01";
    EXPECT_EQ(compositeRules.Commit(), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    EXPECT_STREQ(composite.GetName(), L"Tag");

    CCSClassViewAttribute& view = *fixture.ClassViewAttribute(L"PumpView", L"Tag");
    ClassViewAttDlgRules viewRules(view, fixture.Store());
    viewRules.Fields().name = L"Label";
    viewRules.Fields().description = L"\x01";
    int refusals = 0;
    // These rules return false and report the refusal through the callback, so the reason must
    // already be on the thread when the callback runs.
    EXPECT_FALSE(viewRules.Commit([&] {
        ++refusals;
        EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    }));
    // Guards the check inside the callback, which would pass unnoticed if the callback were not
    // called, and rules out a second report.
    EXPECT_EQ(refusals, 1);
    EXPECT_STREQ(view.GetName(), L"Tag");
    // One document holds all three attributes, so this covers the three refusals together.
    EXPECT_FALSE(fixture.Document().IsModified());
}

// Every dialog with a custom properties list refuses its OK when a value
// entered there holds a control character: nothing is written, not even the
// description changed beside it, and the reason is on the thread.
TEST(UnstorableTextRulesTest, ACustomPropertyValueWithAControlCharacterIsRefusedByItsDialog)
{
    StringPairMap entered;
    // The key is an ordinary text; the value alone is at fault.
    entered.SetAt(L"Note", L"Checked\x01");
    struct Case {
        const char* dialog;
        // Takes the whole fixture and not just the store, since the rows look up existing items
        // and one of them uses the fixture's dialogs.
        std::function<bool(vxtest::FormFixture&)> refused;
    };
    // Each row also changes an ordinary text to Changed. If that were written before the custom
    // properties are checked, the modified flags read in the loop would show it. The functions
    // hold entered by reference.
    const std::vector<Case> cases = {
        {"class",
         [&](vxtest::FormFixture& fixture) {
             ClassDlgRules rules(fixture.Store(), fixture.Class(L"Pump"), nullptr, L"");
             ClassDlgFields fields = rules.Opening();
             fields.description = L"Changed";
             // The properties are kept in the rules object, apart from the fields, and must be set
             // before Commit.
             rules.CustomProperties() = entered;
             return rules.Commit(fields, [] {}) == ClassDlgOutcome::Refused;
         }},
        {"association, first role",
         [&](vxtest::FormFixture& fixture) {
             AssociationDlgRules rules(fixture.Store(), fixture.Association(L"PumpMotor"), nullptr);
             AssociationDlgFields fields = rules.Opening();
             fields.category = L"Changed";
             // Each of the two roles has its own property list, so the next row repeats the test
             // for index 1; checking one list would not cover the other.
             rules.RoleCustomProperties(0) = entered;
             return rules.Commit(fields, [] {}) == AssociationDlgOutcome::Refused;
         }},
        {"association, second role",
         [&](vxtest::FormFixture& fixture) {
             AssociationDlgRules rules(fixture.Store(), fixture.Association(L"PumpMotor"), nullptr);
             AssociationDlgFields fields = rules.Opening();
             fields.category = L"Changed";
             rules.RoleCustomProperties(1) = entered;
             return rules.Commit(fields, [] {}) == AssociationDlgOutcome::Refused;
         }},
        {"class attribute",
         [&](vxtest::FormFixture& fixture) {
             ClassAttDlgRules rules(*fixture.Attribute(L"Pump", L"Tag"));
             rules.fields.description = L"Changed";
             rules.SetCustomProperties(entered);
             return rules.Commit() == EditResult::Refused;
         }},
        {"class view",
         [&](vxtest::FormFixture& fixture) {
             ClassViewDlgRules rules(fixture.Store(), fixture.ClassView(L"PumpView"), nullptr);
             ClassViewDlgFields fields = rules.Fields();
             fields.description = L"Changed";
             rules.SetCustomProperties(entered);
             return rules.Commit(fields) == ClassViewCommit::TextRefused;
         }},
        {"class view attribute",
         [&](vxtest::FormFixture& fixture) {
             ClassViewAttDlgRules rules(*fixture.ClassViewAttribute(L"PumpView", L"Tag"), fixture.Store());
             rules.Fields().description = L"Changed";
             // Here the value arrives through the properties dialog: the fixture's dialogs need
             // the answer queued before EditCustomProperties asks for it.
             fixture.dialogs.customProperties.push_back(entered);
             rules.EditCustomProperties(fixture.dialogs, nullptr);
             // Commit returns false when it refuses, hence the negation.
             return !rules.Commit([] {});
         }},
        {"composite view attribute",
         [&](vxtest::FormFixture& fixture) {
             CompositeViewAttDlgRules rules(*fixture.CompositeViewAttribute(L"PumpCV", L"Tag"));
             rules.fields.description = L"Changed";
             rules.SetCustomProperties(entered);
             return rules.Commit() == EditResult::Refused;
         }},
        {"quantity type",
         [&](vxtest::FormFixture& fixture) {
             QuantityTypeDlgRules rules(fixture.Store(), fixture.QuantityType(L"Mass"), nullptr, L"");
             rules.description = L"Changed";
             rules.SetCustomProperties(entered);
             return rules.Commit().outcome == QTDlgCommit::Outcome::Refused;
         }},
        {"quantity type, a unit's record",
         [&](vxtest::FormFixture& fixture) {
             QuantityTypeDlgRules rules(fixture.Store(), fixture.QuantityType(L"Mass"), nullptr, L"");
             rules.description = L"Changed";
             // The bad value sits in a unit of the quantity type, not in the type itself, so its
             // commit has to check the records of its units too. Mass must have at least one unit
             // for index 0.
             rules.RecordAt(0).customProperties = entered;
             return rules.Commit().outcome == QTDlgCommit::Outcome::Refused;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        vxtest::FormFixture fixture;
        EXPECT_TRUE(c.refused(fixture));
        EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
        EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
        // Checked beside the library's flag, so that a change noted in either place fails the row.
        EXPECT_FALSE(fixture.Document().IsModified());
    }
}

// The unit dialog edits its record only: a refused value leaves the record's
// custom properties and texts as they were.
TEST(UnstorableTextRulesTest, TheUnitDialogKeepsItsRecordAtACustomPropertyWithAControlCharacter)
{
    QTUOMRecords records;
    records.push_back(std::make_unique<QTUOMRecord>());
    // The vector owns the record through a unique_ptr, so this reference and the pointer given to
    // the rules stay valid as long as the record remains in it.
    QTUOMRecord& record = *records.front();
    record.name = L"mm";
    UOMDlgRules rules(&record, records);
    StringPairMap entered;
    entered.SetAt(L"Note", L"\x01");
    // Held by the rules until the commit; the record is not touched yet.
    rules.SetCustomProperties(entered);
    UOMDlgInput input;
    // The same name as the record already has, so neither the name nor the description gives a
    // reason to refuse.
    input.name = L"mm";
    input.description = L"Changed";
    EXPECT_EQ(rules.Commit(input), UOMDlgOutcome::TextRefused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    EXPECT_TRUE(record.customProperties.empty());
    // Still the empty text of a new record: the valid description was held back together with the
    // refused property.
    EXPECT_EQ(record.description, L"");
}

} // namespace
