#include "fakeautomationapplication.h"

#include "app/mainframe.h"
#include "app/serverapplication.h"
#include "app/serverlifetime.h"
#include "globalinclude/vxbxrmodule.h"

#include <QCloseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The bare main window with the server's rules, on the offscreen platform of
// the tests, where showing the window gives nobody control.
class ServerApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { frame.SetCloseHandler([this] { return application.MayCloseMainWindow(); }); }

    CServerLifetime lifetime{PlatformGivesUserControl()};
    CMainFrame frame;
    FakeApplication fake;
    CServerApplication application{frame, lifetime, fake.documents};
};

TEST_F(ServerApplicationTest, TheWindowCarriesTheProductTitle)
{
    EXPECT_EQ(frame.windowTitle().toStdString(), "Tolvik Ferrano V12 - tolvikHUB - BXR");
}

TEST_F(ServerApplicationTest, OffscreenTheWindowShowsButNobodyGetsControl)
{
    EXPECT_FALSE(PlatformGivesUserControl());
    application.ShowMainWindow(true);
    EXPECT_TRUE(application.IsMainWindowVisible());
    EXPECT_FALSE(lifetime.UserHasControl());
    application.BringMainWindowToFront();
    application.ShowMainWindow(false);
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(ServerApplicationTest, AMinimisedHiddenWindowIsRestoredWhenShown)
{
    frame.showMinimized();
    frame.hide();
    application.ShowMainWindow(true);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(frame.isMinimized());
}

TEST_F(ServerApplicationTest, AWindowDisplayGivesControlExactlyWhileShown)
{
    CServerLifetime seen(true);
    CServerApplication shown(frame, seen, fake.documents);
    shown.ShowMainWindow(true);
    EXPECT_TRUE(seen.UserHasControl());
    shown.ShowMainWindow(false);
    EXPECT_FALSE(seen.UserHasControl());
}

TEST_F(ServerApplicationTest, ClosingWhileAClientHoldsObjectsOnlyHidesTheWindow)
{
    QSignalSpy ending(&lifetime, &CServerLifetime::ending);
    application.ShowMainWindow(true);
    CVXBXRModule::Instance().Lock();
    EXPECT_FALSE(frame.close());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(ending.count(), 0);
    CVXBXRModule::Instance().Unlock();
}

TEST_F(ServerApplicationTest, ClosingWithNothingHeldEndsTheServer)
{
    ASSERT_EQ(CVXBXRModule::Instance().GetLockCount(), 0);
    QSignalSpy ending(&lifetime, &CServerLifetime::ending);
    application.ShowMainWindow(true);
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(ending.count(), 1);
}

} // namespace
