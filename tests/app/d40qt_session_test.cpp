#include "dialogs/librarydlgtestsupport.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "classstore/csitemtype.h"
#include "dialogs/quantitytypedlg/quantitytypedlg.h"
#include "dialogs/quantitytypedlg/quantitytypedlgids.h"
#include "shell/librarydocument.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csuom.h"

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
    CEditorSession editor{false};
};

TEST_F(QuantityTypeCommands, PropertiesRunTheDialogAndOkWritesTheUnitsAndDescription)
{
    WhenModal<CQuantityTypeDlg> user([](CQuantityTypeDlg& dialog) {
        ControlOf<QPlainTextEdit>(dialog, kQtDlgDescriptionId)->setPlainText(QStringLiteral("  How heavy.\n"));
        auto* list = ControlOf<QTreeWidget>(dialog, kQtDlgUomListId);
        list->setCurrentItem(list->findItems(QStringLiteral("t"), Qt::MatchExactly).front());
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kQtDlgRemoveId), Qt::LeftButton);
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kQtDlgOkId), Qt::LeftButton);
    });
    editor.GetMainFrame().ShowItemProperties(ItemQuantityType, Store().FindQuantityType(L"Mass"));
    ASSERT_TRUE(user.acted);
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
    EXPECT_EQ(Store().FindQuantityType(L"Length")->GetDescription(), nullptr);
    EXPECT_FALSE(editor.GetApplication().GetLibraryDocument()->IsModified());
}

} // namespace
