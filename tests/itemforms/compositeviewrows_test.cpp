/*
 * Checks the rows of the composite view list below the level of commands: what a cell shows, which
 * cells take text, what a written text does to the attribute, and how routes are built and
 * followed. Text goes in through SetCellText as an editor or a paste would send it, and is read
 * back from the cell, the attribute or the saved library. Choices that need a dialog run later
 * from the event loop, so those tests process events before they look. The last tests call the
 * route and synchronising functions directly.
 */
#include "itemforms/compositeviewtestsupport.h"

#include "forms/compositeform/compositeviewrows_sync.h"
#include "viewsunits/route.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::CompositeFormTest;

using CompositeViewRowsTest = CompositeFormTest;

// For an object or an enumeration the type cell shows the name of the class or enumeration, as
// with Flange and Colour, and not the kind of type. The final check ties the row order to the
// stored order.
TEST_F(CompositeViewRowsTest, CellsShowTheEffectiveValues)
{
    struct Case {
        const wchar_t* row;
        int column;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"Tag", kCompositeName, L"Tag"},
        {L"Tag", kCompositeType, L"String"},
        {L"Tag", kCompositeMultiplicity, L"1"},
        {L"Tag", kCompositeRoute, L"Tag"},
        {L"Weight", kCompositeDescription, L"Dry weight."},
        {L"Weight", kCompositeType, L"Real"},
        {L"Weight", kCompositeQuantityType, L"Mass"},
        {L"Flanges", kCompositeType, L"Flange"},
        {L"Flanges", kCompositeMultiplicity, L"n"},
        {L"Flanges", kCompositeRoute, L"Nozzle(*).Flange"},
        {L"Paint", kCompositeType, L"Colour"},
        {L"Paint", kCompositeCategory, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(c.row, c.column), c.text) << "row " << testing::PrintToString(c.row) << " column " << c.column;
    }
    EXPECT_EQ(RowNames(List()), AttributeNames());
}

TEST_F(CompositeViewRowsTest, TrailingBreaksAndBlanksAreCutFromCells)
{
    // The store takes the route with its blank and line break; only the cell's text is cut.
    ASSERT_EQ(Attribute(L"Tag")->SetRoute(L"Tag \r\n"), EditResult::Written);
    EXPECT_EQ(Cell(L"Tag", kCompositeRoute), L"Tag");
}

// One test decides the editor, the shading, a text paste and a cut.
TEST_F(CompositeViewRowsTest, OneRuleDecidesWhichCellsTakeText)
{
    struct Case {
        const wchar_t* row;
        int column;
        bool editable;
    };
    const Case cases[] = {
        {L"Tag", kCompositeName, true},          {L"Tag", kCompositeDescription, true},
        {L"Tag", kCompositeType, true},          {L"Tag", kCompositeMultiplicity, true},
        {L"Tag", kCompositeQuantityType, false}, {L"Weight", kCompositeQuantityType, true},
        {L"Tag", kCompositeRoute, true},         {L"Tag", kCompositeCategory, true},
    };
    // The quantity type depends on the row's data type: Tag is a String and refuses it, Weight is
    // a Real and takes it. All other columns tried take text.
    for (const Case& c : cases) {
        EXPECT_EQ(Rows().IsCellEditable(*Row(c.row), c.column), c.editable)
            << testing::PrintToString(c.row) << " column " << c.column;
    }
    // SealCV lies in the read-only include alone.
    CCompositeViewTreeList& locked = Open(L"SealCV")->CompositeList();
    CTreeItem* seal = RowIn(locked, L"Seal Type");
    ASSERT_NE(seal, nullptr);
    for (int column = 0; column < kCompositeColumnCount; ++column) {
        EXPECT_FALSE(locked.Rows().IsCellEditable(*seal, column)) << column;
    }
    // A paste or cut into a locked cell writes nothing.
    locked.Rows().SetCellText(*seal, kCompositeMultiplicity, L"n");
    locked.Rows().SetCellText(*seal, kCompositeRoute, L"");
    EXPECT_EQ(locked.Rows().CellText(*seal, kCompositeMultiplicity), L"1");
    EXPECT_EQ(locked.Rows().CellText(*seal, kCompositeRoute), L"Seal Type");
    EXPECT_FALSE(fixture.Library("FormsLocked.vxci")->IsModified());
}

