#include "workspace/workspacebarframe.h"

#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/librarytree/librarytree.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// The pane in the real main window on the plant libraries.
class WorkspaceTextsFit : public ::testing::Test, protected vxtest::WorkspaceBarFrame {
protected:
    void SetUp() override
    {
        for (const char* name : {"Plant.vxcl", "Equipment.vxci", "Instruments.vxci", "ProcessBase.vxcs"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/libraries/" + name, folder.File(name));
        }
        FollowDocument();
        ASSERT_TRUE(document.Open(folder.WideFile("Plant.vxcl")));
        frame.resize(900, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
};

// Every cell of the five item lists is closed by a grid line on its right
// and below, where the list's background would otherwise show.
TEST_F(WorkspaceTextsFit, ItemListsDrawGridLines)
{
    for (const WorkspaceTab tab : {WorkspaceTab::Classes, WorkspaceTab::Associations, WorkspaceTab::Enumerations,
                                   WorkspaceTab::ClassViews, WorkspaceTab::CompositeViews}) {
        ItemListCtrl& list = bar->List(tab);
        bar->Tabs().setCurrentWidget(&list);
        QCoreApplication::processEvents();
        ASSERT_GT(list.model()->rowCount(), 0) << static_cast<int>(tab);
        const QImage shown = list.viewport()->grab().toImage();
        const QColor background = list.palette().color(QPalette::Base);
        const QRect cell = list.visualRect(list.model()->index(0, 0));
        EXPECT_NE(shown.pixelColor(cell.right(), cell.center().y()), background) << static_cast<int>(tab);
        EXPECT_NE(shown.pixelColor(cell.right() - 2, cell.bottom()), background) << static_cast<int>(tab);
    }
}

// A library tree narrower than its names scrolls sideways to them instead of
// cutting them short.
TEST_F(WorkspaceTextsFit, LibraryTreeScrollsToItsLongestName)
{
    CVXBXRTree& tree = bar->Tree();
    bar->Tabs().setCurrentWidget(&tree);
    tree.expandAll();
    tree.resize(60, tree.height());
    QCoreApplication::processEvents();
    int widest = 0;
    for (QTreeWidgetItemIterator node(&tree); *node != nullptr; ++node) {
        widest = std::max(widest, tree.fontMetrics().horizontalAdvance((*node)->text(0)));
    }
    EXPECT_GE(tree.header()->sectionSize(0), widest);
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
}

} // namespace
