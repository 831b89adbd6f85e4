/*
 * Opens class view forms over the fixture's libraries and checks what their commands leave behind:
 * the attributes of the view, the rows and title of the form, the hints, the dialogs asked for and
 * the saved file. A test usually makes a row current and then runs a command or reads its state,
 * because many commands act on that row. Answers to dialogs are queued before the command that
 * asks for them, and a dialog that finds its queue empty is cancelled. Several forms may share one
 * document, which is how a change made in one is seen to reach another.
 */
#include "itemforms/classviewformtestsupport.h"

#include "classstore/custompropertyedits.h"
#include "forms/itemform/formfactory.h"
#include "forms/mimepayload.h"
#include "globalinclude/userpromptregistry.h"
#include "viewsunits/csclassviewbinding.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::AttributeNames;
using vxtest::ClassViewFormHolder;
using vxtest::FormFixture;
using vxtest::FormHint;
using vxtest::Narrow;

// The item chooser answers from a script and records what it offered;
// every other question goes to the prompt installed before it.
class ChoosingPrompt final : public IUserPrompt {
public:
    // Install returns the prompt that was in place, and the destructor puts it back, so several of
    // these have to be destroyed in the reverse order of their making. The other questions are
    // passed on without a null check, so a prompt has to be installed beforehand.
    ChoosingPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~ChoosingPrompt() { UserPromptRegistry::Install(previous_); }
    // A copy would put the previous prompt back a second time, so copying is ruled out.
    ChoosingPrompt(const ChoosingPrompt&) = delete;
    ChoosingPrompt& operator=(const ChoosingPrompt&) = delete;

    void Notify(std::wstring_view text) override { previous_->Notify(text); }
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override
    {
        return previous_->AskYesNo(text, defaultAnswer);
    }
    // The offer is recorded before the answer is looked up, so a cancelled choice is recorded too.
    // Each answer serves one question; with none left the choice is cancelled.
    std::optional<std::wstring> ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                           std::wstring_view initial) override
    {
        offers.push_back({std::wstring(title), names, std::wstring(initial)});
        if (answers.empty()) return std::nullopt;
        std::optional<std::wstring> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Holds copies, because the views passed to the prompt need not outlive the call.
    struct Offer {
        std::wstring title;
        std::vector<std::wstring> names;
        std::wstring initial;
    };
    // Taken from the front, one for each question; an entry without a value scripts a cancel in
    // the middle of a sequence.
    std::deque<std::optional<std::wstring>> answers;
    std::vector<Offer> offers;

private:
    // Not owned; it has to outlive this prompt, which passes questions on to it and reinstalls it
    // at the end.
    IUserPrompt* previous_;
};

// The status bar's panes as the form sets them; the other services do nothing.
class StatusBarServices final : public IMainFrameServices {
public:
    CVXClassStore* GetActiveStore() override { return nullptr; }
    void ShowItemProperties(std::int32_t, ItemPtr) override {}
    void ShowPropertiesDialog(std::int32_t, ItemPtr) override {}
    void CheckConstruct(std::int32_t, ItemPtr) override {}
    bool CheckBeforeCompile() override { return true; }
    void OnCheckLibrary() override {}
    void ShowUsage(std::int32_t, ItemPtr) override {}
    bool DeleteItem(std::int32_t, ItemPtr) override { return false; }
    void DuplicateItem(std::int32_t, ItemPtr) override {}
    void LocateItem(std::int32_t, ItemPtr) override {}
    void LocateItem(std::int32_t, const CLocationObject&) override {}
    void OnItemChanged(std::int32_t, ItemPtr) override {}
    // Texts are added and never replaced, so the last entry is the latest one set, whichever pane
    // it went to.
    void SetStatusText(std::int32_t paneId, std::wstring_view text) override
    {
        panes.emplace_back(paneId, std::wstring(text));
    }
    void ShowOutputPane() override {}
    void ShowStatusBar(bool) override {}

    std::vector<std::pair<std::int32_t, std::wstring>> panes;
};

// An attribute dialog that names the attribute it was opened for and takes OK.
ItemDialogResult NameAndAccept(FormFixture& forms, const ItemDialogRequest& request, const wchar_t* name)
{
    // The attribute already exists when its dialog opens, so the handle in the request leads to
    // it. The cast holds only for requests about class view attributes. If the attribute is gone
    // or the name is refused, a default result is returned instead of one marked true.
    auto* attribute = static_cast<CCSClassViewAttribute*>(forms.Store().Resolve(request.item).item);
    if (attribute == nullptr || attribute->SetName(name) == EditResult::Refused) return {};
    return {true, {}};
}

// Owns the fixture on which the test's forms stand. The forms are locals of the test body, so they
// are gone before the fixture is destroyed.
class ClassViewFormTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process and would carry over to the next test, so it is
    // emptied on both sides. The row menu test counts on this: its Paste entry is disabled because
    // nothing is there to paste.
    ClassViewFormTest() { QGuiApplication::clipboard()->clear(); }
    ~ClassViewFormTest() override { QGuiApplication::clipboard()->clear(); }

    // The next attribute dialog names its attribute and takes OK.
    void AcceptNaming(const wchar_t* name)
    {
        // The pointer is kept and not the text, so the name has to live until the dialog opens, as
        // a literal does. The answer works on the member fixture; a test with a fixture of its own
        // has to queue its own answer.
        forms.dialogs.itemAnswers.push_back(
            [this, name](const ItemDialogRequest& request) { return NameAndAccept(forms, request, name); });
    }
    // Dereferences without a check, so the view has to exist.
    CCSClassView& View(const wchar_t* name) { return *forms.ClassView(name); }
    // Null when the view has no attribute of that name, which the tests use to show that one is
    // gone.
    CCSClassViewAttribute* Attribute(const wchar_t* view, const wchar_t* name)
    {
        return View(view).FindAttribute(name);
    }
    // Copies the matching hints in the order they were sent, whoever sent them.
    std::vector<FormHint> HintsOfKind(std::int32_t kind) const
    {
        std::vector<FormHint> found;
        for (const FormHint& hint : forms.hints) {
            if (hint.kind == kind) found.push_back(hint);
        }
        return found;
    }

    FormFixture forms;
};

