/*
 * Drives whole class forms over a fixture library and checks that the rows shown, the class store
 * and the hints sent out stay in step. A test opens a form on a class, selects a row, asks for a
 * command's state and executes it, then compares the form's row names with the attribute order in
 * the store. Dialog answers are queued in the fixture before a command runs, and the requests and
 * service calls it made are read back afterwards. Where several forms are open, a hint route
 * passes the document's hints to the forms added to it, which is how an edit in one reaches the
 * others. Later tests cover the clipboard, moving rows between classes, saved columns and the form
 * factory.
 */
#include "itemforms/classformtestsupport.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "forms/classform/classformmenus.h"
#include "forms/itemform/formfactory.h"
#include "forms/treelistmodel.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/ownercontextmenu.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSettings>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using vxtest::ClassFormRow;
using vxtest::ClassFormRowNames;
using vxtest::ClassFormSelect;
using vxtest::ClassFormState;
using vxtest::OpenClassForm;

// Reads the order straight from the class, inherited attributes included, so that a form which
// updates its rows but not the store, or the reverse, is caught. A null name becomes an empty
// string, because a wstring cannot be built from a null pointer.
std::vector<std::wstring> ClassFormStoreOrder(const CCSClass& item)
{
    std::vector<CCSClassAttribute*> all;
    item.GetAllAttributes(all);
    std::vector<std::wstring> names;
    for (const CCSClassAttribute* attribute : all) {
        names.emplace_back(attribute->GetName() != nullptr ? attribute->GetName() : L"");
    }
    return names;
}

// The scripted attribute dialog: OK after naming the new attribute.
std::function<ItemDialogResult(const ItemDialogRequest&)> ClassFormNamingDialog(vxtest::FormFixture& fixture,
                                                                                std::wstring name)
{
    // The attribute already exists when the dialog is asked, so the answer only resolves its
    // handle and renames it. The fixture is captured by reference and must outlive the queued
    // answer; the name is copied.
    return [&fixture, name](const ItemDialogRequest& request) {
        auto* attribute = static_cast<CCSClassAttribute*>(fixture.Store().Resolve(request.item).item);
        AllowRefusal(attribute->SetName(name.c_str()));
        return ItemDialogResult{true, {}};
    };
}

