/*
 * Edits one unit set and creates another through the real dialog, driven by the workspace pane's
 * commands. WithDialog executes a command and passes the dialog it opens to a callback, which must
 * close it before the command can return. The store, the tree and the captured errors are checked
 * afterwards.
 */
#include "itemdialogsession.h"

#include "app/workspace/workspacebar.h"
#include "dialogs/unitsetdlg/unitsetdlg.h"
#include "dialogs/unitsetdlg/unitsetdlgids.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using vxtest::PressOk;

// The editor with the window's own dialogs on the unit set library set, so
// that the workspace pane's commands open the real unit set dialog.
class UnitSetSessionTest : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"Units.vxcl", "UnitsCompiled.vxcs", "UnitsLocked.vxci", "UnitsPlant.vxci"}) {
            // This overload throws when a source is missing or a target exists, so an incomplete
            // set ends the test here and not as an odd load error.
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/dialogs/d40uset/" + name, set.File(name));
        }
        ASSERT_NE(editor->GetApplication().OpenDocumentFile(set.WideFile("Units.vxcl")), nullptr);
        vxtest::ShowSessionWindow(*editor);
    }
    ~UnitSetSessionTest() override
    {
        // Done in the destructor, with the reset, so that the session is gone before the folder,
        // the error capture and the prompt.
        editor->ShutDown();
        editor.reset();
    }

    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    void SelectNode(const QString& text) { vxtest::SelectTreeNode(*editor, text); }

    // Runs the pane's command with the unit set dialog it opens handed to
    // drive; false when no such dialog showed.
    bool WithDialog(Cmd id, const std::function<void(CUnitSetDlg&)>& drive)
    {
        // Capturing by reference is enough, since the command has run by the time this method
        // returns.
        return vxtest::DriveModalDialog(drive, std::function<void()>([&] { editor->GetWorkspaceBar().Execute(id); }));
    }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false, nullptr);
};

TEST_F(UnitSetSessionTest, PropertiesEditTheSetAndInsertMakesANewOne)
{
    SelectNode(QStringLiteral("Metric"));
    EXPECT_TRUE(WithDialog(Cmd::Properties, [](CUnitSetDlg& dialog) {
        // Controls are found by object name, built from the id: an id of 1026 would give ctl1026.
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(kUnitSetNameId))->text(),
                  QStringLiteral("Metric"));
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("ctl%1").arg(kUnitSetDescriptionId))
            ->setPlainText(QStringLiteral("Site units."));
        PressOk(dialog);
    }));
    EXPECT_STREQ(Store().FindItem<CCSUnitSet>(L"Metric")->GetDescription(), L"Site units.");
    EXPECT_TRUE(editor->GetApplication().GetLibraryDocument()->IsModified());

    SelectNode(QStringLiteral("Metric"));
    EXPECT_TRUE(WithDialog(Cmd::InsertUnitSetItem, [](CUnitSetDlg& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(kUnitSetNameId)),
                         QStringLiteral("Imperial"));
        PressOk(dialog);
    }));
    const CCSUnitSet* made = Store().FindItem<CCSUnitSet>(L"Imperial");
    ASSERT_NE(made, nullptr);
    // A unit set is selected rather than a library, and the new set still goes to the root
    // library.
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, Store().GetRootLibrary());
    EXPECT_FALSE(editor->GetWorkspaceBar().Tree().findItems(QStringLiteral("Imperial"),
                                                           Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // Neither command may have reported an error along the way.
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace
