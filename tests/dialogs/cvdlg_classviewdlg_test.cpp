/*
 * Works the class view dialog and its application sub-dialog with simulated mouse and keyboard
 * input, then looks at the view, its bindings and the library flags. Most edits wait in the dialog
 * until OK: the binding switches, the custom properties and the application texts. Deleting a
 * binding is the exception and takes effect at once. Sub-dialogs are either answered from the
 * fixture's queues or, where a real modal dialog opens, by a handler that has to be installed
 * before the click that opens it.
 */
#include "dialogs/librarydlgtestsupport.h"
#include "itemforms/formfixture.h"

#include "dialogs/classviewdlg/classviewappdlg.h"
#include "dialogs/classviewdlg/classviewdlg.h"
#include "dialogs/custommetadata/custommetadatadlg.h"
#include "shell/fontscaledpixels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using vxtest::FormFixture;

// Looks up a control by id inside the given dialog, so the same helper serves the class view
// dialog and the application dialog opened from it.
template <class Control>
Control& ClassViewControl(const QWidget& dialog, int id)
{
    auto* control = libdlgtest::ControlOf<Control>(dialog, id);
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

// Finds a binding by the composite name in column 0, matching it exactly among the top-level rows.
// Returns null when there is no such row.
QTreeWidgetItem* BindingRow(const QWidget& dialog, const QString& compositeName)
{
    const auto found = ClassViewControl<QTreeWidget>(dialog, 1062).findItems(compositeName, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// The item must be a top-level row, as its index is looked up among those. visualRect answers in
// viewport coordinates, so the clicks go to the viewport and not to the list widget around it.
void DoubleClickCell(QTreeWidget& list, QTreeWidgetItem* item, int column)
{
    const QRect cell = list.visualRect(list.model()->index(list.indexOfTopLevelItem(item), column));
    // A widget's double click in QTest comes without the press before it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void PressOk(QDialog& dialog) { QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 1), Qt::LeftButton); }

TEST(ClassViewDialog, CellsToggleOnDoubleClickTheBoxesFollowTheRowAndOkStoresTheSwitches)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"PumpView");
    CClassViewDlg dialog(fixture.Store(), view, nullptr, fixture.dialogs);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ClassView Properties"));
    auto& list = ClassViewControl<QTreeWidget>(dialog, 1062);
    EXPECT_EQ(list.headerItem()->text(3), QStringLiteral("MultiMap"));
    EXPECT_EQ(list.columnWidth(0), FontScaledPixels(135, list.font()));
    // With no row selected there is no binding to act on, so the delete button and the three boxes
    // are disabled. They are enabled once a row becomes current.
    for (const int id : {1262, 1272, 1268, 1269}) EXPECT_FALSE(libdlgtest::ControlOf<QWidget>(dialog, id)->isEnabled());
    QTreeWidgetItem* pumpCV = BindingRow(dialog, QStringLiteral("PumpCV"));
    ASSERT_NE(pumpCV, nullptr);

    DoubleClickCell(list, pumpCV, 2);
    EXPECT_EQ(pumpCV->text(2), QStringLiteral("No"));
    DoubleClickCell(list, pumpCV, 3);
    EXPECT_EQ(pumpCV->text(3), QStringLiteral("Yes"));
    // Moves the selection away and back, because setting the row that is already current would
    // announce no change and the boxes would not be filled from the new cell texts.
    list.setCurrentItem(nullptr);
    list.setCurrentItem(pumpCV);
    EXPECT_TRUE(ClassViewControl<QCheckBox>(dialog, 1272).isChecked());
    EXPECT_FALSE(ClassViewControl<QCheckBox>(dialog, 1268).isChecked());
    EXPECT_TRUE(ClassViewControl<QCheckBox>(dialog, 1269).isChecked());
    for (const int id : {1262, 1272, 1268, 1269}) EXPECT_TRUE(libdlgtest::ControlOf<QWidget>(dialog, id)->isEnabled());
    // The other direction: a click on a box must change the row. Box 1272 belongs to column 1, as
    // 1268 does to column 2 and 1269 to column 3.
    QTest::mouseClick(&ClassViewControl<QCheckBox>(dialog, 1272), Qt::LeftButton);
    EXPECT_EQ(pumpCV->text(1), QStringLiteral("No"));

    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The row now reads No, No, Yes in columns 1 to 3, which must arrive as Read and Write false
    // and MultiMap true.
    const COMClassViewBinding* b1 = view->FindBindingByCompositeName(L"PumpCV")->GetPrimaryDefinition();
    EXPECT_FALSE(b1->Read);
    EXPECT_FALSE(b1->Write);
    EXPECT_TRUE(b1->MultiMap);
    EXPECT_TRUE(fixture.Document().IsModified());
}

TEST(ClassViewDialog, ANewViewsOkFollowsTheNameAndCreatesIt)
{
    FormFixture fixture;
    // A null view together with a library opens the dialog for creating a view in that library; OK
    // then depends on the name not being empty.
    CClassViewDlg dialog(fixture.Store(), nullptr, fixture.Library("Forms.vxcl"), fixture.dialogs);
    dialog.show();
    auto& ok = ClassViewControl<QPushButton>(dialog, 1);
    auto& name = ClassViewControl<QLineEdit>(dialog, 1036);
    EXPECT_FALSE(ok.isEnabled());
    EXPECT_EQ(ClassViewControl<QTreeWidget>(dialog, 1062).topLevelItemCount(), 0);
    EXPECT_EQ(ClassViewControl<QComboBox>(dialog, 1046).count(), 0) << "a new view is offered no categories";
    QTest::keyClicks(&name, QStringLiteral("X"));
    EXPECT_TRUE(ok.isEnabled());
    name.clear();
    EXPECT_FALSE(ok.isEnabled());
    QTest::keyClicks(&name, QStringLiteral("CV1"));
    QTest::keyClicks(ClassViewControl<QComboBox>(dialog, 1046).lineEdit(), QStringLiteral("Piping"));
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_NE(dialog.View(), nullptr);
    // The dialog must hand back the very object the store finds under the new name, not a copy of
    // it.
    EXPECT_EQ(dialog.View(), fixture.ClassView(L"CV1"));
    EXPECT_EQ(std::wstring(dialog.View()->GetCategoryName()), L"Piping");
}

TEST(ClassViewDialog, AnUntouchedDescriptionWithLineBreaksIsNotWrittenAgain)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"NozzleView");
    // A text edit gives its line breaks back as a single \n, so what the field returns differs
    // from this stored text even when nobody touched it. A plain comparison on OK would rewrite
    // the description and mark the library as modified.
    ASSERT_EQ(view->SetDescription(L"Line one\r\nLine two"), EditResult::Written);
    fixture.Library("Forms.vxcl")->SetModified(false);
    CClassViewDlg dialog(fixture.Store(), view, nullptr, fixture.dialogs);
    dialog.show();
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::wstring(view->GetDescription()), L"Line one\r\nLine two");
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