TEST(ClassForm, ShowsEveryAttributeOfTheClassUnderItsName)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    // The list's own model and the source model below are watched separately, since a fault in
    // passing changes from one to the other could leave either of them consistent on its own.
    QAbstractItemModelTester viewTester(form->ClassList().model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester sourceTester(&form->ClassList().SourceModel(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pump"));
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Tag", L"Size", L"Nozzle", L"Weight"));
    std::vector<std::wstring> sources;
    for (const wchar_t* name : {L"Tag", L"Size", L"Nozzle", L"Weight"}) {
        // Cell 1 is the source, the class that owns the attribute: Equipment for the inherited
        // Weight, Pump for the rest.
        sources.push_back(form->ClassList().Rows().CellText(*ClassFormRow(*form, name), 1));
    }
    EXPECT_THAT(sources, ElementsAre(L"Pump", L"Pump", L"Pump", L"Equipment"));
    // Nothing is compared afterwards: the two fatal testers do the checking while rows come and
    // go.
    form->ClassList().ExpandAll();
    form->ClassList().CollapseAll();
}

TEST(ClassForm, InsertAfterKeepsTheAttributeTheDialogConfirms)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    CCSClass* pump = fixture.Class(L"Pump");
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"));
    ASSERT_TRUE(ClassFormState(*form, Cmd::InsertAfter).enabled);

    // The answer has to be queued first, because the dialog is asked and answered within Execute.
    fixture.dialogs.itemAnswers.push_back(ClassFormNamingDialog(fixture, L"Flow"));
    form->Execute(Cmd::InsertAfter);
    ASSERT_EQ(fixture.dialogs.itemRequests.size(), 1u);
    const ItemDialogRequest& request = fixture.dialogs.itemRequests.front();
    EXPECT_EQ(request.kind, ItemAttribute);
    EXPECT_EQ(request.owner, fixture.Handle(*pump));
    // The selected row travels as the anchor, so Flow lands directly behind Tag.
    EXPECT_EQ(request.anchor, fixture.Handle(*fixture.Attribute(L"Pump", L"Tag")));
    EXPECT_TRUE(request.newAttribute);
    EXPECT_THAT(ClassFormStoreOrder(*pump), ElementsAre(L"Tag", L"Flow", L"Size", L"Nozzle", L"Weight"));
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Tag", L"Flow", L"Size", L"Nozzle", L"Weight"));
    // The new row becomes the current one, in place of the row the insertion started from.
    EXPECT_EQ(form->ClassList().CurrentItem(), ClassFormRow(*form, L"Flow"));

    // Cancelled: the attribute made for the dialog goes again.
    ClassFormSelect(*form, ClassFormRow(*form, L"Size"));
    // No answer is queued this time, which the fixture's dialogs treat as a cancel. The request is
    // still recorded, hence two in all, while store and rows stay as they were.
    form->Execute(Cmd::InsertBefore);
    EXPECT_EQ(fixture.dialogs.itemRequests.size(), 2u);
    EXPECT_THAT(ClassFormStoreOrder(*pump), ElementsAre(L"Tag", L"Flow", L"Size", L"Nozzle", L"Weight"));
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Tag", L"Flow", L"Size", L"Nozzle", L"Weight"));
    // The new attribute must also appear in the saved library, not only in memory.
    EXPECT_NE(fixture.SavedLibrary("Forms.vxcl").find("Name=\"Flow\""), std::string::npos);
}

TEST(ClassForm, InsertBeforeWithoutARowPutsTheAttributeFirst)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Valve");
    // Without a current row there is nothing to insert after, but inserting before still has a
    // meaning: the top of the class.
    ASSERT_EQ(form->ClassList().CurrentItem(), nullptr);
    ASSERT_TRUE(ClassFormState(*form, Cmd::InsertBefore).enabled);
    EXPECT_FALSE(ClassFormState(*form, Cmd::InsertAfter).enabled);
    fixture.dialogs.itemAnswers.push_back(ClassFormNamingDialog(fixture, L"Bore"));
    form->Execute(Cmd::InsertBefore);
    EXPECT_THAT(ClassFormStoreOrder(*fixture.Class(L"Valve")), ElementsAre(L"Bore", L"Tag"));
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Bore", L"Tag"));

    // Before an inherited first row: the new attribute is the class's first.
    CCSClass* pump = fixture.Class(L"Pump");
    for (const wchar_t* name : {L"Tag", L"Size", L"Nozzle"}) {
        ASSERT_TRUE(pump->DeleteAttribute(pump->FindAttribute(name, true)));
    }
    // Opened only after the deletions, so the form starts with Weight as its single row and needs
    // no hint to catch up.
    auto pumpForm = OpenClassForm(fixture, L"Pump");
    ClassFormSelect(*pumpForm, ClassFormRow(*pumpForm, L"Weight"));
    fixture.dialogs.itemAnswers.push_back(ClassFormNamingDialog(fixture, L"Flow"));
    pumpForm->Execute(Cmd::InsertBefore);
    // The inherited row is not handed to the dialog as an anchor. The null anchor stands for the
    // top, so Flow comes before Weight.
    EXPECT_TRUE(fixture.dialogs.itemRequests.back().anchor.IsNull());
    EXPECT_THAT(ClassFormStoreOrder(*pump), ElementsAre(L"Flow", L"Weight"));
    EXPECT_THAT(ClassFormRowNames(*pumpForm), ElementsAre(L"Flow", L"Weight"));
}

