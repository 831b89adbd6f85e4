#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include "dialogs/compositedlg/compositeviewdlg.h"
#include "globalinclude/sortedstringset.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dlgtest::FindControl;

// Building a std::wstring from a null pointer is undefined, so null becomes the empty string and a
// value that was never set fails its comparison instead of crashing the test.
std::wstring CvDlgTestText(const wchar_t* text) { return text != nullptr ? text : L""; }

// The forms' set with every library unmodified.
class CvDlg : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on a partly loaded
    // store.
    void SetUp() override { ASSERT_TRUE(fx.LoadedWhole()); }

    // The library that takes the new view and the extension in these tests.
    COMVXClassLibrary* Root() { return fx.Library("Forms.vxcl"); }
    // Call this after the setup edits and before the dialog acts; a flag left over from setup
    // would look like a write by the dialog.
    void MarkAllUnmodified()
    {
        for (COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) library->SetModified(false);
    }
    // SealCV, whose definitions all lie in the 0444 include, extended in the
    // root: editable, not fully writable.
    CCSCompositeView& ExtendedSealCv()
    {
        CCSCompositeView* view = fx.CompositeView(L"SealCV");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns a reference.
        EXPECT_NE(view, nullptr);
        EXPECT_NE(view->CreateExtension(*view->GetPrimaryDefinition(), *Root()), nullptr);
        fx.Store().Combine();
        // Making the extension edits the root, so the flags are cleared last. The view is then
        // looked up again by name, which avoids relying on the earlier pointer after Combine.
        MarkAllUnmodified();
        return *fx.CompositeView(L"SealCV");
    }
    // Control 1 is OK and control 2 is Cancel. A disabled button ignores the click, so the fields
    // must already allow OK.
    void PressOk(QDialog& dialog) { QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton); }

    // gtest builds a new fixture object for each test, so renames and new views do not reach the
    // next test.
    vxtest::FormFixture fx;
};

// PumpCV is bound by B1 (PumpView), by V Pump (V) and by the node view
// PumpView Seal, whose topmost view is PumpView again.
TEST_F(CvDlg, OpeningShowsTheViewItsClassLibraryAndEachTopBoundViewOnce)
{
    CCSCompositeView* view = fx.CompositeView(L"PumpCV");
    // An existing view comes with a null library, and LibraryName still finds the root. The tests
    // that create a view do the reverse: a null view and the library to make it in.
    CompositeViewDlgRules rules(fx.Store(), view, nullptr);
    EXPECT_EQ(rules.Opening().name, L"PumpCV");
    EXPECT_EQ(rules.Opening().className, L"Pump");
    EXPECT_EQ(rules.LibraryName(), std::wstring(Root()->Name.view()));
    // Three bindings give two names, because the node view PumpView Seal resolves to PumpView,
    // which B1 has already supplied.
    EXPECT_EQ(rules.BoundViews(), (std::vector<std::wstring>{L"PumpView", L"V"}));
    EXPECT_EQ(rules.Caption(), L"Composite View Properties");
}

TEST_F(CvDlg, TheFlagsDecideWhatMayChangeAndTheCaption)
{
    // The structural flag covers the name field and the button that chooses the class; the
    // descriptive flag covers the description and the category. In the extend-only row structural
    // is false while ok is true, and the caption has no read-only mark.
    struct Case {
        const char* what;
        const wchar_t* view;
        bool extend;
        bool structural;
        bool descriptive;
        bool ok;
        QString caption;
    };
    const Case cases[] = {
        {"writable", L"PumpCV", false, true, true, true, QStringLiteral("Composite View Properties")},
        {"locked", L"SealCV", false, false, false, false, QStringLiteral("Composite View Properties [Read Only]")},
        {"extend only", L"SealCV", true, false, true, true, QStringLiteral("Composite View Properties")},
    };
    // In this order: the extension stays once made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extend row gets its view from ExtendedSealCv, which changes the store for good. The
        // locked row needs SealCV without an extension and therefore has to come earlier.
        CCSCompositeView& view = c.extend ? ExtendedSealCv() : *fx.CompositeView(c.view);
        CCompositeViewDlg dialog(fx.Store(), fx.dialogs, &view, nullptr);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 1036)->isEnabled(), c.structural);
        EXPECT_EQ(FindControl<QPushButton>(dialog, 1040)->isEnabled(), c.structural);
        EXPECT_EQ(FindControl<QPlainTextEdit>(dialog, 1038)->isEnabled(), c.descriptive);
        EXPECT_EQ(FindControl<QComboBox>(dialog, 1046)->isEnabled(), c.descriptive);
        EXPECT_EQ(FindControl<QPushButton>(dialog, 1)->isEnabled(), c.ok);
        // These two do not depend on the flags: 1008 is disabled in each case, and the class name
        // in 1039 cannot be typed, only set through button 1040.
        EXPECT_FALSE(FindControl<QLineEdit>(dialog, 1008)->isEnabled());
        EXPECT_TRUE(FindControl<QLineEdit>(dialog, 1039)->isReadOnly());
    }
}