TEST_F(ClassViewFormTest, OpensTitledByItsLinkClassWithTheViewsAttributesAsRows)
{
    ASSERT_TRUE(forms.LoadedWhole());
    ClassViewFormHolder v(forms, L"V");
    EXPECT_EQ(v.Title(), L"V [Extend Only, Showing links for Class Pump]");
    EXPECT_EQ(v->LinkClass(), L"Pump");
    EXPECT_EQ(View(L"V").GetLinkClassName(), L"Pump");

    // PumpView's first binding binds it to ValveCV.
    ClassViewFormHolder pump(forms, L"PumpView");
    EXPECT_EQ(pump.Title(), L"PumpView [Showing links for Class Valve]");
    EXPECT_EQ(pump.RowNames(),
              (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
    // A link cell shows the composite view and the attribute in it. It comes from ValveCV here, in
    // keeping with the class Valve in the title.
    EXPECT_EQ(pump.List().Rows().CellText(*pump.Row(L"Tag"), kClassViewLinkColumn), L"ValveCV.Tag");
}

TEST_F(ClassViewFormTest, TheProgramsFactoryMakesItForTheViewItIsHanded)
{
    CFormFactory factory([this] { return std::optional<FormContext>(forms.Context()); });
    RegisterItemForms(factory);
    IItemView* view = factory.CreateView(FormView::ClassViewForm);
    ASSERT_NE(view, nullptr);
    // The factory hands over a bare pointer, so the test takes ownership through the widget; the
    // view pointer is good only as long as this one lives.
    const std::unique_ptr<QWidget> made(&view->GetWidget());
    ASSERT_NE(dynamic_cast<CClassViewForm*>(view), nullptr);
    view->SetItem(forms.Handle(View(L"V")));
    EXPECT_EQ(made->windowTitle(), QStringLiteral("V [Extend Only, Showing links for Class Pump]"));
}

TEST_F(ClassViewFormTest, ModelStaysSoundThroughExpandInsertMoveAndDelete)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    QAbstractItemModelTester tester(pump.List().model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Expanding first gives the later insert, move and delete child rows to cope with as well.
    pump.List().ExpandAll();
    pump.MakeCurrent(pump.Row(L"Size"), 0);
    // The answer has to be queued before the command runs, because the command opens the dialog.
    AcceptNaming(L"Flow");
    ASSERT_TRUE(pump.Run(Cmd::InsertAfter));
    // With Flow added the order is Tag, Size, Flow, Weight, Nozzle, Seal, Colour. Moving Seal up
    // puts it before Nozzle, and deleting Flow leaves the six names checked at the end.
    pump.MakeCurrent(pump.Row(L"Seal"), 0);
    ASSERT_TRUE(pump.Run(Cmd::MoveUp));
    pump.MakeCurrent(pump.Row(L"Flow"), 0);
    ASSERT_TRUE(pump.Run(Cmd::Delete));
    pump.List().CollapseAll();
    EXPECT_EQ(pump.RowNames(),
              (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Seal", L"Nozzle", L"Colour"}));
}

TEST_F(ClassViewFormTest, InsertBeforeKeepsWhatTheDialogAcceptsAndNothingOnCancel)
{
    // The names expected in the view and its rows alike, and the row expected to be current: the
    // new one after OK, the old one after a cancel.
    struct Case {
        bool accept;
        std::vector<std::wstring> attributes;
        std::wstring current;
    };
    const Case cases[] = {
        {true, {L"Tag", L"Flow", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}, L"Flow"},
        {false, {L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}, L"Size"},
    };
    for (const Case& c : cases) {
        // Each case gets a fixture of its own, so an attribute kept by the first is not in the
        // library of the second.
        FormFixture fresh;
        ClassViewFormHolder pump(fresh, L"PumpView");
        pump.MakeCurrent(pump.Row(L"Size"), 0);
        // Without a queued answer the dialog is cancelled. The new attribute exists by the time
        // the dialog is asked for, so a cancel has to take it out again.
        if (c.accept) {
            fresh.dialogs.itemAnswers.push_back(
                [&fresh](const ItemDialogRequest& r) { return NameAndAccept(fresh, r, L"Flow"); });
        }
        ASSERT_TRUE(pump.Run(Cmd::InsertBefore));

        ASSERT_EQ(fresh.dialogs.itemRequests.size(), 1u);
        const ItemDialogRequest& request = fresh.dialogs.itemRequests.front();
        EXPECT_EQ(request.kind, ItemClassViewAttribute);
        // The owner is the view that receives the attribute, given as a handle.
        EXPECT_EQ(request.owner, fresh.Handle(*fresh.ClassView(L"PumpView")));
        EXPECT_TRUE(request.newAttribute);
        EXPECT_EQ(AttributeNames(*fresh.ClassView(L"PumpView")), c.attributes) << "accepted " << c.accept;
        EXPECT_EQ(pump.RowNames(), c.attributes);
        const CCSClassViewAttribute* current = pump.List().Rows().AttributeOf(*pump.List().GetSelectedTreeItem());
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(std::wstring(current->GetName()), c.current);
    }
}

TEST_F(ClassViewFormTest, InsertNodeAfterLeadsToANewHiddenViewBoundAsTheView)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    pump.MakeCurrent(pump.Row(L"Size"), 0);
    forms.dialogs.nodes.push_back(ClassViewNodeChoice{L"N1", L""});
    ASSERT_TRUE(pump.Run(Cmd::InsertNodeAfter));

    // The node dialog is asked for with the view that will hold the node.
    EXPECT_EQ(forms.dialogs.nodeRequests, std::vector<ItemHandle>{forms.Handle(View(L"PumpView"))});
    CCSClassViewAttribute* node = Attribute(L"PumpView", L"N1");
    ASSERT_NE(node, nullptr);
    // Tag is at 0 and Size at 1, so a node inserted after Size is at 2.
    EXPECT_EQ(AttributeNames(View(L"PumpView"))[2], L"N1");
    EXPECT_EQ(node->GetDataType(), AttributeTypeObject);
    CCSClassView* hidden = node->GetReferencedClassView();
    ASSERT_NE(hidden, nullptr);
    // The hidden view points back both to the view it belongs to and to the attribute that leads
    // to it.
    EXPECT_TRUE(hidden->HasParentView());
    EXPECT_EQ(hidden->GetParentView(), &View(L"PumpView"));
    EXPECT_EQ(hidden->GetParentAttribute(), node);
    std::vector<CCSClassViewBinding*> bindings;
    hidden->GetBindings(bindings);
    // The new view has its two bindings from the start; no step here binds it.
    EXPECT_EQ(bindings.size(), 2u);
    CTreeItem* row = pump.List().GetSelectedTreeItem();
    ASSERT_EQ(row, pump.Row(L"N1"));
    // The row counts as having children although its view has no attribute yet, so the node can be
    // opened.
    EXPECT_TRUE(row->HasChildren());

    // The node's view is empty: the attribute below it is its first, and the
    // node shows it.
    AcceptNaming(L"Inner");
    // The node inserted above is still the current row, and the command works on it. The row
    // pointer is used afterwards too, so the node has to gain its child in place and not be
    // rebuilt.
    ASSERT_TRUE(pump.Run(Cmd::InsertAttributeBelowNode));
    EXPECT_EQ(AttributeNames(*hidden), std::vector<std::wstring>{L"Inner"});
    EXPECT_TRUE(row->expanded);
    ASSERT_EQ(row->children.size(), 1u);
    EXPECT_EQ(pump.List().GetSelectedTreeItem(), row->children.front().get());
    // The dialog for an attribute below a node names the hidden view as owner, not the view the
    // form shows.
    EXPECT_EQ(forms.dialogs.itemRequests.back().owner, forms.Handle(*hidden));
}

TEST_F(ClassViewFormTest, BelowANodeWithRowsGoesBeforeItsFirstRow)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    CTreeItem* seal = pump.Row(L"Seal");
    pump.MakeCurrent(seal, 0);
    EXPECT_TRUE(pump.StateOf(Cmd::InsertAttributeBelowNode).enabled);
    forms.dialogs.nodes.push_back(ClassViewNodeChoice{L"Gland", L""});
    ASSERT_TRUE(pump.Run(Cmd::InsertNodeBelowNode));

    // The view behind the node Seal is stored under the view's name followed by the node's. Gland
    // goes in front of Seal Type, until now its first attribute.
    EXPECT_EQ(AttributeNames(View(L"PumpView Seal")),
              (std::vector<std::wstring>{L"Gland", L"Seal Type", L"Flush Plan"}));
    EXPECT_TRUE(seal->expanded);
    EXPECT_EQ(pump.List().GetSelectedTreeItem(), pump.Row(L"Gland"));
    // The lookup also finds rows below an expanded one, so the parent is checked to show that
    // Gland is inside Seal and not at the top level.
    EXPECT_EQ(pump.Row(L"Gland")->parent, seal);
    EXPECT_TRUE(pump.Row(L"Gland")->HasChildren());

    // A reference leads to a public view, which is not this form's to extend.
    pump.MakeCurrent(pump.Row(L"Nozzle"), 0);
    EXPECT_FALSE(pump.StateOf(Cmd::InsertAttributeBelowNode).enabled);
    EXPECT_FALSE(pump.StateOf(Cmd::InsertNodeBelowNode).enabled);
}

TEST_F(ClassViewFormTest, AnEmptyViewTakesItsFirstAttributeBeforeButNotAfter)
{
    ASSERT_NE(forms.Store().NewClassView(L"Empty", nullptr), nullptr);
    ClassViewFormHolder empty(forms, L"Empty");
    EXPECT_TRUE(empty.RowNames().empty());
    // After needs a row to follow, and an empty view has none; before needs none, and simply makes
    // the attribute the first.
    EXPECT_FALSE(empty.StateOf(Cmd::InsertAfter).enabled);
    AcceptNaming(L"First");
    ASSERT_TRUE(empty.Run(Cmd::InsertBefore));
    EXPECT_EQ(AttributeNames(View(L"Empty")), std::vector<std::wstring>{L"First"});
    EXPECT_EQ(empty.RowNames(), std::vector<std::wstring>{L"First"});
    EXPECT_EQ(empty.List().GetSelectedTreeItem(), empty.Row(L"First"));
}

TEST_F(ClassViewFormTest, NodeDialogsCancelAndExistingViewAndTakenName)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    pump.MakeCurrent(pump.Row(L"Tag"), 0);
    const std::vector<std::wstring> before = AttributeNames(View(L"PumpView"));
    // No node choice is queued, so this run is cancelled. The command still counts as run, and the
    // view keeps its attributes.
    ASSERT_TRUE(pump.Run(Cmd::InsertNodeBefore));
    EXPECT_EQ(AttributeNames(View(L"PumpView")), before);

    // Size is taken: the choice ends in one error, and neither the view nor the rows keep anything
    // of it. That the count is one also shows that the cancel before it reported nothing.
    forms.dialogs.nodes.push_back(ClassViewNodeChoice{L"Size", L""});
    ASSERT_TRUE(pump.Run(Cmd::InsertNodeBefore));
    EXPECT_EQ(AttributeNames(View(L"PumpView")), before);
    EXPECT_EQ(pump.RowNames(), before);
    ASSERT_EQ(forms.errors.shown.size(), 1u);
    EXPECT_EQ(forms.errors.shown[0], L"A class view attribute with the name Size already exists");

    // A choice that names an existing view makes the node refer to that view. Tag is still the
    // current row after the two failed tries, so Other goes in front of it and becomes the first.
    forms.dialogs.nodes.push_back(ClassViewNodeChoice{L"Other", L"NozzleView"});
    ASSERT_TRUE(pump.Run(Cmd::InsertNodeBefore));
    const CCSClassViewAttribute* other = Attribute(L"PumpView", L"Other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(AttributeNames(View(L"PumpView")).front(), L"Other");
    EXPECT_EQ(other->GetReferencedClassView(), &View(L"NozzleView"));
}

TEST_F(ClassViewFormTest, DeleteRemovesEveryRowShowingTheAttributeInEveryForm)
{
    // A second attribute leading to NozzleView gives PumpView two rows for the same Flange. It is
    // added before the forms open, so they are filled with it, and it stands first in the view.
    CCSClassViewAttribute* second = View(L"PumpView").AddAttribute(nullptr, false, L"Spare Nozzle");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->SetClassViewName(L"NozzleView"), EditResult::Refused);
    ClassViewFormHolder pump(forms, L"PumpView");
    ClassViewFormHolder nozzle(forms, L"NozzleView");
    pump.List().Expand(pump.Row(L"Nozzle"), true);
    pump.List().Expand(pump.Row(L"Spare Nozzle"), true);
    // The second argument counts matches from zero, so this asks for the second Flange row and
    // needs both nodes expanded.
    ASSERT_NE(pump.Row(L"Flange", 1), nullptr);

    nozzle.MakeCurrent(nozzle.Row(L"Flange"), 0);
    ASSERT_TRUE(nozzle.Run(Cmd::Delete));

    EXPECT_EQ(View(L"NozzleView").FindAttribute(L"Flange"), nullptr);
    EXPECT_TRUE(nozzle.RowNames().empty());
    EXPECT_EQ(pump.Row(L"Flange"), nullptr);
    EXPECT_EQ(pump.RowNames(),
              (std::vector<std::wstring>{L"Spare Nozzle", L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
    // Three rows in two forms went, yet the attribute is announced once. The hint has no sender,
    // so no form is marked as the one that made the change.
    const std::vector<FormHint> removed = HintsOfKind(ItemClassViewAttribute);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed.front().number, UpdateHint::ItemsAddedRemoved);
    EXPECT_EQ(removed.front().sender, nullptr);
}

TEST_F(ClassViewFormTest, DeleteIsRefusedForARowOfAnotherViewAndForTheLockedLibrary)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    pump.List().Expand(pump.Row(L"Nozzle"), true);
    pump.MakeCurrent(pump.Row(L"Flange"), 0);
    // Flange belongs to NozzleView and is only shown here below Nozzle, so this form does not
    // delete it.
    EXPECT_FALSE(pump.StateOf(Cmd::Delete).enabled);
    ClassViewFormHolder v(forms, L"V");
    v.MakeCurrent(v.Row(L"Tag"), 0);
    // V's Tag lies in the locked library: the command does not run, the attribute stays and no
    // hint goes out.
    EXPECT_FALSE(v.Run(Cmd::Delete));
    EXPECT_NE(Attribute(L"V", L"Tag"), nullptr);
    EXPECT_TRUE(forms.hints.empty());
}

TEST_F(ClassViewFormTest, DeleteLinkRemovesTheMappingAndEmptiesTheCell)
{
    // Without this the form would show the links for Valve, because the first binding leads to
    // ValveCV, and the link deleted would not be the one in B1.
    View(L"PumpView").SetLinkClassName(L"Pump");
    ClassViewFormHolder pump(forms, L"PumpView");
    CTreeItem* tag = pump.Row(L"Tag");
    pump.MakeCurrent(tag, kClassViewLinkColumn);
    EXPECT_TRUE(pump.StateOf(Cmd::DeleteLink).enabled);
    ASSERT_TRUE(pump.Run(Cmd::DeleteLink));
    EXPECT_EQ(forms.Binding(L"B1")->GetMappedCompositeAttribute(L"Tag"), nullptr);
    EXPECT_EQ(pump.List().Rows().CellText(*tag, kClassViewLinkColumn), L"");
    // The cell is empty now, so there is no link left to delete.
    EXPECT_FALSE(pump.StateOf(Cmd::DeleteLink).enabled);
    // Weight's mapping is still in the saved library, so only the mapping of the current row was
    // removed.
    EXPECT_NE(forms.SavedLibrary("Forms.vxcl").find("<ClassViewMapping From=\"Weight\""), std::string::npos);
}

TEST_F(ClassViewFormTest, AlternateLinkClassRetitlesRelinksAndStaysWithTheView)
{
    ChoosingPrompt prompt;
    // One answer for two runs of the command: the first takes Valve, the second finds the queue
    // empty and is cancelled.
    prompt.answers.push_back(L"Valve");
    View(L"PumpView").SetLinkClassName(L"Pump");
    {
        ClassViewFormHolder pump(forms, L"PumpView");
        EXPECT_EQ(pump.Title(), L"PumpView [Showing links for Class Pump]");
        ASSERT_TRUE(pump.Run(Cmd::ShowLinksForAlternateClass));
        ASSERT_EQ(prompt.offers.size(), 1u);
        EXPECT_EQ(prompt.offers[0].title, L"Choose Item");
        EXPECT_EQ(prompt.offers[0].names, (std::vector<std::wstring>{L"Pump", L"Valve"}));
        // The chooser starts on the link class in use at that moment.
        EXPECT_EQ(prompt.offers[0].initial, L"Pump");
        EXPECT_EQ(pump.Title(), L"PumpView [Showing links for Class Valve]");
        // The cells follow the new link class: Tag is linked through ValveCV, while Weight has no
        // link there and its cell becomes empty.
        EXPECT_EQ(pump.List().Rows().CellText(*pump.Row(L"Tag"), kClassViewLinkColumn), L"ValveCV.Tag");
        EXPECT_EQ(pump.List().Rows().CellText(*pump.Row(L"Weight"), kClassViewLinkColumn), L"");

        // A cancelled choice keeps the link class.
        ASSERT_TRUE(pump.Run(Cmd::ShowLinksForAlternateClass));
        EXPECT_EQ(pump->LinkClass(), L"Valve");
    }
    ClassViewFormHolder again(forms, L"PumpView");
    EXPECT_EQ(again.Title(), L"PumpView [Showing links for Class Valve]");

    ClassViewFormHolder v(forms, L"V");
    EXPECT_FALSE(v.StateOf(Cmd::ShowLinksForAlternateClass).enabled);
}

TEST_F(ClassViewFormTest, MoveUpBesideAnExpandedSiblingCollapsesItAndSendsNoHint)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    // Both row pointers are used again after the move, so the rows have to be moved and not built
    // anew.
    CTreeItem* nozzle = pump.Row(L"Nozzle");
    pump.List().Expand(nozzle, true);
    ASSERT_TRUE(nozzle->expanded);
    CTreeItem* seal = pump.Row(L"Seal");
    pump.MakeCurrent(seal, 0);
    ASSERT_TRUE(pump.Run(Cmd::MoveUp));

    EXPECT_EQ(AttributeNames(View(L"PumpView")),
              (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Seal", L"Nozzle", L"Colour"}));
    // The order changes in the view and in the rows together, from Nozzle, Seal to Seal, Nozzle.
    EXPECT_EQ(pump.RowNames(), AttributeNames(View(L"PumpView")));
    EXPECT_FALSE(nozzle->expanded);
    EXPECT_EQ(pump.List().GetSelectedTreeItem(), seal);
    EXPECT_TRUE(forms.hints.empty());

    // Sorted rows do not stand in the view's own order, so moving is disabled until sorting stops;
    // the rows then return to the order of the attributes.
    pump.List().SortByColumn(0, true);
    EXPECT_FALSE(pump.StateOf(Cmd::MoveDown).enabled);
    EXPECT_TRUE(pump.StateOf(Cmd::StopSorting).enabled);
    ASSERT_TRUE(pump.Run(Cmd::StopSorting));
    EXPECT_EQ(pump.RowNames(), AttributeNames(View(L"PumpView")));
}

TEST_F(ClassViewFormTest, LocateExpandsObjectRowsAndHighlightsWhereTheSearchEnded)
{
    struct Case {
        std::wstring path;
        std::wstring highlighted;
    };
    // The first path goes through a reference and on into Flange, the second shows that case does
    // not matter, and the third goes through the hidden view behind Seal.
    const Case cases[] = {
        {L"Nozzle.Flange.Rating", L"Rating"},
        {L"nozzle.FLANGE", L"Flange"},
        {L"Seal.Flush Plan", L"Flush Plan"},
        // A name not found ends its search on the last row.
        {L"Missing", L"Colour"},
    };
    for (const Case& c : cases) {
        // A new form for each path starts with its rows collapsed, so the search has to expand
        // what it needs and cannot use rows opened by the case before.
        ClassViewFormHolder pump(forms, L"PumpView");
        // The request goes through the document, as other hints do, and not straight to the form.
        forms.Document().UpdateViewsLocateItem(ItemClassViewAttribute,
                                               CLocationObject{ItemClassViewAttribute, L"PumpView", c.path, 0});
        const CTreeItem* highlighted = pump.List().HighlightedItem();
        ASSERT_NE(highlighted, nullptr) << Narrow(c.path);
        EXPECT_EQ(std::wstring(pump.List().Rows().AttributeOf(*highlighted)->GetName()), c.highlighted)
            << Narrow(c.path);
    }
}

TEST_F(ClassViewFormTest, HintsCloseRetitleRefillAndRedraw)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    ClassViewFormHolder nozzle(forms, L"NozzleView");
    pump.List().Expand(pump.Row(L"Nozzle"), true);

    forms.Document().UpdateViewsItemChanged(ItemClassView, &View(L"PumpView"), nullptr);
    // After a change to its own view the form is titled by the name alone. The refill leaves
    // Nozzle collapsed, so the row of Flange is gone.
    EXPECT_EQ(pump.Title(), L"PumpView");
    EXPECT_EQ(pump.Row(L"Flange"), nullptr);

    // Another view's change refills the form that shows its attributes.
    pump.List().Expand(pump.Row(L"Nozzle"), true);
    forms.Document().UpdateViewsItemChanged(ItemClassView, &View(L"NozzleView"), nullptr);
    EXPECT_EQ(pump.Row(L"Flange"), nullptr);
    EXPECT_EQ(pump.Title(), L"PumpView");

    // The announcement alone closes the form of the view; nothing is deleted here. PumpView's form
    // stays open although it has rows that lead to NozzleView, and closes when its library is
    // announced.
    forms.Document().UpdateViewsItemsAddedRemoved(ItemClassView, &View(L"NozzleView"), nullptr);
    EXPECT_FALSE(nozzle.IsOpen());
    EXPECT_TRUE(pump.IsOpen());
    forms.Document().UpdateViewsItemsAddedRemoved(ItemLibrary, forms.Library("Forms.vxcl"), nullptr);
    EXPECT_FALSE(pump.IsOpen());
}

TEST_F(ClassViewFormTest, AttributePropertiesOpenOnlyForAnAttributeLeadingNowhere)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    // No row has been made current yet, so there is no attribute whose properties could open.
    EXPECT_FALSE(pump.StateOf(Cmd::Properties).enabled);
    // Nozzle refers to a public view and Seal to a hidden one; both lead somewhere, so neither
    // offers the dialog.
    for (const wchar_t* name : {L"Nozzle", L"Seal"}) {
        pump.MakeCurrent(pump.Row(name), 0);
        EXPECT_FALSE(pump.StateOf(Cmd::Properties).enabled) << Narrow(name);
    }
    pump.MakeCurrent(pump.Row(L"Size"), 0);
    ASSERT_TRUE(pump.Run(Cmd::Properties));
    ASSERT_EQ(forms.dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(forms.dialogs.itemRequests[0].kind, ItemClassViewAttribute);
    EXPECT_EQ(forms.dialogs.itemRequests[0].item, forms.Handle(*Attribute(L"PumpView", L"Size")));
    // The same kind of request as for an insert, but marked as being about an attribute that is
    // already there.
    EXPECT_FALSE(forms.dialogs.itemRequests[0].newAttribute);
}

TEST_F(ClassViewFormTest, OpenClassOpensWhatItsTextNames)
{
    struct Case {
        const wchar_t* row;
        int columnId;
        std::wstring text;
        std::int32_t kind;
        ItemPtr item;
    };
    // The kind and the item do not describe the same thing: the kind is that of an attribute or an
    // option, while the item is the view or enumeration that is opened.
    const Case cases[] = {
        {L"Nozzle", 0, L"Open NozzleView", ItemClassViewAttribute, &View(L"NozzleView")},
        {L"Colour", kClassViewTypeColumn, L"Open Colour", ItemEnumerationOption, forms.Enumeration(L"Colour")},
        {L"Tag", kClassViewLinkColumn, L"Open PumpCV", ItemCompositeViewAttribute, forms.CompositeView(L"PumpCV")},
    };
    // With Pump as link class the link cell of Tag leads to PumpCV; otherwise it would lead to
    // ValveCV.
    View(L"PumpView").SetLinkClassName(L"Pump");
    for (const Case& c : cases) {
        ClassViewFormHolder pump(forms, L"PumpView");
        // Clearing makes the first call the one of this case, and leaves the calls of the last
        // case to be looked at after the loop.
        forms.services.calls.clear();
        pump.MakeCurrent(pump.Row(c.row), c.columnId);
        EXPECT_EQ(pump.StateOf(Cmd::OpenClass).text, c.text);
        ASSERT_TRUE(pump.Run(Cmd::OpenClass));
        ASSERT_FALSE(forms.services.calls.empty());
        EXPECT_EQ(forms.services.calls[0].service, "ShowItemProperties");
        EXPECT_EQ(forms.services.calls[0].kind, c.kind);
        EXPECT_EQ(forms.services.calls[0].item, c.item);
    }
    // The last case is the link cell. Opening PumpCV is followed by a request to locate the linked
    // attribute Tag in it.
    const vxtest::FakeMainFrameServices::Call& locate = forms.services.calls.back();
    EXPECT_EQ(locate.service, "LocateItem");
    EXPECT_EQ(locate.location, (CLocationObject{ItemCompositeViewAttribute, L"PumpCV", L"Tag", 0}));

    ClassViewFormHolder pump(forms, L"PumpView");
    pump.MakeCurrent(pump.Row(L"Size"), 0);
    // Size leads to no view, enumeration or link from its Name cell, so the command has neither a
    // text nor an effect.
    EXPECT_EQ(pump.StateOf(Cmd::OpenClass).text, L"");
    EXPECT_FALSE(pump.StateOf(Cmd::OpenClass).enabled);
}

TEST_F(ClassViewFormTest, ViewCommandsTakeTheRowOrElseTheShownView)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    // With no row current these two take the view itself. Once Size is current, the check takes
    // the attribute, but the search for an attribute still takes the whole view.
    ASSERT_TRUE(pump.Run(Cmd::ShowUsage));
    ASSERT_TRUE(pump.Run(Cmd::ItemFormProperties));
    pump.MakeCurrent(pump.Row(L"Size"), 0);
    ASSERT_TRUE(pump.Run(Cmd::CheckConstruct));
    ASSERT_TRUE(pump.Run(Cmd::FindAttribute));

    const auto& calls = forms.services.calls;
    // Four commands ran but three calls are expected, because the attribute search goes to the
    // dialogs and not to the main frame's services.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].service, "ShowUsage");
    EXPECT_EQ(calls[0].kind, ItemClassView);
    EXPECT_EQ(calls[0].item, ItemPtr(&View(L"PumpView")));
    EXPECT_EQ(calls[1].service, "ShowItemProperties");
    EXPECT_EQ(calls[1].kind, ItemClassView);
    EXPECT_EQ(calls[2].service, "CheckConstruct");
    EXPECT_EQ(calls[2].kind, ItemClassViewAttribute);
    EXPECT_EQ(calls[2].item, ItemPtr(Attribute(L"PumpView", L"Size")));
    ASSERT_EQ(forms.dialogs.findAttributeRequests.size(), 1u);
    EXPECT_EQ(forms.dialogs.findAttributeRequests[0].kind, ItemClassView);
    EXPECT_EQ(forms.dialogs.findAttributeRequests[0].item, forms.Handle(View(L"PumpView")));
}

TEST_F(ClassViewFormTest, TypeRealPastedAsStringClearsTheQuantityTypeAndUnits)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    CCSClassViewAttribute* weight = Attribute(L"PumpView", L"Weight");
    // Weight has to start as a Real with a quantity type, or finding it cleared later would show
    // nothing.
    ASSERT_EQ(weight->GetDataType(), AttributeTypeReal);
    ASSERT_NE(weight->GetQuantityType(), nullptr);
    pump.MakeCurrent(pump.Row(L"Weight"), kClassViewTypeColumn);
    QGuiApplication::clipboard()->setText(QStringLiteral("String"));
    ASSERT_TRUE(pump.Run(Cmd::Paste));

    EXPECT_EQ(weight->GetDataType(), AttributeTypeString);
    EXPECT_EQ(weight->GetQuantityType(), nullptr);
    EXPECT_EQ(weight->GetUnits(), nullptr);
    const std::string saved = forms.SavedLibrary("Forms.vxcl");
    const std::size_t at = saved.find("<ClassViewAttribute Name=\"Weight\"");
    ASSERT_NE(at, std::string::npos);
    // Cuts out Weight's element, from its start to the closing tag, so that quantity types and
    // units of other attributes are not counted against it.
    const std::string element = saved.substr(at, saved.find("</ClassViewAttribute>", at) - at);
    EXPECT_NE(element.find("Type=\"String\""), std::string::npos) << element;
    EXPECT_EQ(element.find("QuantityType"), std::string::npos) << element;
    EXPECT_EQ(element.find("Units"), std::string::npos) << element;
}