TEST(ClassForm, MovesFollowTheStoreAndReachTheOtherForms)
{
    vxtest::FormFixture fixture;
    // Brings the document's hints to the added forms; the subclass form learns of the moves made
    // in the Pump form this way.
    vxtest::ClassFormHintRoute route(fixture.Document());
    auto pumpForm = OpenClassForm(fixture, L"Pump");
    auto subclassForm = OpenClassForm(fixture, L"Centrifugal Pump");
    route.Add(*pumpForm);
    route.Add(*subclassForm);
    QAbstractItemModelTester tester(pumpForm->ClassList().model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    CCSClass* pump = fixture.Class(L"Pump");

    ClassFormSelect(*pumpForm, ClassFormRow(*pumpForm, L"Tag"));
    EXPECT_FALSE(ClassFormState(*pumpForm, Cmd::MoveUp).enabled);
    ASSERT_TRUE(ClassFormState(*pumpForm, Cmd::MoveDown).enabled);
    // Tag trades places with Size, going from the first position to the second.
    pumpForm->Execute(Cmd::MoveDown);
    EXPECT_THAT(ClassFormStoreOrder(*pump), ElementsAre(L"Size", L"Tag", L"Nozzle", L"Weight"));
    EXPECT_THAT(ClassFormRowNames(*pumpForm), ElementsAre(L"Size", L"Tag", L"Nozzle", L"Weight"));
    // The selection follows the attribute and not the position, so the MoveUp further down acts on
    // Tag again and restores the order.
    EXPECT_EQ(pumpForm->ClassList().CurrentItem(), ClassFormRow(*pumpForm, L"Tag"));
    ASSERT_FALSE(fixture.hints.empty());
    EXPECT_EQ(fixture.hints.back().number, UpdateHint::ItemChanged);
    EXPECT_EQ(fixture.hints.back().kind, ItemClass);
    EXPECT_EQ(fixture.hints.back().item, ItemPtr(pump));
    // A move names the form it was made in as the sender.
    EXPECT_EQ(fixture.hints.back().sender, pumpForm.get());
    // The subclass lists its own Impeller and Driver first and Pump's attributes after them, in
    // Pump's new order. The hint names Pump, not the subclass, and the form must still refill.
    EXPECT_THAT(ClassFormRowNames(*subclassForm),
                ElementsAre(L"Impeller", L"Driver", L"Size", L"Tag", L"Nozzle", L"Weight"));

    pumpForm->Execute(Cmd::MoveUp);
    EXPECT_THAT(ClassFormStoreOrder(*pump), ElementsAre(L"Tag", L"Size", L"Nozzle", L"Weight"));
    EXPECT_THAT(ClassFormRowNames(*pumpForm), ElementsAre(L"Tag", L"Size", L"Nozzle", L"Weight"));
}

TEST(ClassForm, SortingDisablesMovesUntilStopped)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    EXPECT_FALSE(ClassFormState(*form, Cmd::StopSorting).enabled);
    // The false asks for descending order, as the names below show.
    form->ClassList().SortByColumn(0, false);
    // Size could move both ways in an unsorted list, so only the sorting can be what disables the
    // moves.
    ClassFormSelect(*form, ClassFormRow(*form, L"Size"));
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Weight", L"Tag", L"Size", L"Nozzle"));
    EXPECT_FALSE(ClassFormState(*form, Cmd::MoveUp).enabled);
    EXPECT_FALSE(ClassFormState(*form, Cmd::MoveDown).enabled);
    ASSERT_TRUE(ClassFormState(*form, Cmd::StopSorting).enabled);
    form->Execute(Cmd::StopSorting);
    // The store's order returns, and Size is still the current row, which is why MoveUp is open
    // again without a new selection.
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Tag", L"Size", L"Nozzle", L"Weight"));
    EXPECT_TRUE(ClassFormState(*form, Cmd::MoveUp).enabled);
}

