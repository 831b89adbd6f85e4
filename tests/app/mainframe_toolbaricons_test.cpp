#include "mainframetestsupport.h"

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using MainFrameToolBarIcons = vxtest::MainFrameTest;

// With no icon theme at all (as under a bare X server or offscreen) every
// button shows the program's own icon, its text in the tool tip, and both
// toolbars stand whole in a window as wide as a 1366-pixel screen.
TEST_F(MainFrameToolBarIcons, EveryButtonShowsAnIconWithItsTextAsToolTipAndBothBarsFit)
{
    frame.resize(1366, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    for (QToolBar* toolBar : {frame.GetStandardToolBar(), frame.GetAttributesToolBar()}) {
        for (QAction* action : toolBar->actions()) {
            if (action->isSeparator()) continue;
            const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
            ASSERT_NE(button, nullptr) << action->text().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << action->text().toStdString();
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << action->text().toStdString();
            EXPECT_FALSE(action->toolTip().isEmpty()) << action->text().toStdString();
            EXPECT_FALSE(action->toolTip().contains(QLatin1Char('&'))) << action->toolTip().toStdString();
            EXPECT_TRUE(button->isVisible()) << action->text().toStdString() << " is behind the extension arrow";
        }
    }
}

} // namespace
