#include "classdlgtestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "dialogs/classattdlg/classattdlgrules.h"
#include "dialogs/classdlg/associationdlgrules.h"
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
#include <string>
#include <vector>

namespace {

constexpr wchar_t kNamed[] = L"The text holds the character U+0001, which a library file cannot store.";

// A new item named with a control character: OK is refused with the reason
// on the thread, and nothing is made.
TEST(UnstorableTextRulesTest, NewItemsNamedWithAControlCharacterAreNotMade)
{
    const std::wstring name = L"New\x01" L"Item";
    struct Case {
        const char* dialog;
        std::function<bool(CVXClassStore&)> refused;
        std::function<bool(CVXClassStore&)> made;
    };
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
             entered.className = L"Pump";
             return rules.Commit(entered, [] {}) == CompositeViewOutcome::Refused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSCompositeView>(name.c_str()) != nullptr; }},
        {"class view",
         [&](CVXClassStore& store) {
             ClassViewDlgRules rules(store, nullptr, nullptr);
             ClassViewDlgFields entered = rules.Fields();
             entered.name = name;
             return rules.Commit(entered) == ClassViewCommit::TextRefused;
         },
         [&](CVXClassStore& store) { return store.FindItem<CCSClassView>(name.c_str()) != nullptr; }},
        {"quantity type",
         [&](CVXClassStore& store) {
             QuantityTypeDlgRules rules(store, nullptr, nullptr, L"");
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
        vxtest::FormFixture fixture;
        EXPECT_TRUE(c.refused(fixture.Store()));
        EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
        EXPECT_FALSE(c.made(fixture.Store()));
        EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
    }
}

// A description with a control character refuses the whole OK: the name
// entered beside it is not written either. Tabs and line breaks stay.
TEST(UnstorableTextRulesTest, AnExistingItemKeepsEveryValue)
{
    vxtest::FormFixture fixture;
    CCSEnumeration* colour = fixture.Enumeration(L"Colour");
    EnumerationDlgRules rules(fixture.Store(), colour, nullptr);
    EnumerationDlgFields entered = rules.Opening();
    entered.name = L"Hue";
    entered.description = L"Line one\r\n\tLine two\x01";
    EXPECT_EQ(rules.Commit(entered, [] {}), EnumerationDlgOutcome::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    EXPECT_STREQ(colour->GetName(), L"Colour");
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());

    entered.description = L"Line one\r\n\tLine two";
    EXPECT_EQ(rules.Commit(entered, [] {}), EnumerationDlgOutcome::Written);
    EXPECT_STREQ(colour->GetDescription(), L"Line one\r\n\tLine two");
}

// The dialogs that hold texts without a store item of their own.
TEST(UnstorableTextRulesTest, LibraryRevisionNodeAndUnitTextsAreChecked)
{
    LibraryGeneralFields general;
    general.name = L"Library";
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

    ClassViewNodeDlgRules node;
    node.nodeName = L"Node\x01";
    EXPECT_TRUE(node.RefusesNodeName());
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);

    QTUOMRecords records;
    UOMDlgRules uom(nullptr, records);
    UOMDlgInput input;
    input.name = L"mm\x01";
    EXPECT_EQ(uom.Commit(input), UOMDlgOutcome::TextRefused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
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
    EXPECT_FALSE(viewRules.Commit([&] {
        ++refusals;
        EXPECT_EQ(vxtest::ThreadErrorDescription(), kNamed);
    }));
    EXPECT_EQ(refusals, 1);
    EXPECT_STREQ(view.GetName(), L"Tag");
    EXPECT_FALSE(fixture.Document().IsModified());
}

} // namespace