TEST(ClassForm, DeleteRemovesEveryRowShowingTheAttributeInEveryForm)
{
    vxtest::FormFixture fixture;
    vxtest::ClassFormHintRoute route(fixture.Document());
    auto first = OpenClassForm(fixture, L"Node");
    auto second = OpenClassForm(fixture, L"Node");
    route.Add(*first);
    route.Add(*second);
    QAbstractItemModelTester tester(second->ClassList().model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Parent is itself of a type that shows Parent and Tag again, so each expansion adds one of
    // both below the row. Two expansions turn the two rows into six: three Parents going down,
    // then the three Tags coming back up. The last argument of ClassFormRow picks among rows of
    // the same name, counting from 0.
    for (CClassForm* form : {first.get(), second.get()}) {
        form->ClassList().Expand(ClassFormRow(*form, L"Parent"), true);
        form->ClassList().Expand(ClassFormRow(*form, L"Parent", 1), true);
    }
    ASSERT_THAT(ClassFormRowNames(*first), ElementsAre(L"Parent", L"Parent", L"Parent", L"Tag", L"Tag", L"Tag"));

    // Index 2 is the last Tag, the one on the top level. The nested two show the same attribute
    // and must go along with it.
    ClassFormSelect(*first, ClassFormRow(*first, L"Tag", 2));
    ASSERT_TRUE(ClassFormState(*first, Cmd::Delete).enabled);
    first->Execute(Cmd::Delete);
    EXPECT_EQ(fixture.Class(L"Node")->FindAttribute(L"Tag", false), nullptr);
    EXPECT_THAT(ClassFormRowNames(*first), ElementsAre(L"Parent", L"Parent", L"Parent"));
    EXPECT_THAT(ClassFormRowNames(*second), ElementsAre(L"Parent", L"Parent", L"Parent"));
    ASSERT_FALSE(fixture.hints.empty());
    EXPECT_EQ(fixture.hints.back().number, UpdateHint::ItemsAddedRemoved);
    EXPECT_EQ(fixture.hints.back().kind, ItemAttribute);
    // The deletion hint has no sender, unlike the hint for a move, yet both forms must end up with
    // the same rows.
    EXPECT_EQ(fixture.hints.back().sender, nullptr);

    // A row's subtree goes with it.
    ClassFormSelect(*second, ClassFormRow(*second, L"Parent"));
    // Run from the second form this time, to show that the first one follows in that direction as
    // well. All three Parent rows stand for one attribute, so nothing is left.
    second->Execute(Cmd::Delete);
    EXPECT_TRUE(ClassFormRowNames(*first).empty());
    EXPECT_TRUE(ClassFormRowNames(*second).empty());
}

TEST(ClassForm, DeleteIsRefusedOnInheritedAndLockedRows)
{
    vxtest::FormFixture fixture;
    auto pumpForm = OpenClassForm(fixture, L"Pump");
    ClassFormSelect(*pumpForm, ClassFormRow(*pumpForm, L"Weight"));
    EXPECT_FALSE(ClassFormState(*pumpForm, Cmd::Delete).enabled);
    // Executed although it is disabled: the command itself has to refuse, not just its menu state.
    pumpForm->Execute(Cmd::Delete);
    EXPECT_NE(fixture.Attribute(L"Pump", L"Weight"), nullptr);

    auto casingForm = OpenClassForm(fixture, L"Casing");
    ClassFormSelect(*casingForm, ClassFormRow(*casingForm, L"Material"));
    EXPECT_FALSE(ClassFormState(*casingForm, Cmd::Delete).enabled);
    EXPECT_FALSE(ClassFormState(*casingForm, Cmd::MoveDown).enabled);
    casingForm->Execute(Cmd::Delete);
    // Material comes from the compiled include, so it stays and cannot move, even though the form
    // shows Liner next to it.
    EXPECT_THAT(ClassFormRowNames(*casingForm), ElementsAre(L"Liner", L"Material"));
    // Covers both forms: a refused command must not send a hint either.
    EXPECT_TRUE(fixture.hints.empty());
}

TEST(ClassForm, LocateExpandsTheRouteAndSelectsItsEnd)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    // Hands the hint straight to this form, so no route is needed. The text is a dotted path of
    // attribute names that starts below Pump.
    const auto locate = [&](const wchar_t* route) {
        form->OnUpdate(UpdateHint{UpdateHint::LocateItem, ItemAttribute, {}, CLocationObject{2, L"Pump", route, 0}});
    };
    // The empty name between the two dots makes the route unusable. Nothing is highlighted and the
    // form keeps its four rows unexpanded.
    locate(L"A..B");
    EXPECT_EQ(form->ClassList().HighlightedItem(), nullptr);
    EXPECT_EQ(ClassFormRowNames(*form).size(), 4u);

    // Names match without regard to case, and the bracketed number after nozzle does not prevent
    // the match. Nozzle and Flange are expanded on the way, which puts Rating at depth 2, counting
    // the top rows as 0.
    locate(L"nozzle(1).FLANGE.Rating");
    const CTreeItem* located = form->ClassList().HighlightedItem();
    ASSERT_NE(located, nullptr);
    EXPECT_EQ(form->ClassList().Rows().Attribute(located), fixture.Attribute(L"Flange", L"Rating"));
    EXPECT_EQ(located->depth, 2);
    // The status shows the names as the store spells them, not as the route was typed.
    EXPECT_EQ(form->StatusText(), L"Pump::Nozzle.Flange.Rating");

    // A name not found below ends the walk on the last row.
    locate(L"Size.Bogus");
    EXPECT_EQ(form->ClassList().HighlightedItem(), form->ClassList().VisibleRows().back());

    // A form whose rows show none of the route leaves them alone.
    auto valveForm = OpenClassForm(fixture, L"Valve");
    valveForm->OnUpdate(
        UpdateHint{UpdateHint::LocateItem, ItemAttribute, {}, CLocationObject{2, L"Pump", L"Nozzle.Flange", 0}});
    EXPECT_EQ(valveForm->ClassList().HighlightedItem(), nullptr);
}