TEST_F(ClassViewFormTest, CopyAndPasteGoOnToTheLibraryTreeWhenTheListCannotTakeThem)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    // A false answer means that the form leaves the command to the library tree. Here no row is
    // current, so there is no cell to copy.
    EXPECT_FALSE(pump->Handles(Cmd::Copy));
    pump.MakeCurrent(pump.Row(L"Tag"), kClassViewLinkColumn);
    EXPECT_TRUE(pump->Handles(Cmd::Copy));
    QGuiApplication::clipboard()->setText(QStringLiteral("Text"));
    // The link cell can be copied but takes no plain text, while the Name cell below does; the
    // answer depends on the current column.
    EXPECT_FALSE(pump->Handles(Cmd::Paste));
    pump.MakeCurrent(pump.Row(L"Tag"), 0);
    EXPECT_TRUE(pump->Handles(Cmd::Paste));

    ClassViewFormHolder v(forms, L"V");
    v.MakeCurrent(v.Row(L"Tag"), 0);
    // Copying an attribute works in the locked library too, since it changes nothing there.
    ASSERT_TRUE(v.Run(Cmd::CopyAttribute));
    const std::optional<TransferPayload> payload =
        DecodeFromMime(QGuiApplication::clipboard()->mimeData(), QString::fromLatin1(kTransferMimeType));
    ASSERT_TRUE(payload);
    // The payload can hold other kinds of transfer, so get_if gives null instead of throwing when
    // it is not a form row.
    const FormRowTransfer* row = std::get_if<FormRowTransfer>(&*payload);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, ItemClassViewAttribute);
    EXPECT_EQ(row->item, forms.Handle(*Attribute(L"V", L"Tag")));
}

