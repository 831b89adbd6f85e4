#include "shell/documenttestsupport.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "app/output/outputbar.h"
#include "app/frame/qtuserprompt.h"
#include "app/workspace/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "classstore/csclass.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/vxbxrmodule.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Saves what a modal dialog shows, then cancels it. Runs only when
// VXBXR_SNAPSHOT_DIR names a folder, for a look under a real X server.
TEST(UiSnapshot, ChooseItemShowsTheSortedNamesWithTheInitialOneChosen)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    bool saved = false;
    QTimer::singleShot(300, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        saved = dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/chooseitem.png"));
        dialog->close();
    });
    QtUserPrompt prompt;
    const std::vector<std::wstring> names{L"NewCompositeViewFor_DS1", L"PumpCV", L"PumpDatasheet"};
    const std::optional<std::wstring> chosen = prompt.ChooseItem(L"Choose Item", names, L"PumpCV");
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(saved);
}

class FrameSnapshot : public vxtest::PreferencesTest {
protected:
    doctest::PumpFiles files;
};

// The main window with both docks, every Output tab filled and a results
// view open: one picture of the whole frame and one of each tab.
TEST_F(FrameSnapshot, FrameShowsBothDocksFilledTabsAndAResultsView)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
    CMainFrame& frame = editor.GetMainFrame();
    COutputBar& output = editor.GetOutputBar();
    frame.resize(1400, 900);
    frame.show();
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Loading library %ls\n", L"Pumps.vxcl");
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Checking attributes of Class %ls...\n", L"Pump");
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"Unable to create extension for %ls\n", L"Pump");
    CCSClass* pump = editor.GetApplication().GetLibraryDocument()->GetClassStore().FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    frame.ShowUsage(ItemClass, pump);
    CFindInfo& find = output.GetFindInfo();
    find.SetTitle(L"Pump");
    find.AddFound({ItemClass, L"Pump", L"", 0}, L"Pump", L"Pumps.vxcl/Classes/Pump");
    find.AddFound({ItemClass, L"Valve", L"", 0}, L"Valve", L"Pumps.vxcl/Classes/Valve");
    output.FillFindList();
    frame.OnCheckLibrary();
    IResultsView* results = editor.GetItemViewWindows().OpenResultsView(L"Find Results");
    ASSERT_NE(results, nullptr);
    results->SetResultsText(L"Class - Pump\n          Pumps.vxcl/Classes/Pump\nClass - Valve Pumps.vxcl/Classes/Valve\n");
    results->SetFrameTitle(L"Find Results for Pump");
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/frame.png")));
    EXPECT_TRUE(QApplication::primaryScreen()->grabWindow(0).save(out + QStringLiteral("/frame-screen.png")));
    const char* tabNames[] = {"report", "usage", "find", "output"};
    for (int tab = 0; tab < 4; ++tab) {
        output.Tabs().setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_TRUE(output.grab().save(out + QStringLiteral("/output-%1.png").arg(QLatin1String(tabNames[tab]))));
    }
    editor.ShutDown();
}

// The workspace pane on the plant libraries, one picture per tab: the tree
// expanded with a cut node dimmed, the lists, the unit tree and the two empty
// tabs of the comparison and the diagram.
TEST(WorkspaceSnapshot, ThePaneOnEachTab)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    vxtest::ScopedTempFolder libraries;
    for (const char* name : {"Plant.vxcl", "Equipment.vxci", "Instruments.vxci", "ProcessBase.vxcs"}) {
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/libraries/" + name, libraries.File(name));
    }
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(libraries.WideFile("Plant.vxcl")));
    CMainFrame& frame = editor.GetMainFrame();
    frame.resize(1400, 900);
    frame.show();
    CWorkspaceBar& pane = editor.GetWorkspaceBar();
    CVXBXRTree& tree = pane.Tree();
    tree.expandAll();
    const QList<QTreeWidgetItem*> pumps = tree.findItems(QStringLiteral("Pump"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(pumps.isEmpty());
    tree.setCurrentItem(pumps.front());
    tree.OnCut();
    for (int tab = 0; tab < pane.Tabs().count(); ++tab) {
        pane.Tabs().setCurrentIndex(tab);
        QApplication::processEvents();
        const QImage image = pane.grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out + QStringLiteral("/workspace-%1.png").arg(tab)));
    }
    EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/frame-workspace.png")));
    editor.ShutDown();
}

} // namespace