TEST(ClassForm, HintsCloseRetitleAndRefill)
{
    vxtest::FormFixture fixture;
    vxtest::ClassFormHintRoute route(fixture.Document());
    auto pumpForm = OpenClassForm(fixture, L"Pump");
    auto valveForm = OpenClassForm(fixture, L"Valve");
    auto nozzleForm = OpenClassForm(fixture, L"Nozzle");
    for (CClassForm* form : {pumpForm.get(), valveForm.get(), nozzleForm.get()}) route.Add(*form);
    CCSClass* equipment = fixture.Class(L"Equipment");

    // Equipment loses Weight: Pump's inherited row goes with the refill.
    ASSERT_TRUE(equipment->DeleteAttribute(equipment->FindAttribute(L"Weight", true)));
    // Deleting in the store changes no form by itself here; the hint has to be sent by hand for
    // the rows to follow.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemClass, equipment, nullptr);
    EXPECT_THAT(ClassFormRowNames(*pumpForm), ElementsAre(L"Tag", L"Size", L"Nozzle"));

    ASSERT_EQ(fixture.Class(L"Pump")->SetName(L"Pump 2"), EditResult::Written);
    // The class is looked up under its new name, as the store already has the rename and only the
    // window title is behind.
    fixture.Document().UpdateViewsItemChanged(ItemClass, fixture.Class(L"Pump 2"), nullptr);
    EXPECT_EQ(pumpForm->windowTitle(), QStringLiteral("Pump 2"));

    // Valve is still in the store. The hint alone closes the form showing it, while the Pump form
    // stays open.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemClass, fixture.Class(L"Valve"), nullptr);
    EXPECT_TRUE(vxtest::ClassFormClosed(*valveForm));
    EXPECT_FALSE(vxtest::ClassFormClosed(*pumpForm));
    // A library added or removed closes the remaining forms, even Pump's, whose class is in
    // Forms.vxcl and not in the library named here.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemLibrary, fixture.Library("FormsLocked.vxci"), nullptr);
    EXPECT_TRUE(vxtest::ClassFormClosed(*pumpForm));
    EXPECT_TRUE(vxtest::ClassFormClosed(*nozzleForm));

    // A form whose class has gone from the store closes on the next removal.
    auto motorForm = OpenClassForm(fixture, L"Motor");
    route.Add(*motorForm);
    ASSERT_TRUE(fixture.Class(L"Motor")->Delete(nullptr));
    // The hint names Flange, but the Motor form closes all the same, because its own class is
    // gone.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemClass, fixture.Class(L"Flange"), nullptr);
    EXPECT_TRUE(vxtest::ClassFormClosed(*motorForm));
}

TEST(ClassForm, AssignDisciplineGivesTheSelectedRowsOneList)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    CClassTreeList& list = form->ClassList();
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"));
    // Adds Size to the selection without clearing Tag, so the command has two rows to write to.
    list.selectionModel()->select(list.IndexOf(ClassFormRow(*form, L"Size")),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(ClassFormState(*form, Cmd::AssignDiscipline).enabled);

    // An empty optional stands for a cancelled dialog, which must leave the document unmodified.
    // It differs from an empty list, which would be an answer.
    fixture.dialogs.disciplines.push_back(std::nullopt);
    form->Execute(Cmd::AssignDiscipline);
    EXPECT_FALSE(fixture.Document().IsModified());

    fixture.dialogs.disciplines.push_back(std::vector<std::wstring>{L"Mech"});
    form->Execute(Cmd::AssignDiscipline);
    ASSERT_EQ(fixture.dialogs.disciplineRequests.size(), 2u);
    // The dialog opens with the disciplines already assigned, and these rows had none on the first
    // call.
    EXPECT_TRUE(fixture.dialogs.disciplineRequests.front().empty());
    EXPECT_THAT(DisciplinesOf(*fixture.Attribute(L"Pump", L"Tag")), ElementsAre(L"Mech"));
    EXPECT_THAT(DisciplinesOf(*fixture.Attribute(L"Pump", L"Size")), ElementsAre(L"Mech"));
    // Nozzle was not selected, so it must not receive the list.
    EXPECT_TRUE(DisciplinesOf(*fixture.Attribute(L"Pump", L"Nozzle")).empty());
}

TEST(ClassForm, OpenClassNamesAndOpensTheRowsTarget)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    EXPECT_FALSE(ClassFormState(*form, Cmd::OpenClass).enabled);
    // The text stays a bare Open with its trailing space while no row leads anywhere, and the
    // command is disabled.
    EXPECT_EQ(ClassFormState(*form, Cmd::OpenClass).text, L"Open ");

    ClassFormSelect(*form, ClassFormRow(*form, L"Weight"));
    EXPECT_EQ(ClassFormState(*form, Cmd::OpenClass).text, L"Open Equipment");
    form->Execute(Cmd::OpenClass);
    // The column counts as well as the row: on the Type column the command names the attribute's
    // type.
    ClassFormSelect(*form, ClassFormRow(*form, L"Nozzle"), CCSClassAttribute::ColumnType);
    EXPECT_EQ(form->ClassList().GetCurrentColumnId(), CCSClassAttribute::ColumnType);
    EXPECT_EQ(ClassFormState(*form, Cmd::OpenClass).text, L"Open Nozzle");

    auto subclassForm = OpenClassForm(fixture, L"Centrifugal Pump");
    ClassFormSelect(*subclassForm, ClassFormRow(*subclassForm, L"Driver"));
    EXPECT_EQ(ClassFormState(*subclassForm, Cmd::OpenClass).text, L"Open PumpMotor");
    subclassForm->Execute(Cmd::OpenClass);

    const auto& calls = fixture.services.calls;
    // Two of the selections were executed. The one on Nozzle was only asked for its text and so
    // adds no call.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].service, "ShowItemProperties");
    EXPECT_EQ(calls[0].kind, 2);
    EXPECT_EQ(calls[0].item, ItemPtr(fixture.Class(L"Equipment")));
    EXPECT_EQ(calls[1].kind, 3);
    EXPECT_EQ(calls[1].item, ItemPtr(fixture.Association(L"PumpMotor")));
}

TEST(ClassForm, SubclassesExpandUnderTheRowOrOpen)
{
    vxtest::FormFixture fixture;
    // Set up before the form opens, so the form needs no hint for it. With no anchor given, the
    // new attribute comes first in Valve, ahead of Tag.
    CCSClassAttribute* pumped = fixture.Class(L"Valve")->InsertAttribute(nullptr, false, nullptr);
    ASSERT_NE(pumped, nullptr);
    ASSERT_EQ(pumped->SetName(L"Pumped By"), EditResult::Written);
    ASSERT_EQ(pumped->SetClassName(L"Pump"), EditResult::Written);
    auto form = OpenClassForm(fixture, L"Valve");
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"));
    // Tag leads to no class, so there are no subclasses to choose from.
    EXPECT_FALSE(ClassFormState(*form, Cmd::ExpandSubclass).enabled);
    ClassFormSelect(*form, ClassFormRow(*form, L"Pumped By"));
    ASSERT_TRUE(ClassFormState(*form, Cmd::ExpandSubclass).enabled);

    const ItemHandle centrifugal = fixture.Handle(*fixture.Class(L"Centrifugal Pump"));
    fixture.dialogs.subclasses.push_back(centrifugal);
    form->Execute(Cmd::ExpandSubclass);
    ASSERT_EQ(fixture.dialogs.subclassRequests.size(), 1u);
    // The dialog is asked for subclasses of the attribute's type, Pump, and not of Valve, the
    // class the form shows.
    EXPECT_EQ(fixture.dialogs.subclassRequests.front(), fixture.Handle(*fixture.Class(L"Pump")));
    // Eight rows: Pumped By, the six attributes of the chosen subclass below it, its own two
    // before the four from Pump, and last Valve's Tag.
    EXPECT_THAT(ClassFormRowNames(*form), ElementsAre(L"Pumped By", L"Impeller", L"Driver", L"Tag", L"Size",
                                                      L"Nozzle", L"Weight", L"Tag"));

    ClassFormSelect(*form, ClassFormRow(*form, L"Pumped By"));
    // Each command asks again, so the second one needs its own answer. It opens the chosen class
    // through the service instead of adding rows.
    fixture.dialogs.subclasses.push_back(centrifugal);
    form->Execute(Cmd::OpenSubclass);
    ASSERT_EQ(fixture.services.calls.size(), 1u);
    EXPECT_EQ(fixture.services.calls[0].kind, 2);
    EXPECT_EQ(fixture.services.calls[0].item, ItemPtr(fixture.Class(L"Centrifugal Pump")));
}

TEST(ClassForm, DialogsAndServicesGetTheRowOrTheClass)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    CCSClass* pump = fixture.Class(L"Pump");
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    EXPECT_FALSE(ClassFormState(*form, Cmd::CustomProperties).enabled);
    // With no row selected these three commands fall back on the class itself, while custom
    // properties, which need an attribute, are disabled.
    form->Execute(Cmd::CheckConstruct);
    form->Execute(Cmd::FindAttribute);
    form->Execute(Cmd::ItemFormProperties);

    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"));
    StringPairMap properties;
    properties.SetAt(L"Rating", L"High");
    fixture.dialogs.customProperties.push_back(properties);
    form->Execute(Cmd::CustomProperties);
    ASSERT_EQ(fixture.dialogs.customPropertyRequests.size(), 1u);
    EXPECT_FALSE(fixture.dialogs.customPropertyRequests.front().readOnly);
    StringPairMap written;
    tag->GetCustomProperties(written);
    EXPECT_EQ(written.size(), 1u);

    form->Execute(Cmd::Properties);
    ASSERT_EQ(fixture.dialogs.itemRequests.size(), 1u);
    // The dialog gets the existing attribute and is told it is not new, in contrast to an
    // insertion.
    EXPECT_EQ(fixture.dialogs.itemRequests.front().item, fixture.Handle(*tag));
    EXPECT_FALSE(fixture.dialogs.itemRequests.front().newAttribute);
    form->Execute(Cmd::ShowUsage);

    ASSERT_EQ(fixture.dialogs.findAttributeRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.findAttributeRequests.front().kind, ItemClass);
    EXPECT_EQ(fixture.dialogs.findAttributeRequests.front().item, fixture.Handle(*pump));
    const auto& calls = fixture.services.calls;
    // Only three commands reach the services. FindAttribute, CustomProperties and Properties go to
    // the dialogs instead, and ItemFormProperties, run without a row, is the one that shows the
    // class.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].service, "CheckConstruct");
    EXPECT_EQ(calls[0].item, ItemPtr(pump));
    EXPECT_EQ(calls[1].service, "ShowItemProperties");
    EXPECT_EQ(calls[1].kind, ItemClass);
    EXPECT_EQ(calls[2].service, "ShowUsage");
    EXPECT_EQ(calls[2].item, ItemPtr(tag));
}

