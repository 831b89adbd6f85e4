#include "workspace/c42view_fixture.h"
#include "workspace/workspacebarframe.h"

#include "app/workspace/workspacetabs.h"

#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>

namespace {

// Saves the sample library's diagram four levels deep below GenericClass.
// Runs only when VXBXR_SNAPSHOT_DIR names a folder, for a look under a real X
// server: the node boxes, their colours and markers, and the links.
TEST(UiSnapshot, InheritanceDiagramOfTheSampleLibraryExpanded)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::WorkspaceBarFrame pane;
    for (const char* name : {"ProcessPlant.vxcl", "ProcessPlantBase.vxci", "SystemModel.vxcs"}) {
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/../../samples/" + name, pane.folder.File(name));
    }
    pane.FollowDocument();
    ASSERT_TRUE(pane.document.Open(pane.folder.WideFile("ProcessPlant.vxcl")));
    pane.bar->resize(900, 700);
    pane.bar->show();
    pane.bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::ClassInheritance));
    auto& view = dynamic_cast<CVXBXRInheritanceView&>(*pane.bar->Tabs().currentWidget());
    // Opening shows GenericClass first, with the classes right under it.
    ASSERT_FALSE(view.Model().GetRecords().empty());
    view.Scene().SelectKey(view.Model().GetRecords().front()->Key());
    pane.dialogs.levels.push_back(4);
    view.ExecuteCommand(Cmd::ExpandLevels);
    EXPECT_GT(view.Model().GetRecords().size(), 10u);
    // The whole diagram, not the part the pane's size lets the view show.
    QImage picture(view.Scene().sceneRect().size().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    view.Scene().render(&painter);
    painter.end();
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/inheritancediagram.png")));
}

} // namespace
