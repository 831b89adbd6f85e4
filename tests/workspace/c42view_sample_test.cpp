#include "workspace/c42view_fixture.h"
#include "workspace/workspacebarframe.h"

#include "app/workspace/workspacetabs.h"

#include <QMenu>
#include <QTabWidget>

#include <filesystem>

namespace {

using c42view::CentreOf;
using c42view::DrawnClassesOf;

// The bundled sample is what a newcomer opens first: its diagram must show a
// hierarchy at once, with a node to right-click, not an empty pane.
TEST(SampleInheritanceDiagram, AFirstOpenDrawsGenericClassAndTheClassesUnderIt)
{
    vxtest::WorkspaceBarFrame pane;
    for (const char* name : {"ProcessPlant.vxcl", "ProcessPlantBase.vxci", "SystemModel.vxcs"}) {
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/../../samples/" + name, pane.folder.File(name));
    }
    pane.bar->resize(700, 500);
    pane.bar->show();
    pane.FollowDocument();
    ASSERT_TRUE(pane.document.Open(pane.folder.WideFile("ProcessPlant.vxcl")));
    pane.bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::ClassInheritance));
    auto& view = dynamic_cast<CVXBXRInheritanceView&>(*pane.bar->Tabs().currentWidget());

    EXPECT_EQ(DrawnClassesOf(view), (std::vector<std::string>{"GenericClass", "PlantItem"}));
    EXPECT_NE(view.ContextMenuAt(CentreOf(view, QStringLiteral("GenericClass"))), nullptr);
}

} // namespace