TEST(ClassForm, MenusShowTheFormsTextsAndStates)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    ClassFormSelect(*form, ClassFormRow(*form, L"Weight"));
    // The menu is built after the selection, so its texts and states are those for the inherited
    // Weight: it can be opened as Equipment but not deleted.
    const std::unique_ptr<QMenu> menu = BuildOwnerContextMenu(*form, kClassFormRowMenu, nullptr);
    const QAction* openClass = OwnerMenuAction(*menu, Cmd::OpenClass);
    ASSERT_NE(openClass, nullptr);
    EXPECT_EQ(openClass->text(), QStringLiteral("Open Equipment"));
    EXPECT_TRUE(openClass->isEnabled());
    EXPECT_FALSE(OwnerMenuAction(*menu, Cmd::Delete)->isEnabled());
    // The ampersand marks the access key and is part of the action's text, so it belongs in the
    // comparison.
    EXPECT_EQ(OwnerMenuAction(*menu, Cmd::CheckConstruct)->text(), QStringLiteral("C&heck Attribute"));
    EXPECT_EQ(OwnerMenuAction(*menu, Cmd::MoveDown)->text(), QStringLiteral("Move Dow&n"));
}

TEST(ClassForm, CutTakesOnlyCellsTheRowsMayChange)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"));
    EXPECT_FALSE(ClassFormState(*form, Cmd::Cut).enabled) << "never the Name";
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"), CCSClassAttribute::ColumnDescription);
    ASSERT_TRUE(ClassFormState(*form, Cmd::Cut).enabled);
    form->Execute(Cmd::Cut);
    const wchar_t* description = fixture.Attribute(L"Pump", L"Tag")->GetDescription();
    // A cleared description may come back as null or as an empty string, and both are accepted.
    EXPECT_TRUE(description == nullptr || *description == L'\0');
    // The same column on an inherited row: the text belongs to Equipment, so it cannot be cut from
    // Pump's form.
    ClassFormSelect(*form, ClassFormRow(*form, L"Weight"), CCSClassAttribute::ColumnDescription);
    EXPECT_FALSE(ClassFormState(*form, Cmd::Cut).enabled);
}

TEST(ClassForm, ClipboardCommandsGoOnToTheWindowWhileTheListCannotAct)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    form->ClassList().SetActive(true);
    // With no cell selected the form disclaims Copy and Cut, which lets the window take them,
    // although the list is active. Delete stays with the form even though there is no row to
    // delete.
    EXPECT_FALSE(form->Handles(Cmd::Copy));
    EXPECT_FALSE(form->Handles(Cmd::Cut));
    EXPECT_TRUE(form->Handles(Cmd::Delete));
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"), CCSClassAttribute::ColumnDescription);
    EXPECT_TRUE(form->Handles(Cmd::Copy));
    EXPECT_TRUE(form->Handles(Cmd::Cut));
}

TEST(ClassForm, CopyAttributeThenPasteAddsACopyAfterTheCurrentRow)
{
    vxtest::FormFixture fixture;
    auto form = OpenClassForm(fixture, L"Pump");
    form->ClassList().SetActive(true);
    ClassFormSelect(*form, ClassFormRow(*form, L"Tag"));
    ASSERT_TRUE(ClassFormState(*form, Cmd::CopyAttribute).enabled);
    form->Execute(Cmd::CopyAttribute);
    ClassFormSelect(*form, ClassFormRow(*form, L"Size"));
    ASSERT_TRUE(ClassFormState(*form, Cmd::Paste).enabled);
    form->Execute(Cmd::Paste);
    // The copy lands behind Size, the row current when pasting, not behind its original. Pump
    // already has a Tag, so the copy gets a name of its own.
    EXPECT_THAT(ClassFormStoreOrder(*fixture.Class(L"Pump")),
                ElementsAre(L"Tag", L"Size", L"Copy Of Tag", L"Nozzle", L"Weight"));
    EXPECT_THAT(ClassFormRowNames(*form),
                ElementsAre(L"Tag", L"Size", L"Copy Of Tag", L"Nozzle", L"Weight"));
}