TEST_F(CompositeViewRowsTest, EditorsOfferTheirChoices)
{
    // The last two choices open a chooser instead of naming a type. The editor starts on Object,
    // although the cell itself shows the class name Flange.
    const CompositeCellEditor type = Rows().EditorFor(*Row(L"Flanges"), kCompositeType);
    EXPECT_EQ(type.kind, CompositeCellEditor::DropDownList);
    EXPECT_EQ(type.choices, (std::vector<std::wstring>{L"String", L"Integer", L"Real", L"Boolean", L"Date", L"Binary",
                                                        L"Enumeration...", L"Object..."}));
    EXPECT_EQ(type.initialText, L"Object");
    const CompositeCellEditor multiplicity = Rows().EditorFor(*Row(L"Flanges"), kCompositeMultiplicity);
    EXPECT_EQ(multiplicity.choices, (std::vector<std::wstring>{L"1", L"n"}));
    EXPECT_EQ(multiplicity.initialText, L"n");
    // The recent names are static and shared by every store, so they are cleared before use and
    // again afterwards. Otherwise the list of choices would depend on the tests run before.
    CVXClassStore::ClearRecentTypeNames();
    CVXClassStore::AddRecentTypeName(L"Length");
    const CompositeCellEditor quantity = Rows().EditorFor(*Row(L"Weight"), kCompositeQuantityType);
    EXPECT_EQ(quantity.kind, CompositeCellEditor::EditableCombo);
    EXPECT_EQ(quantity.choices, (std::vector<std::wstring>{L"Length", L"More..."}));
    EXPECT_EQ(quantity.initialText, L"Mass");
    CVXClassStore::ClearRecentTypeNames();
    EXPECT_EQ(Rows().EditorFor(*Row(L"Tag"), kCompositeRoute).kind, CompositeCellEditor::EditBox);
}

TEST_F(CompositeViewRowsTest, TypeTextsNameATypeAnEnumerationOrAClass)
{
    struct Case {
        const wchar_t* text;
        AttributeType type;
        const wchar_t* cell;
    };
    const Case cases[] = {
        {L"Int", AttributeTypeInteger, L"Integer"},
        {L"Pump", AttributeTypeObject, L"Pump"},
        {L"Colour", AttributeTypeEnumeration, L"Colour"},
        {L"Gizmo", AttributeTypeString, L"String"},
        {L"", AttributeTypeString, L"String"},
    };
    for (const Case& c : cases) {
        // Each case starts from String, so the type set by one case cannot pass for the result of
        // the next. "Int" is enough for Integer, a class or enumeration is found by its name, and
        // an unknown or empty text ends as String.
        AllowRefusal(Attribute(L"Tag")->SetDataType(AttributeTypeString));
        Rows().SetCellText(*Row(L"Tag"), kCompositeType, c.text);
        EXPECT_EQ(Attribute(L"Tag")->GetDataType(), c.type) << testing::PrintToString(c.text);
        EXPECT_EQ(Cell(L"Tag", kCompositeType), c.cell) << testing::PrintToString(c.text);
    }
}

TEST_F(CompositeViewRowsTest, ChooserChoicesRunOnceTheEditorHasClosed)
{
    fixture.dialogs.chosenItems.push_back(fixture.Handle(*fixture.Class(L"Nozzle")));
    Rows().SetCellText(*Row(L"Tag"), kCompositeType, L"Object...");
    // SetCellText only queues the chooser, so no request exists yet. The dialog opens when the
    // event loop runs again, after the editor that sent the text has closed.
    EXPECT_TRUE(fixture.dialogs.chooseItemRequests.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(fixture.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests[0].kind, ChooseItemKind::Class);
    EXPECT_EQ(Cell(L"Tag", kCompositeType), L"Nozzle");

    fixture.dialogs.quantityTypes.push_back(L"Length");
    // The entry is matched without regard to case. The dialog is given the present quantity type,
    // Mass, and the chosen one goes to the front of the recent names.
    Rows().SetCellText(*Row(L"Weight"), kCompositeQuantityType, L"more...");
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.dialogs.quantityTypeRequests, (std::vector<std::wstring>{L"Mass"}));
    EXPECT_EQ(Cell(L"Weight", kCompositeQuantityType), L"Length");
    OwnedStringArray recent;
    CVXClassStore::GetRecentTypeNames(recent);
    ASSERT_NE(recent.size(), 0u);
    EXPECT_EQ(recent[0].view(), L"Length");

    // Cancelled: nothing changes.
    Rows().SetCellText(*Row(L"Tag"), kCompositeType, L"Enumeration...");
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(L"Tag", kCompositeType), L"Nozzle");
}