TEST_F(ClassViewFormTest, CustomPropertiesWriteOnlyAChangeAndSendNoHint)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    pump.MakeCurrent(pump.Row(L"Size"), 0);
    COMVXClassLibrary* root = forms.Library("Forms.vxcl");
    // The library has to start unmodified, or the checks after each dialog would prove nothing.
    ASSERT_FALSE(root->IsModified());

    // The dialog hands back what the attribute already holds, so accepting it must not mark the
    // library as modified.
    StringPairMap unchanged;
    Attribute(L"PumpView", L"Size")->GetCustomProperties(unchanged);
    forms.dialogs.customProperties.push_back(unchanged);
    ASSERT_TRUE(pump.Run(Cmd::CustomProperties));
    EXPECT_FALSE(root->IsModified());

    StringPairMap wanted = unchanged;
    wanted.SetAt(L"Unit Hint", L"mm");
    forms.dialogs.customProperties.push_back(wanted);
    ASSERT_TRUE(pump.Run(Cmd::CustomProperties));
    StringPairMap now;
    Attribute(L"PumpView", L"Size")->GetCustomProperties(now);
    // The properties are read again from the attribute and compared as a whole, so those it had
    // before have to be kept beside the new one.
    EXPECT_FALSE(CustomPropertiesDiffer(now, wanted));
    EXPECT_TRUE(root->IsModified());
    EXPECT_TRUE(forms.hints.empty());
    ASSERT_EQ(forms.dialogs.customPropertyRequests.size(), 2u);
    EXPECT_FALSE(forms.dialogs.customPropertyRequests[0].readOnly);

    // V's Tag lies in the read-only file alone: the dialog only shows.
    ClassViewFormHolder v(forms, L"V");
    v.MakeCurrent(v.Row(L"Tag"), 0);
    // The command still runs for a read-only attribute, since its properties may be looked at; no
    // answer is queued, and the library stays unmodified.
    ASSERT_TRUE(v.Run(Cmd::CustomProperties));
    ASSERT_EQ(forms.dialogs.customPropertyRequests.size(), 3u);
    EXPECT_TRUE(forms.dialogs.customPropertyRequests[2].readOnly);
    EXPECT_FALSE(forms.Library("FormsLocked.vxci")->IsModified());
}

