/*
 * Follows a text search through a running editor, from the key press on the main window to the
 * rows of the Find tab. The same helper serves both tests: it opens the dialog, types the word,
 * ticks whole-word search and accepts. One test then checks the list, the dock and the remembered
 * history, the other saves a picture of the pane. The remembered state outlives a session, so it
 * is reset around each test.
 */
#include "itemdialogsession.h"

#include "app/output/outputbar.h"
#include "app/output/resultlistctrl.h"
#include "app/output/resultlistmodel.h"
#include "dialogs/finddlg/finddlg.h"
#include "dialogs/finddlg/finddlgids.h"
#include "globalinclude/findinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The editor on the forms' library set, the Find dialog's remembered state at
// its start values.
class FindDlgSessionTest : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        RememberedFindDlgState() = FindDlgState();
        vxtest::OpenFormsSession(*editor, set);
    }
    ~FindDlgSessionTest() override
    {
        // The editor goes first, while the members it was opened with are still alive, and only
        // then is the remembered state cleared for the next test.
        editor->ShutDown();
        editor.reset();
        RememberedFindDlgState() = FindDlgState();
    }

    // Ctrl+F on the main window with "pump" found as a whole word.
    bool FindPumpByKey()
    {
        return vxtest::DriveModalDialog<CFindDlg>(
            [](CFindDlg& dialog) {
                auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(kFindDlgFindWhatId));
                // Real key clicks go to the combo box's line edit, so the text arrives as it would
                // from a keyboard.
                QTest::keyClicks(combo->lineEdit(), QStringLiteral("pump"));
                dialog.findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(kFindDlgWholeWordId))->setChecked(true);
                vxtest::PressOk(dialog);
            },
            [this] {
                // Qt delivers a shortcut only within the active window, so the frame is activated
                // before the key is sent.
                editor->GetMainFrame().activateWindow();
                QTest::keyClick(&editor->GetMainFrame(), Qt::Key_F, Qt::ControlModifier);
            });
    }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false, nullptr);
};

TEST_F(FindDlgSessionTest, CtrlFFindsIntoTheFindTab)
{
    // The rest of the test reads the results of this search, so it stops here if no dialog opened.
    ASSERT_TRUE(FindPumpByKey());
    CFindListCtrl& list = editor->GetOutputBar().FindList();
    EXPECT_EQ(list.Title(), L"pump in Library");
    // Two rows for one match: the item found and the summary line after it.
    EXPECT_EQ(list.Model().rowCount(), 2);
    const CFindInfo& found = editor->GetOutputBar().GetFindInfo();
    ASSERT_EQ(found.GetCount(), 2u);
    EXPECT_EQ(found.GetAt(0).name, L"Pump");
    EXPECT_EQ(found.GetAt(1).text, L"Search completed - 1 matches found");
    EXPECT_TRUE(editor->GetMainFrame().GetOutputDock()->isVisible());
    // The search leaves exactly one history entry, since the fixture began with an empty state.
    ASSERT_EQ(RememberedFindDlgState().history.size(), 1u);
    EXPECT_EQ(std::wstring(RememberedFindDlgState().history[0].c_str()), L"pump");
    EXPECT_TRUE(errors.shown.empty());

    // The next opening shows what was typed; cancelling it leaves the list.
    EXPECT_TRUE(vxtest::DriveModalDialog<CFindDlg>(
        [](CFindDlg& dialog) {
            EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(kFindDlgFindWhatId))->currentText(),
                      QStringLiteral("pump"));
            // Rejecting the dialog starts no search, so the count checked after it is still that
            // of the first one.
            dialog.reject();
        },
        [this] { vxtest::TriggerCommand(*editor, Cmd::Find); }));
    EXPECT_EQ(editor->GetOutputBar().GetFindInfo().GetCount(), 2u);
}

TEST_F(FindDlgSessionTest, UiSnapshotFindTab)
{
    const char* snapshots = std::getenv("VXBXR_SNAPSHOT_DIR");
    // The picture is made only on request; in an ordinary run the test is skipped, not failed.
    if (snapshots == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    ASSERT_TRUE(FindPumpByKey());
    // Pending layout and paint events are handled first, so that the picture shows the filled
    // list.
    QApplication::processEvents();
    // Qt does not create the folder when saving, so it must exist already or the check fails.
    EXPECT_TRUE(editor->GetMainFrame().GetOutputDock()->grab().save(
        QStringLiteral("%1/find-tab.png").arg(QString::fromLocal8Bit(snapshots))));
}

} // namespace
