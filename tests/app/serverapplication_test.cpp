/*
 * Drives a real main window and its server application in-process, with the window's close routed
 * to the application, which weighs unsaved changes, objects held by clients and user control.
 * Showing or hiding the window goes through the application to the lifetime, whose ending signal
 * the tests count. The module's lock count is shared by the whole process, so a test that takes a
 * lock has to give it back before the next one starts.
 */
#include "shell/documenttestsupport.h"
#include "fakeautomationapplication.h"

#include "app/startup/displayplatform.h"
#include "app/frame/mainframe.h"
#include "app/automation/serverapplication.h"
#include "app/automation/serverlifetime.h"
#include "globalinclude/vxbxrmodule.h"

#include <QCloseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The bare main window with the server's rules, on the offscreen platform of
// the tests, where showing the window gives nobody control.
class ServerApplicationTest : public ::testing::Test {
protected:
    // Makes a close of the frame ask the application first; the closing tests depend on this link.
    void SetUp() override { frame.SetCloseHandler([this] { return application.MayCloseMainWindow(); }); }

    CServerLifetime lifetime{PlatformGivesUserControl()};
    CMainFrame frame;
    FakeApplication fake;
    // Declared last because it is built from the three members above, which must exist before it
    // and are destroyed after it.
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

// Passing true replaces the platform's answer, so control can be tested offscreen. The second
// application drives the fixture's frame but reports to its own lifetime.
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
    // The lock stands in for a client's object: the close is refused, yet the window disappears
    // and no end is announced.
    CVXBXRModule::Instance().Lock();
    EXPECT_FALSE(frame.close());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(ending.count(), 0);
    CVXBXRModule::Instance().Unlock();
}

TEST_F(ServerApplicationTest, ClosingWithNothingHeldEndsTheServer)
{
    // A lock left over from another test would turn this close into a mere hide, so the
    // precondition is checked first.
    ASSERT_EQ(CVXBXRModule::Instance().GetLockCount(), 0);
    QSignalSpy ending(&lifetime, &CServerLifetime::ending);
    application.ShowMainWindow(true);
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(ending.count(), 1);
}

TEST_F(ServerApplicationTest, ClosingAModifiedDocumentAsksFirst)
{
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool clientHolds;
        bool closes;
        bool documentStays;
        int endings;
    };
    // In the last case the answer No drops the document and hides the window, but the held lock
    // makes close() return false and keeps the server going, hence no ending.
    const Case cases[] = {
        {"cancelled", PromptAnswer::Cancel, false, false, true, 0},
        {"not saved, nothing held", PromptAnswer::No, false, true, false, 1},
        {"not saved, a client holds objects", PromptAnswer::No, true, false, false, 0},
    };
    for (const Case& c : cases) {
        doctest::PumpFiles files;
        doctest::ScriptedPrompt prompt;
        prompt.answers = {c.answer};
        // Each case gets its own lifetime and window, because a lifetime that has announced its
        // end would not do so again for the next case.
        CServerLifetime own(PlatformGivesUserControl());
        CMainFrame window;
        CServerApplication served(window, own, fake.documents);
        window.SetCloseHandler([&served] { return served.MayCloseMainWindow(); });
        QSignalSpy ending(&own, &CServerLifetime::ending);
        ASSERT_NE(fake.documents.OpenDocumentFile(files.Path("Pumps.vxcl")), nullptr) << c.name;
        fake.documents.GetLibraryDocument()->SetModifiedFlag(true);
        served.ShowMainWindow(true);
        // Taken after the loop's last ASSERT, which would return from the test and leave the
        // process-wide lock held.
        if (c.clientHolds) CVXBXRModule::Instance().Lock();

        EXPECT_EQ(window.close(), c.closes) << c.name;

        if (c.clientHolds) CVXBXRModule::Instance().Unlock();
        EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Save changes to " + files.Path("Pumps.vxcl") + L"?"})
            << c.name;
        EXPECT_EQ(fake.documents.GetLibraryDocument() != nullptr, c.documentStays) << c.name;
        // Only the cancelled case keeps the window on screen; both No cases hide it, whether or
        // not the server ends.
        EXPECT_EQ(window.isVisible(), c.documentStays) << c.name;
        EXPECT_EQ(ending.count(), c.endings) << c.name;
        // The documents belong to the fixture and outlive the case, so the library kept by the
        // cancelled case is closed before the next one opens.
        fake.documents.CloseDocument();
    }
}

} // namespace