TEST_F(ClassViewFormTest, RowMenuShowsTheFormsTextsAndStates)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    // The row decides several states: Nozzle refers to a public view, so nothing can be inserted
    // below it, its properties do not open, and the open entry names NozzleView.
    pump.MakeCurrent(pump.Row(L"Nozzle"), 0);
    const std::unique_ptr<QMenu> menu = pump->MakeRowMenu();
    // Each entry's text, then "-" when it is disabled.
    std::vector<std::string> entries;
    // Separators are skipped, so the list fixes the order, texts and states of the entries but not
    // how they are grouped.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " -"));
    }
    const std::vector<std::string> expected = {
        "Insert Attribute &Before\tIns",
        "Insert Attribute &After\tAlt+Ins",
        "Insert Attribute Below Node -",
        "Insert Node Before",
        "Insert Node After",
        "Insert Node Below Node -",
        "&Delete\tDel",
        "&Move Up",
        "Move Dow&n",
        "Co&llapse All",
        "&Expand All",
        "Delete Lin&k -",
        "Show links for alternate class...",
        // The Name cell is not cut.
        "Cu&t -",
        "&Copy",
        "Copy A&ttribute",
        // Nothing on the clipboard: the library tree's paste, not the list's.
        "&Paste -",
        "Open NozzleView",
        "Show &Usage",
        "C&heck Attribute",
        "&Find Attribute...",
        "Class View Properties...",
        "Custom Properties...",
        "Attribute &Properties...\tShift+Enter -",
    };
    EXPECT_EQ(entries, expected);
}