TEST_F(CompositeViewRowsTest, WritesReachTheSavedLibrary)
{
    // An emptied multiplicity reads back as 1. A category name that is new to the store is added
    // to its list of names by the write.
    Rows().SetCellText(*Row(L"Tag"), kCompositeMultiplicity, L"");
    Rows().SetCellText(*Row(L"Flanges"), kCompositeMultiplicity, L"1");
    Rows().SetCellText(*Row(L"Tag"), kCompositeRoute, L"Nozzle(1).Flange.Rating");
    Rows().SetCellText(*Row(L"Tag"), kCompositeCategory, L"Plant data");
    Rows().SetCellText(*Row(L"Tag"), kCompositeDescription, L"The tag");
    EXPECT_STREQ(Attribute(L"Tag")->GetMultiplicity(), L"1");
    EXPECT_STREQ(Attribute(L"Flanges")->GetMultiplicity(), L"1");
    EXPECT_EQ(fixture.Store().GetCategoryNames().Find(L"Plant data").found, true);
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<Route>Nozzle(1).Flange.Rating</Route>"), std::string::npos);
    EXPECT_NE(saved.find("<CategoryName>Plant data</CategoryName>"), std::string::npos);
    EXPECT_NE(saved.find("<Description>The tag</Description>"), std::string::npos);
    EXPECT_TRUE(fixture.hints.empty());
}

TEST_F(CompositeViewRowsTest, ARenameOntoAnotherAttributesNameIsRefused)
{
    // Names are compared without regard to case, so WEIGHT clashes with Weight and the rename is
    // refused with one error. TAG clashes only with the attribute being renamed and is therefore
    // allowed.
    Rows().SetCellText(*Row(L"Tag"), kCompositeName, L"WEIGHT");
    EXPECT_STREQ(Attribute(L"Tag")->GetName(), L"Tag");
    ASSERT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_EQ(fixture.errors.shown[0], L"A composite view attribute with the name WEIGHT already exists");
    Rows().SetCellText(*Row(L"Tag"), kCompositeName, L"TAG");
    EXPECT_NE(Row(L"TAG"), nullptr);
}

TEST_F(CompositeViewRowsTest, StoredOrderAndColumnsSortWithoutRegardToCase)
{
    List().SortByColumn(kCompositeName, true);
    EXPECT_EQ(RowNames(List()),
              (std::vector<std::wstring>{L"Flanges", L"Paint", L"Rated Flanges", L"Rating", L"Tag", L"Weight"}));
    List().SortByColumn(kCompositeRoute, false);
    EXPECT_EQ(RowNames(List()).front(), L"Weight");
    // Column -1 stands for no sorting and brings back the stored order.
    List().SortByColumn(-1, true);
    EXPECT_EQ(RowNames(List()), AttributeNames());
}

TEST_F(CompositeViewRowsTest, RoutesFollowTheClassFormsRows)
{
    CCSClassAttribute* nozzle = fixture.Attribute(L"Pump", L"Nozzle");
    CCSClassAttribute* flange = fixture.Attribute(L"Nozzle", L"Flange");
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    CCSClassAttribute* role = nullptr;
    std::vector<CCSClassAttribute*> motorAttributes;
    fixture.Class(L"Motor")->GetAllAttributes(motorAttributes);
    // The role attribute is found by its flag and not by a name. The expected routes below are
    // built from its own name and multiplicity, so they hold whether or not it can occur many
    // times.
    for (CCSClassAttribute* attribute : motorAttributes) {
        if (attribute->IsRoleAttribute()) role = attribute;
    }
    ASSERT_NE(role, nullptr);
    const bool roleMany = std::wstring_view(role->GetMultiplicity()) == L"n";
    struct Case {
        std::vector<CCSClassAttribute*> chain;
        std::wstring route;
    };
    const Case cases[] = {
        {{tag}, L"Tag"},
        {{nozzle}, L"Nozzle(*)"},
        {{nozzle, flange}, L"Nozzle(1).Flange"},
        {{nozzle, flange, nozzle}, L"Nozzle(1).Flange.Nozzle(*)"},
        {{role}, std::wstring(role->GetName()) + (roleMany ? L"(*)" : L"")},
        {{role, tag}, std::wstring(role->GetName()) + (roleMany ? L"(1)" : L"") + L".Tag"},
    };
    // A step that can occur many times gets (*) at the end of the route and (1) on the way. In
    // Nozzle, Flange, Nozzle the same attribute therefore appears once as Nozzle(1) and once as
    // Nozzle(*). A step that occurs once gets no index.
    for (const Case& c : cases) EXPECT_EQ(BuildRouteFromRow(c.chain), c.route);
}