// A name alone enables OK, but the class is checked only when OK is pressed. The first press
// therefore prompts and makes nothing, and the same dialog then succeeds once a class is chosen.
TEST_F(CvDlg, ANewViewNeedsANameAndAClassAndIsMadeInTheGivenLibrary)
{
    CCompositeViewDlg dialog(fx.Store(), fx.dialogs, nullptr, Root());
    dialog.show();
    auto* ok = FindControl<QPushButton>(dialog, 1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(FindControl<QComboBox>(dialog, 1046)->count(), 0);
    QTest::keyClicks(FindControl<QLineEdit>(dialog, 1036), QStringLiteral("CV"));
    EXPECT_TRUE(ok->isEnabled());

    PressOk(dialog);
    ASSERT_EQ(fx.prompt.asked.size(), 1u);
    EXPECT_EQ(fx.prompt.asked[0].text, L"A class must be set for a composite view");
    EXPECT_EQ(fx.prompt.asked[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(fx.CompositeView(L"CV"), nullptr);
    // Rejected is also the result a QDialog starts with, so this shows that OK did not accept. The
    // dialog is used again below.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    fx.dialogs.chosenItems.push_back(fx.Handle(*fx.Class(L"Pump")));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1040), Qt::LeftButton);
    ASSERT_EQ(fx.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fx.dialogs.chooseItemRequests[0].kind, ChooseItemKind::Class);
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1039)->text(), QStringLiteral("Pump"));
    // The combo has no rows to pick from here, so the category is entered as free text.
    FindControl<QComboBox>(dialog, 1046)->setEditText(QStringLiteral("Process"));
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CCSCompositeView* made = fx.CompositeView(L"CV");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dialog.Item(), made);
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, Root());
    EXPECT_EQ(made->GetPrimaryDefinition()->ClassName.view(), L"Pump");
    EXPECT_EQ(CvDlgTestText(made->GetCategoryName()), L"Process");
    EXPECT_TRUE(Root()->IsModified());
    // Looks for the quoted name in the saved form of the library, so the view must reach the
    // output and not just the store in memory.
    const std::string saved = fx.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("\"CV\""), std::string::npos);
}

// The chosen class shows in its field at once, yet it is as provisional as the typed text: name,
// class, description and modified flag must all be as before after Cancel.
TEST_F(CvDlg, CancelWritesNothingAfterAChosenClassAndTypedChanges)
{
    MarkAllUnmodified();
    CCSCompositeView* view = fx.CompositeView(L"PumpCV");
    fx.dialogs.chosenItems.push_back(fx.Handle(*fx.Class(L"Valve")));
    CCompositeViewDlg dialog(fx.Store(), fx.dialogs, view, nullptr);
    dialog.show();
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1040), Qt::LeftButton);
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1039)->text(), QStringLiteral("Valve"));
    FindControl<QLineEdit>(dialog, 1036)->setText(QStringLiteral("Renamed"));
    FindControl<QPlainTextEdit>(dialog, 1038)->setPlainText(QStringLiteral("Changed."));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(std::wstring(view->GetName()), L"PumpCV");
    EXPECT_EQ(view->GetPrimaryDefinition()->ClassName.view(), L"Pump");
    EXPECT_EQ(CvDlgTestText(view->GetDescription()), L"One line per pump.");
    EXPECT_FALSE(Root()->IsModified());
}

// A library that takes no new item: the creator's reason is shown and the
// dialog stays with nothing made.
TEST_F(CvDlg, ARefusedCreationShowsTheReasonAndKeepsTheDialogOpen)
{
    CCompositeViewDlg dialog(fx.Store(), fx.dialogs, nullptr, fx.Library("FormsLocked.vxci"));
    dialog.show();
    QTest::keyClicks(FindControl<QLineEdit>(dialog, 1036), QStringLiteral("CV"));
    fx.dialogs.chosenItems.push_back(fx.Handle(*fx.Class(L"Pump")));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1040), Qt::LeftButton);
    PressOk(dialog);
    // The creator's reason goes to the error display, unlike a missing class or a duplicate name,
    // which go through the prompt.
    EXPECT_EQ(fx.errors.shown.size(), 1u);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(fx.CompositeView(L"CV"), nullptr);
}

// Covers two names that are easy to confuse. The name valvecv is refused as already taken, while
// PUMPCV differs from the view's own name only in case, so it is accepted without a prompt and
// PumpCV keeps its spelling.
TEST_F(CvDlg, ADuplicateNameIsRefusedAndACaseOnlyRenameChangesNothing)
{
    MarkAllUnmodified();
    CCSCompositeView* view = fx.CompositeView(L"PumpCV");
    {
        CCompositeViewDlg dialog(fx.Store(), fx.dialogs, view, nullptr);
        dialog.show();
        FindControl<QLineEdit>(dialog, 1036)->setText(QStringLiteral("valvecv"));
        PressOk(dialog);
        ASSERT_EQ(fx.prompt.asked.size(), 1u);
        EXPECT_EQ(fx.prompt.asked[0].text, L"The name given is a duplicate name");
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(std::wstring(view->GetName()), L"PumpCV");
    }
    CCompositeViewDlg dialog(fx.Store(), fx.dialogs, view, nullptr);
    dialog.show();
    FindControl<QLineEdit>(dialog, 1036)->setText(QStringLiteral("PUMPCV"));
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Still the single prompt from the first dialog. The list is not cleared in between, so a
    // second refusal would make it 2.
    EXPECT_EQ(fx.prompt.asked.size(), 1u);
    EXPECT_EQ(std::wstring(view->GetName()), L"PumpCV");
    EXPECT_FALSE(Root()->IsModified());
}

// Bindings refer to their composite view by name, so a rename has to reach each binding's primary
// definition as well as the view.
TEST_F(CvDlg, OkRenamesAndWritesClassDescriptionAndCategory)
{
    CCSCompositeView* view = fx.CompositeView(L"PumpCV");
    CompositeViewDlgRules rules(fx.Store(), view, nullptr);
    // Starting from the opening values and changing some of them mirrors a user's edit; fields
    // left alone commit as they were.
    CompositeViewFields entered = rules.Opening();
    entered.name = L"PumpComposite";
    entered.className = L"Valve";
    entered.description = L"  The pump's values.\n";
    entered.category = L"Process";
    int refusals = 0;
    EXPECT_EQ(rules.Commit(entered, [&refusals] { ++refusals; }), CompositeViewOutcome::Written);
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(fx.CompositeView(L"PumpCV"), nullptr);
    EXPECT_EQ(std::wstring(view->GetName()), L"PumpComposite");
    std::vector<CCSClassViewBinding*> bindings;
    view->GetBindings(bindings);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(bindings.empty());
    for (const CCSClassViewBinding* binding : bindings) {
        EXPECT_EQ(binding->GetPrimaryDefinition()->CompositeName.view(), L"PumpComposite");
    }
    EXPECT_EQ(view->GetPrimaryDefinition()->ClassName.view(), L"Valve");
    // Commit trims the description: the two leading spaces and the final line break are gone.
    EXPECT_EQ(CvDlgTestText(view->GetDescription()), L"The pump's values.");
    EXPECT_EQ(CvDlgTestText(view->GetCategoryName()), L"Process");
    EXPECT_TRUE(fx.Store().GetCategoryNames().Find(L"Process").found);
    EXPECT_TRUE(Root()->IsModified());
}

// The extension in the root takes the description; the locked primary keeps
// its class, as the disabled controls promise.
TEST_F(CvDlg, AnExtendOnlyViewWritesOnlyItsDescriptiveValues)
{
    CCSCompositeView& view = ExtendedSealCv();
    CompositeViewDlgRules rules(fx.Store(), &view, nullptr);
    CompositeViewFields entered = rules.Opening();
    // Name and class are passed in although the dialog disables those controls, which shows that
    // Commit itself ignores them for an extend-only view and still reports Written.
    entered.name = L"Other";
    entered.className = L"Pump";
    entered.description = L"Seal values.";
    EXPECT_EQ(rules.Commit(entered, [] { ADD_FAILURE() << "refused"; }), CompositeViewOutcome::Written);
    EXPECT_EQ(std::wstring(view.GetName()), L"SealCV");
    EXPECT_EQ(view.GetPrimaryDefinition()->ClassName.view(), L"Seal");
    EXPECT_EQ(CvDlgTestText(view.GetDescription()), L"Seal values.");
    EXPECT_TRUE(Root()->IsModified());
    // The description went to the extension in the root, so the locked library must not be
    // touched.
    EXPECT_FALSE(fx.Library("FormsLocked.vxci")->IsModified());
}

} // namespace