TEST_F(ClassViewFormTest, PrintsEveryRowToThePrinter)
{
    ClassViewFormHolder pump(forms, L"PumpView");
    pump.List().ExpandAll();
    ASSERT_TRUE(pump.Run(Cmd::Print));
    EXPECT_EQ(forms.printing.printDialogs, 1);
    // Only the presence of output is checked, not its content; file_size throws when the file is
    // missing, which fails the test as well.
    EXPECT_GT(std::filesystem::file_size(forms.File("print.pdf")), 0u);
}

TEST_F(ClassViewFormTest, StatusPaneShowsTheViewAndThePathOfTheCurrentRow)
{
    // The form keeps using these services, so they are declared before it and outlive it. It is
    // built directly to give it this recorder in place of the fixture's services.
    StatusBarServices statusBar;
    CClassViewForm form(FormContext{forms.Document(), statusBar, forms.dialogs, forms.printing, *forms.columnSets});
    form.resize(1400, 400);
    form.SetItem(forms.Handle(View(L"PumpView")));
    form.show();
    CClassViewTreeList& list = form.ClassViewList();
    // The rows are Tag, Size, Weight, Nozzle, so index 3 is Nozzle, and its first child once
    // expanded is Flange.
    list.Expand(list.Roots()[3].get(), true);
    list.SelectTreeItem(list.Roots()[3]->children.front().get());
    // Lets queued work run before the panes are read.
    QCoreApplication::processEvents();

    ASSERT_FALSE(statusBar.panes.empty());
    // The text is the view's name, two colons and the names down to the current row joined by
    // dots; earlier entries are ignored.
    EXPECT_EQ(statusBar.panes.back(), (std::pair<std::int32_t, std::wstring>{123, L"PumpView::Nozzle.Flange"}));
}

} // namespace
