/*
 * Checks the row model behind the class view tree list: the text and images of its cells, the rule
 * that says which cells may change, and what a text written to a cell does to the attribute. A
 * test opens a view in a list, finds a row by name, with a dot leading to a child row, and reads
 * the cell, the attribute or the saved library. Texts that end in dots ask for a chooser, which
 * runs later: its answer is queued in the fixture beforehand and RunQueued sets it going. The last
 * tests turn to read-only libraries.
 */
#include "itemforms/classviewtreelisttesting.h"

#include "objectmodel/omvxclasslibrary.h"

#include <string>
#include <vector>

namespace vxtest {
namespace {

using ClassViewRowsTest = ClassViewListTest;

TEST_F(ClassViewRowsTest, CellsShowTheAttributesTypesAndLinks)
{
    CClassViewTreeList& list = Open(L"PumpView");
    struct Case {
        const wchar_t* row;
        int column;
        const wchar_t* text;
    };
    // The Type column shows a different kind of word for each kind of attribute: the data type for
    // Size, the view's name for the reference Nozzle, the enumeration's name for Colour and Node
    // for Seal, whose hidden view is not named. Size has no mapping, so its Link cell is empty.
    const Case cases[] = {
        {L"Tag", kCvDisplayName, L"Tag number"}, {L"Size", kCvType, L"Integer"},
        {L"Nozzle", kCvType, L"NozzleView"},     {L"Seal", kCvType, L"Node"},
        {L"Colour", kCvType, L"Colour"},         {L"Weight", kCvQuantityType, L"Mass"},
        {L"Weight", kCvUnits, L"kg"},            {L"Nozzle", kCvMultiplicity, L"n"},
        {L"Tag", kCvLink, L"PumpCV.Tag"},        {L"Size", kCvLink, L""},
        {L"Nozzle.Flange", kCvType, L"Node"},    {L"Seal.Flush Plan", kCvType, L"Integer"},
    };
    for (const Case& c : cases) {
        CTreeItem* row = Row(list, c.row);
        ASSERT_NE(row, nullptr) << std::wstring(c.row);
        EXPECT_EQ(list.Rows().CellText(*row, c.column), c.text) << std::wstring(c.row) << " column " << c.column;
    }
    EXPECT_EQ(list.Rows().NameImage(*Attribute(L"PumpView", L"Seal")), kCvImageNode);
    EXPECT_EQ(list.Rows().NameImage(*Attribute(L"PumpView", L"Nozzle")), kCvImageReference);
    EXPECT_EQ(list.Rows().MultiplicityImage(*Attribute(L"PumpView", L"Nozzle")), kCvImageMany);
    // The Link text is worked out from the owner's link class at the time of the call, so the same
    // row turns from PumpCV.Tag to ValveCV.Tag without reopening the list.
    owners.back()->link = L"Valve";
    EXPECT_EQ(list.Rows().CellText(*Row(list, L"Tag"), kCvLink), L"ValveCV.Tag");
}

// One rule decides the editor, the grey fill, a text paste and a cut.
TEST_F(ClassViewRowsTest, OneEditRuleServesEditorShadingPasteAndCut)
{
    CClassViewTreeList& list = Open(L"PumpView");
    ClassViewRows& rows = list.Rows();
    struct Case {
        const wchar_t* row;
        int column;
        bool editable;
    };
    // Units and quantity type open up for Weight but not for the integer Size. Flange belongs to
    // the public NozzleView and is merely shown below Nozzle, so both its cells here are grey,
    // whereas Seal Type lies in the hidden view of PumpView's own node and is editable.
    const Case cases[] = {
        {L"Tag", kCvName, true},           {L"Tag", kCvType, true},
        {L"Seal", kCvType, false},         {L"Tag", kCvLink, false},
        {L"Size", kCvUnits, false},        {L"Weight", kCvUnits, true},
        {L"Size", kCvQuantityType, false}, {L"Weight", kCvQuantityType, true},
        {L"Nozzle.Flange", kCvName, false}, {L"Nozzle.Flange", kCvDescription, false},
        {L"Seal.Seal Type", kCvName, true},
    };
    for (const Case& c : cases) {
        CTreeItem* row = Row(list, c.row);
        ASSERT_NE(row, nullptr) << std::wstring(c.row);
        const std::wstring label = std::wstring(c.row) + L" column " + std::to_wstring(c.column);
        EXPECT_EQ(rows.IsEditable(*row, c.column), c.editable) << label;
        EXPECT_EQ(rows.IsCellShaded(*row, c.column), !c.editable) << label;
        EXPECT_EQ(rows.EditorFor(*row, c.column).kind == ClassViewCellEditor::Kind::None, !c.editable) << label;
        EXPECT_EQ(rows.MayPasteText(row, c.column), c.editable) << label;
        if (c.column != kCvName && c.column != kCvLink) {
            EXPECT_EQ(rows.MayMoveRows(row, c.column), c.editable) << label;
        }
    }
    // A paste the rule refuses writes nothing: the grey row of another view.
    CTreeItem* flange = Row(list, L"Nozzle.Flange");
    rows.SetCellText(*flange, kCvDescription, L"pasted");
    EXPECT_EQ(std::wstring(TextRef(Attribute(L"NozzleView", L"Flange")->GetDescription()).view()), L"");
}

TEST_F(ClassViewRowsTest, EditsReachTheAttribute)
{
    CClassViewTreeList& list = Open(L"PumpView");
    using Getter = const wchar_t* (*)(const CCSClassViewAttribute&);
    struct Case {
        const wchar_t* row;
        int column;
        const wchar_t* text;
        Getter read;
        const wchar_t* stored;
    };
    const Getter displayName = [](const CCSClassViewAttribute& a) { return a.GetDisplayName(); };
    const Getter category = [](const CCSClassViewAttribute& a) { return a.GetCategoryName(); };
    const Getter multiplicity = [](const CCSClassViewAttribute& a) { return a.GetMultiplicity(); };
    // The cases run in order on the same attributes. The display name is first trimmed to Tag No
    // and then replaced by tag no, which shows that a change of case alone is written. Size goes
    // to n and then to 1, since an empty multiplicity is stored as 1.
    const Case cases[] = {
        {L"Tag", kCvDisplayName, L"  Tag No\t", displayName, L"Tag No"},
        {L"Tag", kCvDisplayName, L"tag no", displayName, L"tag no"},
        {L"Tag", kCvDescription, L"Plant tag", [](const CCSClassViewAttribute& a) { return a.GetDescription(); },
         L"Plant tag"},
        {L"Tag", kCvCategory, L"Process", category, L"Process"},
        {L"Size", kCvMultiplicity, L"n", multiplicity, L"n"},
        {L"Size", kCvMultiplicity, L"", multiplicity, L"1"},
        {L"Weight", kCvUnits, L"t", [](const CCSClassViewAttribute& a) { return a.GetUnits(); }, L"t"},
        {L"Size", kCvHelpText, L"Nominal size", [](const CCSClassViewAttribute& a) { return a.GetHelpText(); },
         L"Nominal size"},
    };
    for (const Case& c : cases) {
        list.Rows().SetCellText(*Row(list, c.row), c.column, c.text);
        const CCSClassViewAttribute* attribute = Attribute(L"PumpView", c.row);
        EXPECT_EQ(std::wstring(TextRef(c.read(*attribute)).view()), c.stored) << std::wstring(c.text);
    }
    EXPECT_TRUE(fixture.Store().GetCategoryNames().Find(L"Process").found);
    EXPECT_TRUE(fixture.hints.empty()) << "cell edits send no hint";
    // The library is saved after all cases, so it holds the last display name, tag no, and not the
    // earlier one.
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<HelpText>Nominal size</HelpText>"), std::string::npos);
    EXPECT_NE(saved.find("<DisplayName>tag no</DisplayName>"), std::string::npos);
}

TEST_F(ClassViewRowsTest, RealToStringClearsQuantityTypeAndUnits)
{
    CClassViewTreeList& list = Open(L"PumpView");
    CTreeItem* weight = Row(list, L"Weight");
    // Weight starts as Mass in kg, which do not apply to a string, so one type edit has to empty
    // both fields and lock the Units cell.
    list.Rows().SetCellText(*weight, kCvType, L"String");
    const CCSClassViewAttribute* attribute = Attribute(L"PumpView", L"Weight");
    EXPECT_EQ(attribute->GetDataType(), AttributeTypeString);
    EXPECT_EQ(std::wstring(TextRef(attribute->GetQuantityType()).view()), L"");
    EXPECT_EQ(std::wstring(TextRef(attribute->GetUnits()).view()), L"");
    EXPECT_FALSE(list.Rows().IsEditable(*weight, kCvUnits));
    // The searched text runs from Name to Type without a gap, so it also pins the order of the
    // saved XML attributes.
    EXPECT_NE(fixture.SavedLibrary("Forms.vxcl").find("Name=\"Weight\" PrimaryGUID=\"{F0000000-0000-4000-8000-"
                                                      "000000000043}\" Multiplicity=\"1\" Type=\"String\""),
              std::string::npos);
}

TEST_F(ClassViewRowsTest, QuantityTypeChoicesFollowTheBaseType)
{
    CClassViewTreeList& list = Open(L"PumpView");
    CCSClassViewAttribute* weight = Attribute(L"PumpView", L"Weight");
    // The recent names are reached through static calls and outlive this test's fixture, so they
    // are cleared before and after. Length is then the one recent name the choices can draw on.
    CVXClassStore::ClearRecentTypeNames();
    CVXClassStore::AddRecentTypeName(L"Length");
    struct Case {
        const wchar_t* quantityType;
        std::vector<std::wstring> choices;
    };
    // Choices come from the family of the current type, without that type itself: Length offers
    // Diameter and Thickness, Thickness offers Length and Diameter. Length is recent but not
    // offered for Mass, which has another base type, and an unknown name leaves More... alone.
    const Case cases[] = {
        {L"Mass", {L"More..."}},
        {L"Length", {L"Diameter", L"Thickness", L"More..."}},
        {L"Thickness", {L"Length", L"Diameter", L"More..."}},
        {L"Unknown", {L"More..."}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(weight->SetQuantityType(c.quantityType), EditResult::Refused);
        EXPECT_EQ(list.Rows().QuantityTypeChoices(*weight), c.choices) << std::wstring(c.quantityType);
    }
    CCSClassViewAttribute* size = Attribute(L"PumpView", L"Size");
    EXPECT_EQ(list.Rows().QuantityTypeChoices(*size), (std::vector<std::wstring>{L"Length", L"More..."}));
    CVXClassStore::ClearRecentTypeNames();
}

TEST_F(ClassViewRowsTest, QuantityTypeEditWritesRecentNameAndClearsUnits)
{
    CClassViewTreeList& list = Open(L"PumpView");
    CVXClassStore::ClearRecentTypeNames();
    CTreeItem* weight = Row(list, L"Weight");
    list.Rows().SetCellText(*weight, kCvQuantityType, L"Length");
    const CCSClassViewAttribute* attribute = Attribute(L"PumpView", L"Weight");
    EXPECT_EQ(std::wstring(attribute->GetQuantityType()), L"Length");
    EXPECT_EQ(std::wstring(TextRef(attribute->GetUnits()).view()), L"");
    // The answer is queued before the edit asks for it. The edit matches more... without regard to
    // case and only posts the chooser, so Weight stays at Length until RunQueued.
    fixture.dialogs.quantityTypes.push_back(std::wstring(L"Thickness"));
    list.Rows().SetCellText(*weight, kCvQuantityType, L"more...");
    EXPECT_TRUE(fixture.dialogs.quantityTypeRequests.empty()) << "the chooser waits for the editor to close";
    RunQueued();
    ASSERT_EQ(fixture.dialogs.quantityTypeRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.quantityTypeRequests.front(), L"Length");
    EXPECT_EQ(std::wstring(attribute->GetQuantityType()), L"Thickness");
    OwnedStringArray recent;
    CVXClassStore::GetRecentTypeNames(recent);
    ASSERT_EQ(recent.size(), 2u);
    // Both edits added a name, and the newest comes first: Thickness from the chooser stands
    // before Length.
    EXPECT_EQ(std::wstring(recent[0].view()), L"Thickness");
    CVXClassStore::ClearRecentTypeNames();
}

TEST_F(ClassViewRowsTest, TypeTextsMakeNodesEnumerationsAndReferences)
{
    CClassViewTreeList& list = Open(L"PumpView");
    ClassViewRows& rows = list.Rows();
    rows.SetCellText(*Row(list, L"Size"), kCvType, L"sub classview");
    CCSClassViewAttribute* size = Attribute(L"PumpView", L"Size");
    ASSERT_NE(ClassViewRows::ExpandableView(*size), nullptr);
    EXPECT_TRUE(ClassViewRows::IsNode(*size));
    EXPECT_EQ(rows.CellText(*Row(list, L"Size"), kCvType), L"Node");
    EXPECT_TRUE(Row(list, L"Size")->HasChildren()) << "a new node shows as expandable";

    // The chooser runs after the editor closed; the expanded reference
    // collapses first, so no row shows the view it left.
    CTreeItem* nozzle = Row(list, L"Nozzle.Flange")->parent;
    // Nozzle was fetched as Flange's parent, so it has a child row when its type changes; without
    // one the collapse checks below would prove nothing.
    fixture.dialogs.chosenItems.push_back(fixture.Handle(*fixture.Enumeration(L"Colour")));
    rows.SetCellText(*nozzle, kCvType, L"Enumeration...");
    RunQueued();
    ASSERT_EQ(fixture.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests.front().kind, ChooseItemKind::Enumeration);
    EXPECT_EQ(std::wstring(Attribute(L"PumpView", L"Nozzle")->GetEnumName()), L"Colour");
    EXPECT_FALSE(nozzle->expanded);
    EXPECT_FALSE(nozzle->HasChildren());

    fixture.dialogs.chosenItems.push_back(fixture.Handle(*View(L"NozzleView")));
    rows.SetCellText(*Row(list, L"Tag"), kCvType, L"CLASSVIEW...");
    RunQueued();
    EXPECT_EQ(rows.CellText(*Row(list, L"Tag"), kCvType), L"NozzleView");
    EXPECT_TRUE(Row(list, L"Tag")->HasChildren());

    // A text that is no known type is dropped, and the attribute keeps the type it had.
    rows.SetCellText(*Row(list, L"Colour"), kCvType, L"NoSuchWord");
    EXPECT_EQ(rows.CellText(*Row(list, L"Colour"), kCvType), L"Colour");
}

TEST_F(ClassViewRowsTest, RenameOntoATakenNameIsRefused)
{
    CClassViewTreeList& list = Open(L"PumpView");
    // Names are compared without regard to case, so tag collides with Tag. The attribute stays
    // Size, one error is shown, and the same edit with the free name Bore goes through afterwards.
    list.Rows().SetCellText(*Row(list, L"Size"), kCvName, L"tag");
    EXPECT_NE(Attribute(L"PumpView", L"Size"), nullptr);
    ASSERT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_NE(fixture.errors.shown[0].find(L"with the name tag already exists"), std::wstring::npos)
        << fixture.errors.shown[0];
    list.Rows().SetCellText(*Row(list, L"Size"), kCvName, L"Bore");
    EXPECT_NE(Attribute(L"PumpView", L"Bore"), nullptr);
}

// An attribute of the read-only include: shaded, no editor, no paste, no cut,
// no move, while its neighbour in the root stays editable.
TEST_F(ClassViewRowsTest, AttributeOfTheReadOnlyIncludeTakesNoEdit)
{
    CClassViewTreeList& list = Open(L"V");
    CTreeItem* notes = Row(list, L"Notes");
    CTreeItem* remarks = Row(list, L"Remarks");
    ASSERT_NE(notes, nullptr);
    ClassViewRows& rows = list.Rows();
    for (int column = kCvName; column < kCvColumnCount; ++column) {
        EXPECT_TRUE(rows.IsCellShaded(*notes, column)) << column;
        EXPECT_FALSE(rows.MayPasteText(notes, column)) << column;
        EXPECT_FALSE(rows.MayMoveRows(notes, column)) << column;
    }
    EXPECT_TRUE(rows.IsEditable(*remarks, kCvHelpText));
    // SetCellText is called although the cells are grey, because the write itself must refuse and
    // not rely on the list to hold it back.
    rows.SetCellText(*notes, kCvHelpText, L"Free text");
    rows.SetCellText(*notes, kCvType, L"Integer");
    EXPECT_EQ(std::wstring(TextRef(Attribute(L"V", L"Notes")->GetHelpText()).view()), L"");
    EXPECT_EQ(Attribute(L"V", L"Notes")->GetDataType(), AttributeTypeString);
    EXPECT_FALSE(fixture.Library("FormsLocked.vxci")->IsModified());
    // The same text on Remarks succeeds and marks the root library modified, so the refusal above
    // comes from where Notes is stored and not from the text.
    rows.SetCellText(*remarks, kCvHelpText, L"Free text");
    EXPECT_EQ(std::wstring(Attribute(L"V", L"Remarks")->GetHelpText()), L"Free text");
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
}

// Every library of a root whose first revision is closed is read-only.
class ClosedRootClassViewRowsTest : public ClassViewListTest {
protected:
    ClosedRootClassViewRowsTest() : ClassViewListTest("FormsClosed.vxcl") {}
};

TEST_F(ClosedRootClassViewRowsTest, AReadOnlyViewTakesNoEditInsertDropOrPaste)
{
    CClassViewTreeList& list = Open(L"V", L"");
    ClassViewRows& rows = list.Rows();
    const std::vector<CTreeItem*> shown = list.VisibleRows();
    // An empty list would let the loop below pass without a check, and front() further down needs
    // a row.
    ASSERT_FALSE(shown.empty());
    const TransferPayload payload = FormRowTransfer{16, fixture.Handle(*Attribute(L"V", L"Tag")), 0};
    for (CTreeItem* row : shown) {
        for (int column = kCvName; column < kCvColumnCount; ++column) EXPECT_TRUE(rows.IsCellShaded(*row, column));
        EXPECT_FALSE(rows.MayDropRows(row, payload));
        EXPECT_FALSE(rows.MayInsertAttribute(row, true));
    }
    EXPECT_FALSE(rows.MayInsertAttribute(nullptr, false));
    EXPECT_FALSE(rows.MayPasteRows());
    // The paste is run despite the refusal. Comparing the counts works because the test expanded
    // nothing, so each shown row is one attribute of V.
    rows.PasteRows(shown.front(), payload, RowTransferEffect::Copy);
    EXPECT_EQ(AttributeNames(*View(L"V")).size(), shown.size());
}

} // namespace
} // namespace vxtest