TEST_F(CompositeViewRowsTest, ARouteGivesTheMultiplicityOfWhatItReaches)
{
    struct Case {
        const wchar_t* route;
        const wchar_t* multiplicity;
    };
    const Case cases[] = {
        {L"Nozzle(*).Flange", L"n"},           {L"Nozzle(1).Flange", L"1"},
        {L"Nozzle(1).Flange[Rating=*]", L"n"}, {L"Nozzle(1).Flange[Rating=1]", L"1"},
        {L"Nozzle(2)", L"1"},                  {L"Nozzle", L"n"},
        {L"Tag", L"1"},
    };
    for (const Case& c : cases) {
        // A route has to be parsed and then resolved against the class before its multiplicity can
        // be asked. It is n when a step is left open, by (*), by a condition such as [Rating=*],
        // or by no index on Nozzle, which can occur many times. A fixed index such as (2) picks
        // one and gives 1.
        CRoute route;
        ASSERT_EQ(route.Parse(c.route), S_OK) << testing::PrintToString(c.route);
        ASSERT_EQ(route.Resolve(fixture.Class(L"Pump")), S_OK) << testing::PrintToString(c.route);
        EXPECT_EQ(RouteMultiplicity(route), c.multiplicity) << testing::PrintToString(c.route);
    }
}

TEST_F(CompositeViewRowsTest, SynchronisingTakesTypeAndMultiplicityFromTheReachedAttribute)
{
    CCSCompositeViewAttribute& paint = *Attribute(L"Paint");
    // Type, quantity type and multiplicity are first set to values that do not fit the reached
    // attribute, so each has to be changed by the call. The quantity type is cleared because an
    // enumeration has none; name and route stay as they are.
    ASSERT_EQ(paint.SetDataType(AttributeTypeString), EditResult::Written);
    ASSERT_EQ(paint.SetQuantityTypeName(L"Mass"), EditResult::Written);
    ASSERT_EQ(paint.SetMultiplicity(L"n"), EditResult::Written);
    SynchroniseWithClassAttribute(paint);
    EXPECT_EQ(paint.GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(Cell(L"Paint", kCompositeType), L"Colour");
    EXPECT_STREQ(paint.GetMultiplicity(), L"1");
    EXPECT_EQ(paint.GetQuantityType(), nullptr);
    EXPECT_STREQ(paint.GetName(), L"Paint");
    EXPECT_STREQ(paint.GetRoute(), L"Nozzle(1).Flange.Paint");
    EXPECT_TRUE(fixture.prompt.asked.empty());

    CCSCompositeViewAttribute& flanges = *Attribute(L"Flanges");
    // The route Nozzle(*).Flange reaches many, so the 1 written here has to turn back into n.
    ASSERT_EQ(flanges.SetMultiplicity(L"1"), EditResult::Written);
    SynchroniseWithClassAttribute(flanges);
    EXPECT_STREQ(flanges.GetMultiplicity(), L"n");
    EXPECT_EQ(Cell(L"Flanges", kCompositeType), L"Flange");
}

TEST_F(CompositeViewRowsTest, SynchronisingWarnsAndChangesNothingWhenTheRouteFails)
{
    struct Case {
        const wchar_t* route;
        bool removeClass;
        std::wstring warning;
    };
    const Case cases[] = {
        {L"", false, L"Cannot synchronise because Route has not been set"},
        {L"Nozzle(", false, L"Failed to parse route - "},
        {L"Tag", true, L"Cannot find class associated with the Composite View"},
        {L"Nope", false, L"Failed to resolve the route - "},
    };
    for (const Case& c : cases) {
        CCSCompositeViewAttribute& tag = *Attribute(L"Tag");
        AllowRefusal(tag.SetRoute(c.route));
        COMCompositeView* primary = View().GetPrimaryDefinition();
        // The class name is changed only around the call and put back before the checks, because a
        // failing ASSERT leaves the test at once and the next case needs Pump again.
        if (c.removeClass) primary->ClassName.Assign(L"Gone");
        // Cleared for each case, so that the count of one warning holds for this case alone.
        fixture.prompt.asked.clear();
        SynchroniseWithClassAttribute(tag);
        if (c.removeClass) primary->ClassName.Assign(L"Pump");
        ASSERT_EQ(fixture.prompt.asked.size(), 1u) << testing::PrintToString(c.route);
        const std::wstring& shown = fixture.prompt.asked[0].text;
        // Only the start of the text is compared. A warning that ends in a blank must be followed
        // by more text; the others must match in full.
        EXPECT_EQ(shown.substr(0, c.warning.size()), c.warning);
        // The failures add the route's own description.
        EXPECT_EQ(shown.size() > c.warning.size(), c.warning.back() == L' ') << testing::PrintToString(shown);
        EXPECT_EQ(tag.GetDataType(), AttributeTypeString);
        EXPECT_STREQ(tag.GetMultiplicity(), L"1");
    }
}

} // namespace