TEST(ClassViewDialog, ARefusedNameOrCreationIsShownAndTheDialogStaysOpen)
{
    FormFixture fixture;
    StringPairMap disabled;
    // The existing view Other is marked as disabled, and its name must still count as taken when
    // "other" is typed for a new view.
    disabled.SetAt(L"Disable", L"True");
    CCSClassView* other = fixture.Store().NewClassView(L"Other", nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->SetCustomProperties(disabled), EditResult::Written);
    // Counted after Other was added, so the same number at the end shows that neither of the two
    // refused attempts left a view behind.
    const std::size_t views = fixture.Store().Index<CCSClassView>().size();

    CClassViewDlg duplicate(fixture.Store(), nullptr, nullptr, fixture.dialogs);
    duplicate.show();
    QTest::keyClicks(&ClassViewControl<QLineEdit>(duplicate, 1036), QStringLiteral("other"));
    PressOk(duplicate);
    EXPECT_TRUE(duplicate.isVisible());
    // The two refusals take different ways: a duplicate name is reported through the prompt, a
    // creation that the library refuses through the error display. Each dialog stays open.
    EXPECT_EQ(fixture.prompt.Texts(), std::vector<std::wstring>{L"The name given is a duplicate name"});

    CClassViewDlg locked(fixture.Store(), nullptr, fixture.Library("FormsCompiled.vxcs"), fixture.dialogs);
    locked.show();
    QTest::keyClicks(&ClassViewControl<QLineEdit>(locked, 1036), QStringLiteral("CV1"));
    PressOk(locked);
    EXPECT_TRUE(locked.isVisible());
    EXPECT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_EQ(fixture.Store().Index<CCSClassView>().size(), views);
    EXPECT_EQ(locked.View(), nullptr);
}