TEST(ClassForm, AnAttributeMovedToAnotherClassLeavesEveryForm)
{
    vxtest::FormFixture fixture;
    vxtest::ClassFormHintRoute route(fixture.Document());
    auto valveForm = OpenClassForm(fixture, L"Valve");
    auto otherValveForm = OpenClassForm(fixture, L"Valve");
    auto pumpForm = OpenClassForm(fixture, L"Pump");
    for (CClassForm* form : {valveForm.get(), otherValveForm.get(), pumpForm.get()}) route.Add(*form);

    // Writes Valve's Tag out as the payload a drag would carry, so that the drop can be tested
    // without mouse events.
    const std::optional<TransferPayload> payload =
        valveForm->ClassList().Rows().WriteRows(ClassFormRow(*valveForm, L"Tag"));
    ASSERT_TRUE(payload.has_value());
    CTreeItem* target = ClassFormRow(*pumpForm, L"Size");
    ClassFormSelect(*pumpForm, target);
    // Asked before dropping, as the payload comes from another class's form.
    ASSERT_TRUE(pumpForm->ClassList().Rows().MayDropRows(target, *payload));
    pumpForm->ClassList().Rows().DropRows(target, *payload, RowTransferEffect::Move);

    // The moved attribute is placed behind the drop target and renamed, since Pump has its own
    // Tag.
    EXPECT_THAT(ClassFormRowNames(*pumpForm), ElementsAre(L"Tag", L"Size", L"Copy Of Tag", L"Nozzle", L"Weight"));
    EXPECT_TRUE(ClassFormRowNames(*valveForm).empty());
    // The second Valve form took no part in the move and loses its row only through the route.
    EXPECT_TRUE(ClassFormRowNames(*otherValveForm).empty());
}

TEST(ClassForm, SavedColumnsReachTheNextClassForm)
{
    vxtest::FormFixture fixture;
    auto form = std::make_unique<CClassForm>(fixture.Context(true));
    form->SetItem(fixture.Handle(*fixture.Class(L"Pump")));
    form->resize(800, 400);
    form->show();
    CClassTreeList& list = form->ClassList();
    QHeaderView& header = *list.header();
    const int type = list.ListColumnOfColumnId(CCSClassAttribute::ColumnType);
    // moveSection counts in visible positions while resizeSection takes the logical column, so
    // only the first needs the conversion. Position 1 is directly behind the leading column.
    header.moveSection(header.visualIndex(type), 1);
    header.resizeSection(type, 150);
    form->Execute(Cmd::SaveColumns);
    // Read back from the settings themselves, so the check does not depend on a form loading them
    // correctly.
    const std::unique_ptr<QSettings> stored = fixture.StoredColumns();
    const QString group = QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Type/");
    EXPECT_EQ(stored->value(group + QStringLiteral("Width")).toString(), QStringLiteral("150"));
    EXPECT_EQ(stored->value(group + QStringLiteral("PosOrder")).toString(), QStringLiteral("1"));
    EXPECT_EQ(stored->value(group + QStringLiteral("Insert")).toString(), QStringLiteral("1"));

    // A form for a different class picks up the order and the width, so the columns are saved for
    // class forms together and not for each class.
    auto next = OpenClassForm(fixture, L"Valve");
    EXPECT_EQ(next->ClassList().DisplayOrder().at(1), CCSClassAttribute::ColumnType);
    EXPECT_EQ(next->ClassList().ColumnWidth(CCSClassAttribute::ColumnType), 150);

    next->Execute(Cmd::ResetColumns);
    // Resetting removes the stored entry rather than writing the default width over it.
    EXPECT_FALSE(fixture.StoredColumns()->contains(QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Type/Width")));
    auto reset = OpenClassForm(fixture, L"Valve");
    EXPECT_EQ(reset->ClassList().DisplayOrder().at(1), CCSClassAttribute::ColumnSource);
    // Column 0 is left out; the others return to a width of 100.
    for (int columnId = 1; columnId < 13; ++columnId) EXPECT_EQ(reset->ClassList().ColumnWidth(columnId), 100);
}

TEST(ClassForm, TheFactoryMakesAClassForm)
{
    vxtest::FormFixture fixture;
    // The factory obtains its context through this callback, which refers to the fixture, so the
    // factory must not be used after the fixture is gone.
    CFormFactory factory([&fixture] { return std::optional<FormContext>(fixture.Context()); });
    // Must come before CreateView, which needs the form registered to make it.
    RegisterItemForms(factory);
    std::unique_ptr<QWidget> owner;
    IItemView* view = factory.CreateView(FormView::ClassForm);
    ASSERT_NE(view, nullptr);
    // The view comes as a bare pointer, so its widget is put under an owner as soon as it is known
    // not to be null. The owner is declared after the fixture and therefore deletes the form
    // first.
    owner.reset(&view->GetWidget());
    view->SetItem(fixture.Handle(*fixture.Class(L"Pump")));
    auto* form = dynamic_cast<CClassForm*>(view);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ClassFormRowNames(*form).size(), 4u);
}

} // namespace
