/*
 * Edits, cancels and inserts quantity types through the real dialog of a running editor. Each
 * WhenModal object is set up before the command that opens the dialog, because that command
 * returns only after the callback has pressed OK or Cancel. The results are then read from the
 * class store, the document's modified flag and the workspace tree.
 */
#include "dialogs/librarydlgtestsupport.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "app/workspace/workspacebar.h"
#include "classstore/csitemtype.h"
#include "dialogs/quantitytypedlg/quantitytypedlg.h"
#include "dialogs/quantitytypedlg/quantitytypedlgids.h"
#include "shell/librarydocument.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csuom.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

using libdlgtest::ControlOf;
using libdlgtest::WhenModal;

// The editor with its real dialogs and the forms' library set open.
class QuantityTypeCommands : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::CopyFormsLibrarySet(set);
        ASSERT_TRUE(editor.OpenCommandLineFile(set.WideFile("Forms.vxcl")));
        editor.GetMainFrame().resize(1200, 900);
        editor.GetMainFrame().show();
    }
    void TearDown() override { editor.ShutDown(); }

    CVXClassStore& Store() { return editor.GetApplication().GetLibraryDocument()->GetClassStore(); }

    vxtest::ScopedTempFolder set;
    // Declared after the folder, so it is destroyed first; TearDown has shut it down by then.
    CEditorSession editor{false};
};

TEST_F(QuantityTypeCommands, PropertiesRunTheDialogAndOkWritesTheUnitsAndDescription)
{
    WhenModal<CQuantityTypeDlg> user([](CQuantityTypeDlg& dialog) {
        // The blanks before the text and the line break after it are there to be trimmed: the
        // store must end up with exactly "How heavy."
        ControlOf<QPlainTextEdit>(dialog, kQtDlgDescriptionId)->setPlainText(QStringLiteral("  How heavy.\n"));
        auto* list = ControlOf<QTreeWidget>(dialog, kQtDlgUomListId);
        // front() needs a match, so the Mass type in the library set has to list the unit t.
        list->setCurrentItem(list->findItems(QStringLiteral("t"), Qt::MatchExactly).front());
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kQtDlgRemoveId), Qt::LeftButton);
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kQtDlgOkId), Qt::LeftButton);
    });
    editor.GetMainFrame().ShowItemProperties(ItemQuantityType, Store().FindQuantityType(L"Mass"));
    ASSERT_TRUE(user.acted);
    // Looked up again by name after the dialog has closed, so the checks see what the store holds
    // now.
    CCSQuantityType* mass = Store().FindQuantityType(L"Mass");
    EXPECT_EQ(std::wstring(mass->GetDescription()), L"How heavy.");
    EXPECT_EQ(mass->FindUOM(L"t"), nullptr);
    EXPECT_NE(mass->FindUOM(L"kg"), nullptr);
    EXPECT_TRUE(editor.GetApplication().GetLibraryDocument()->IsModified());
}

TEST_F(QuantityTypeCommands, CancelLeavesTheDocumentUntouched)
{
    WhenModal<CQuantityTypeDlg> user([](CQuantityTypeDlg& dialog) {
        ControlOf<QPlainTextEdit>(dialog, kQtDlgDescriptionId)->setPlainText(QStringLiteral("Changed"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kQtDlgCancelId), Qt::LeftButton);
    });
    editor.GetMainFrame().ShowItemProperties(ItemQuantityType, Store().FindQuantityType(L"Length"));
    ASSERT_TRUE(user.acted);
    // Length starts without a description. Null, not an empty string, shows that Cancel wrote
    // nothing.
    EXPECT_EQ(Store().FindQuantityType(L"Length")->GetDescription(), nullptr);
    EXPECT_FALSE(editor.GetApplication().GetLibraryDocument()->IsModified());
}

TEST_F(QuantityTypeCommands, InsertOnALengthTypeMakesADerivedTypeThatThePaneShows)
{
    QTreeWidget& tree = editor.GetWorkspaceBar().Tree();
    const QList<QTreeWidgetItem*> found =
        tree.findItems(QStringLiteral("Thickness"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    // The insert command works from the tree's current item, and Thickness supplies the base type
    // Length that the dialog presets.
    tree.setCurrentItem(found.front());
    QApplication::processEvents();
    WhenModal<CQuantityTypeDlg> user([](CQuantityTypeDlg& dialog) {
        // The selected type's base is preset, with its units read-only.
        EXPECT_EQ(ControlOf<QComboBox>(dialog, kQtDlgBaseTypeId)->currentText(), QStringLiteral("Length"));
        EXPECT_FALSE(ControlOf<QPushButton>(dialog, kQtDlgAddId)->isEnabled());
        ControlOf<QLineEdit>(dialog, kQtDlgNameId)->setText(QStringLiteral("Width"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kQtDlgOkId), Qt::LeftButton);
    });
    editor.GetWorkspaceBar().Execute(Cmd::InsertQuantityTypeItem);
    ASSERT_TRUE(user.acted);
    CCSQuantityType* width = Store().FindQuantityType(L"Width");
    ASSERT_NE(width, nullptr);
    // Width is derived from the base of the selected type, not from Thickness itself.
    EXPECT_EQ(std::wstring(width->GetBaseTypeName()), L"Length");
    EXPECT_FALSE(tree.findItems(QStringLiteral("Width"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
}

} // namespace