TEST(ClassViewDialog, CustomPropertiesReachTheViewOnlyWithTheDialogsOk)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"NozzleView");
    StringPairMap edited;
    edited.SetAt(L"Owner", L"Process");
    // Cancel has to come first. Both passes share the fixture, and after a confirmed pass the
    // property and the modified flag would already be set, so the cancelled one could no longer be
    // judged.
    for (const bool confirm : {false, true}) {
        // One answer per pass, queued before the button is clicked, so the custom properties
        // dialog itself counts as confirmed both times and only the outer button differs.
        fixture.dialogs.customProperties.push_back(edited);
        CClassViewDlg dialog(fixture.Store(), view, nullptr, fixture.dialogs);
        dialog.show();
        QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 1034), Qt::LeftButton);
        ASSERT_FALSE(fixture.dialogs.customPropertyRequests.empty());
        EXPECT_FALSE(fixture.dialogs.customPropertyRequests.back().readOnly);
        if (confirm) {
            PressOk(dialog);
        } else {
            QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 2), Qt::LeftButton);
        }
        StringPairMap stored;
        view->GetCustomProperties(stored);
        EXPECT_EQ(stored.Find(L"Owner").found, confirm);
        EXPECT_EQ(fixture.Library("Forms.vxcl")->IsModified(), confirm);
    }
}

TEST(ClassViewDialog, ADeletedBindingIsGoneAtOnceEvenAfterCancel)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"PumpView");
    CClassViewDlg dialog(fixture.Store(), view, nullptr, fixture.dialogs);
    dialog.show();
    auto& list = ClassViewControl<QTreeWidget>(dialog, 1062);
    // The delete button acts on the current row, so the row is selected first. PumpView has two
    // bindings, which leaves one.
    list.setCurrentItem(BindingRow(dialog, QStringLiteral("ValveCV")));
    QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 1262), Qt::LeftButton);
    EXPECT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(view->FindBindingByCompositeName(L"ValveCV"), nullptr);
    QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 2), Qt::LeftButton);
    // Checked again after Cancel, since a deletion that only waited for OK would have come back
    // here.
    EXPECT_EQ(view->FindBindingByCompositeName(L"ValveCV"), nullptr);
    EXPECT_NE(view->FindBindingByCompositeName(L"PumpCV"), nullptr);
}

TEST(ClassViewDialog, ApplicationTextsTypedAndClosedByTheCloseBoxAreWrittenByOk)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"NozzleView");
    CClassViewDlg dialog(fixture.Store(), view, nullptr, fixture.dialogs);
    dialog.show();
    // The first pass types into field 1048 and leaves by the close box, the second types into 1005
    // and presses OK. Both ways must keep the text.
    for (const bool byCloseBox : {true, false}) {
        // Installed before the click on 1032, because that click does not return until the modal
        // dialog is closed. The flag acted shows afterwards that the handler really ran.
        libdlgtest::WhenModal<CClassViewAppDlg> typing([byCloseBox](CClassViewAppDlg& application) {
            EXPECT_EQ(application.windowTitle(), QStringLiteral("ClassView Application Properties"));
            auto& edit = ClassViewControl<QLineEdit>(application, byCloseBox ? 1048 : 1005);
            edit.clear();
            QTest::keyClicks(&edit, QStringLiteral("  MyApp "));
            if (byCloseBox) {
                application.close();
            } else {
                QTest::mouseClick(&ClassViewControl<QPushButton>(application, 1), Qt::LeftButton);
            }
        });
        QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 1032), Qt::LeftButton);
        EXPECT_TRUE(typing.acted);
    }
    // Closing the sub-dialog hands the texts to the class view dialog only; the view's definition
    // is still empty at this point.
    EXPECT_TRUE(view->GetPrimaryDefinition()->Application.IsEmpty()) << "written only by OK";
    PressOk(dialog);
    // Typed as "  MyApp ", stored as "MyApp": the blanks at both ends are removed on the way.
    EXPECT_EQ(view->GetPrimaryDefinition()->Application.view(), L"MyApp");
    EXPECT_EQ(view->GetPrimaryDefinition()->Activity.view(), L"MyApp");
}

