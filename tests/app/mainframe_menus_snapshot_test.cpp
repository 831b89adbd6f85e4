#include "shell/documenttestsupport.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class MenuSnapshot : public vxtest::PreferencesTest {
protected:
    doctest::PumpFiles files;
};

// The main window with the sample open, both toolbars, the workspace and the
// Output pane, once as it is and once with the Tools menu open over it.
TEST_F(MenuSnapshot, UiSnapshotMainWindowWithAnOpenMenu)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
    CMainFrame& frame = editor.GetMainFrame();
    frame.resize(1400, 900);
    frame.move(0, 0);
    frame.show();
    frame.OnCheckLibrary();
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/menus-frame.png")));

    QMenu* tools = frame.GetMenu("&Tools");
    ASSERT_NE(tools, nullptr);
    tools->popup(frame.mapToGlobal(QPoint(200, 30)));
    QApplication::processEvents();
    EXPECT_FALSE(tools->grab().isNull());
    EXPECT_TRUE(QApplication::primaryScreen()->grabWindow(0).save(out + QStringLiteral("/menus-tools-open.png")));
    tools->hide();
    editor.ShutDown();
}

} // namespace
