#include "workspace/workspacebarframe.h"

#include "app/workspace/workspacetabs.h"
#include "app/workspace/workspacetabstrip.h"
#include "shell/qstringwide.h"
#include "support/iconpixels.h"

#include <QColor>
#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using vxtest::IconPixels;

// The pane in the real main window, its dock set to a width.
class WorkspaceTabsInView : public ::testing::Test, protected vxtest::WorkspaceBarFrame {
protected:
    void ShowPaneAtWidth(int width)
    {
        frame.resize(1600, 700);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.resizeDocks({frame.GetWorkspaceDock()}, {width}, Qt::Horizontal);
        QCoreApplication::processEvents();
        ASSERT_NEAR(bar->width(), width, width / 10);
    }

    // Whether every tab lies whole in its bar, none behind a scroll arrow.
    bool EveryTabInView()
    {
        const QTabBar& tabBar = *bar->Tabs().tabBar();
        for (int tab = 0; tab < tabBar.count(); ++tab) {
            if (!tabBar.rect().contains(tabBar.tabRect(tab))) return false;
        }
        return true;
    }

    // A tab on the left of the page draws its icon turned a quarter
    // anticlockwise; the icon it is given is turned the other way to stand.
    void ExpectUprightInTheColumn()
    {
        for (int tab = 0; tab < bar->Tabs().count(); ++tab) {
            const QImage given = IconPixels(bar->Tabs().tabIcon(tab));
            const QImage own = IconPixels(WorkspaceTabIcon(static_cast<WorkspaceTab>(tab)));
            EXPECT_LT(Difference(given, own.transformed(QTransform().rotate(90))),
                      Difference(given, own.transformed(QTransform().rotate(-90))))
                << tab;
        }
    }

    static int Difference(const QImage& one, const QImage& other)
    {
        int sum = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QColor a = one.pixelColor(x, y);
                const QColor b = other.pixelColor(x, y);
                sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) +
                       std::abs(a.alpha() - b.alpha());
            }
        }
        return sum;
    }

    bool Named()
    {
        for (int tab = 0; tab < bar->Tabs().count(); ++tab) {
            if (bar->Tabs().tabText(tab) != ToQString(kWorkspaceTabLabels[static_cast<std::size_t>(tab)])) {
                return false;
            }
        }
        return true;
    }
};

// The default 200-pixel pane shows all nine tabs as icons, a wide one their
// names too; each tab names itself in its tool tip whatever the form.
TEST_F(WorkspaceTabsInView, EveryTabShowsAtEveryPaneWidthAndNamesItselfInItsToolTip)
{
    for (const int width : {200, 300, 420, 1400}) {
        ShowPaneAtWidth(width);
        QTabWidget& tabs = bar->Tabs();
        EXPECT_TRUE(EveryTabInView()) << width;
        for (int tab = 0; tab < tabs.count(); ++tab) {
            EXPECT_EQ(tabs.tabToolTip(tab), ToQString(kWorkspaceTabLabels[static_cast<std::size_t>(tab)]));
            EXPECT_FALSE(tabs.tabIcon(tab).isNull()) << tab;
        }
        if (width == 200) {
            EXPECT_TRUE(tabs.tabText(0).isEmpty()) << "icons alone in a narrow pane";
        }
        if (tabs.tabPosition() == QTabWidget::West) ExpectUprightInTheColumn();
        if (width == 1400) {
            EXPECT_TRUE(Named()) << "a wide pane names its tabs";
            EXPECT_EQ(tabs.tabPosition(), QTabWidget::North);
        }
    }
    ShowPaneAtWidth(200);
    EXPECT_FALSE(Named()) << "narrowed again";
}

// Tab i shows image i: nine images, no two alike.
TEST_F(WorkspaceTabsInView, EachTabHasAnIconOfItsOwn)
{
    for (int tab = 0; tab < 9; ++tab) {
        const QImage icon = IconPixels(WorkspaceTabIcon(static_cast<WorkspaceTab>(tab)));
        EXPECT_EQ(IconPixels(bar->Tabs().tabIcon(tab)), icon) << tab;
        for (int other = tab + 1; other < 9; ++other) {
            EXPECT_NE(icon, IconPixels(WorkspaceTabIcon(static_cast<WorkspaceTab>(other))))
                << tab << " and " << other;
        }
    }
}

} // namespace