TEST(ClassViewDialog, AReadOnlyViewDisablesItsFieldsItsOkAndTheApplicationTexts)
{
    FormFixture fixture("FormsClosed.vxcl");
    CClassViewDlg dialog(fixture.Store(), fixture.ClassView(L"V"), nullptr, fixture.dialogs);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ClassView Properties [Read Only]"));
    // OK, with id 1, is among them, so a read-only view can only be looked at. The buttons for the
    // application texts and the custom properties stay usable.
    for (const int id : {1, 1036, 1037, 1038, 1046, 1062, 1008}) {
        EXPECT_FALSE(libdlgtest::ControlOf<QWidget>(dialog, id)->isEnabled()) << id;
    }
    libdlgtest::WhenModal<CClassViewAppDlg> looking([](CClassViewAppDlg& application) {
        for (const int id : {1048, 1001, 1003, 1002, 1004, 1005}) {
            EXPECT_FALSE(libdlgtest::ControlOf<QWidget>(application, id)->isEnabled()) << id;
        }
        // Ends the modal dialog; without it the click that opened it would never return.
        application.accept();
    });
    QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 1032), Qt::LeftButton);
    EXPECT_TRUE(looking.acted);
    // An answer without any properties. What matters is the recorded request, which must ask for a
    // read-only dialog.
    fixture.dialogs.customProperties.push_back(std::nullopt);
    QTest::mouseClick(&ClassViewControl<QPushButton>(dialog, 1034), Qt::LeftButton);
    ASSERT_EQ(fixture.dialogs.customPropertyRequests.size(), 1u);
    EXPECT_TRUE(fixture.dialogs.customPropertyRequests.front().readOnly);
}

// Saves the dialog as it opens, for a look at its layout and states; runs
// only when VXBXR_SNAPSHOT_DIR names a folder.
void SaveClassViewSnapshot(QWidget& widget, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(std::getenv("VXBXR_SNAPSHOT_DIR"));
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_TRUE(widget.grab().save(folder + QStringLiteral("/%1.png").arg(name)));
}

TEST(UiSnapshot, CustomPropertiesAndClassViewDialogs)
{
    if (std::getenv("VXBXR_SNAPSHOT_DIR") == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    FormFixture fixture("FormsClosed.vxcl");
    StringPairMap pairs;
    pairs.SetAt(L"Owner", L"Process");
    pairs.SetAt(L"Unit", L"");
    CCustomMetaData custom(pairs, true);
    SaveClassViewSnapshot(custom, QStringLiteral("custom-properties-readonly"));
    CClassViewDlg readOnly(fixture.Store(), fixture.ClassView(L"V"), nullptr, fixture.dialogs);
    SaveClassViewSnapshot(readOnly, QStringLiteral("classview-readonly"));
    // A second set, opened from the default library, because the bindings are to be pictured in an
    // editable view while the first set shows V as read only.
    FormFixture writable;
    CClassViewDlg bindings(writable.Store(), writable.ClassView(L"PumpView"), nullptr, writable.dialogs);
    SaveClassViewSnapshot(bindings, QStringLiteral("classview-bindings"));
    ClassViewAppTexts texts;
    texts.application = L"Plant";
    texts.classes = L"Pump, Valve";
    CClassViewAppDlg application(texts, true);
    SaveClassViewSnapshot(application, QStringLiteral("classview-application-readonly"));
}

} // namespace
