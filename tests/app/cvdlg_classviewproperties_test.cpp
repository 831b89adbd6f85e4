/*
 * Runs the class view dialog from the workspace pane, and the custom properties dialog both from
 * inside it and on its own, with real clicks and key strokes. Each WhenModal is set up before the
 * call that opens its dialog, because that call blocks until the dialog is closed; its acted
 * member then tells whether the dialog was seen. The results are read from the class store and the
 * modified flag of the document, or from the returned pairs.
 */
#include "dialogs/librarydlgtestsupport.h"
#include "itemformsessionsupport.h"
#include "preferencesfixture.h"

#include "app/frame/qtuidialogs.h"
#include "app/startup/editorsession.h"
#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/workspacebar.h"
#include "dialogs/classviewdlg/classviewdlg.h"
#include "dialogs/custommetadata/custommetadatadlg.h"
#include "globalinclude/textref.h"
#include "shell/cmd.h"
#include "viewsunits/csclassview.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using libdlgtest::ControlOf;
using libdlgtest::WhenModal;

class ClassViewPropertiesCommand : public vxtest::PreferencesTest {
protected:
    ClassViewPropertiesCommand() { vxtest::CopyFormsLibrarySet(folder); }

    // Makes the class view's row the pane's selection on its Class Views tab.
    static void SelectClassView(CWorkspaceBar& bar, const QString& name)
    {
        bar.Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::ClassViews));
        ItemListCtrl& list = bar.List(WorkspaceTab::ClassViews);
        // Searches the shown texts from the first row down for an exact match and stops at the
        // first hit, so the size is 0 or 1.
        const QModelIndexList found =
            list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        // A failure leaves only this helper; the calling test goes on with whatever row was
        // selected.
        ASSERT_EQ(found.size(), 1);
        list.setCurrentIndex(found.front());
    }

    vxtest::ScopedTempFolder folder;
};

TEST_F(ClassViewPropertiesCommand, ThePanesPropertiesRunTheDialogWithItsCustomPropertiesAndOkWrites)
{
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(folder.WideFile("Forms.vxcl")));
    LibraryDocument& document = *editor.GetApplication().GetLibraryDocument();
    CWorkspaceBar& bar = editor.GetWorkspaceBar();
    SelectClassView(bar, QStringLiteral("NozzleView"));

    // This dialog opens second but must be awaited first: the click on button 1034 in the class
    // view dialog opens it and returns only when it has closed.
    WhenModal<CCustomMetaData> custom([](CCustomMetaData& dialog) {
        QTest::keyClicks(ControlOf<QLineEdit>(dialog, 1066), QStringLiteral("Owner"));
        QTest::keyClicks(ControlOf<QLineEdit>(dialog, 1001), QStringLiteral("Process"));
        // This button adds the typed name and value as a pair; OK then hands the pairs back to the
        // class view dialog.
        QTest::mouseClick(ControlOf<QPushButton>(dialog, 1032), Qt::LeftButton);
        QTest::mouseClick(ControlOf<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    WhenModal<CClassViewDlg> user([](CClassViewDlg& dialog) {
        QTest::keyClicks(ControlOf<QPlainTextEdit>(dialog, 1038), QStringLiteral("Nozzle data"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, 1034), Qt::LeftButton);
        QTest::mouseClick(ControlOf<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    // Both dialogs are run through and closed before this call returns.
    bar.ExecuteCommand(Cmd::Properties);
    ASSERT_TRUE(user.acted);
    EXPECT_TRUE(custom.acted);

    CCSClassView* view = document.GetClassStore().FindItem<CCSClassView>(L"NozzleView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::wstring(view->GetDescription()), L"Nozzle data");
    StringPairMap properties;
    view->GetCustomProperties(properties);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].value.view(), L"Process");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ClassViewPropertiesCommand, CancelLeavesTheViewAsItWas)
{
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(folder.WideFile("Forms.vxcl")));
    LibraryDocument& document = *editor.GetApplication().GetLibraryDocument();
    CWorkspaceBar& bar = editor.GetWorkspaceBar();
    SelectClassView(bar, QStringLiteral("PumpView"));
    WhenModal<CClassViewDlg> user([](CClassViewDlg& dialog) {
        // The new text reaches the dialog but must not reach the view, whose display name is empty
        // before and after.
        ControlOf<QLineEdit>(dialog, 1037)->setText(QStringLiteral("Changed"));
        dialog.reject();
    });
    bar.ExecuteCommand(Cmd::Properties);
    ASSERT_TRUE(user.acted);
    const CCSClassView* view = document.GetClassStore().FindItem<CCSClassView>(L"PumpView");
    EXPECT_EQ(TextRef(view->GetDisplayName()).view(), L"");
    EXPECT_FALSE(document.IsModified());
}

TEST(QtCustomProperties, OkGivesTheEditedPairsAndAReadOnlyDialogGivesNothing)
{
    StringPairMap given;
    given.SetAt(L"Owner", L"Process");
    QtUiDialogs dialogs;
    // The same steps run twice. The editable dialog adds "Unit" without a value to the one given
    // pair and returns two; the read-only one returns no map at all, which callers can tell from
    // an empty map.
    for (const bool readOnly : {false, true}) {
        WhenModal<CCustomMetaData> user([](CCustomMetaData& dialog) {
            QTest::keyClicks(ControlOf<QLineEdit>(dialog, 1066), QStringLiteral("Unit"));
            QTest::mouseClick(ControlOf<QPushButton>(dialog, 1032), Qt::LeftButton);
            QTest::mouseClick(ControlOf<QPushButton>(dialog, 1), Qt::LeftButton);
            // A read-only dialog's OK is disabled: only Cancel leaves it.
            if (dialog.isVisible()) dialog.reject();
        });
        const std::optional<StringPairMap> edited = dialogs.EditCustomProperties(given, readOnly, nullptr);
        ASSERT_TRUE(user.acted);
        ASSERT_EQ(edited.has_value(), !readOnly);
        if (!readOnly) {
            ASSERT_EQ(edited->size(), 2u);
            EXPECT_EQ((*edited)[1].name.view(), L"Unit");
            EXPECT_TRUE((*edited)[1].value.IsEmpty());
        }
    }
}

} // namespace
