/*
 * Checks who serves prompts and error displays while control of the window passes between client
 * and user. The lifetime signals a change of control, the shell's slot swaps the entries of two
 * global registries, and the tests read those registries back. The registries are shared state, so
 * the unattended objects must be in place before the shell takes over.
 */
#include "shell/documenttestsupport.h"

#include "app/startup/displayplatform.h"
#include "app/frame/qterrordisplay.h"
#include "app/frame/qtuserprompt.h"
#include "app/automation/serverlifetime.h"
#include "app/automation/usercontrolshell.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/userpromptregistry.h"

#include <QMainWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

using doctest::CapturedErrors;
using doctest::ScriptedPrompt;

bool MessageBoxesServe()
{
    // The registries hand out interfaces, so the casts look for the Qt kind. A null display casts
    // to null and counts as not serving.
    return dynamic_cast<QtUserPrompt*>(&UserPromptRegistry::Current()) != nullptr &&
           dynamic_cast<QtErrorDisplay*>(ErrorDisplayRegistry::Current()) != nullptr;
}

// The server's shell follows its lifetime: a user who takes the window gets
// message boxes, and when the window goes back to the client the unattended
// prompt and display that were there before serve again.
class UserControl : public ::testing::Test {
protected:
    UserControl()
    {
        QObject::connect(&lifetime, &CServerLifetime::userControlChanged, shell.get(),
                         &CUserControlShell::OnUserControlChanged);
    }

    // The order of these members matters: they are destroyed in reverse, so the shell goes while
    // the unattended objects it puts back and the window it was given still live.
    ScriptedPrompt unattendedPrompt;
    CapturedErrors unattendedErrors;
    QMainWindow mainWindow;
    CServerLifetime lifetime{true};
    std::unique_ptr<CUserControlShell> shell = std::make_unique<CUserControlShell>(&mainWindow);
};

TEST_F(UserControl, MessageBoxesServeExactlyWhileTheUserHasControl)
{
    EXPECT_FALSE(MessageBoxesServe()) << "nobody has control at start";

    lifetime.SetWindowShown(true);
    EXPECT_TRUE(lifetime.UserHasControl());
    EXPECT_TRUE(MessageBoxesServe());
    EXPECT_TRUE(shell->IsInstalled());

    lifetime.SetWindowShown(false);
    EXPECT_EQ(&UserPromptRegistry::Current(), &unattendedPrompt);
    EXPECT_EQ(ErrorDisplayRegistry::Current(), &unattendedErrors);
    EXPECT_FALSE(shell->IsInstalled());
}

TEST_F(UserControl, ControlGivenTwiceIsUndoneByOneLoss)
{
    // The slot is called directly. The second true must not record the message boxes as what to
    // put back, or the one false would restore them instead of the unattended pair.
    shell->OnUserControlChanged(true);
    shell->OnUserControlChanged(true);
    shell->OnUserControlChanged(false);

    EXPECT_EQ(&UserPromptRegistry::Current(), &unattendedPrompt);
    EXPECT_EQ(ErrorDisplayRegistry::Current(), &unattendedErrors);
}

TEST_F(UserControl, TheShellPutsBackWhatItReplacedWhenItGoes)
{
    lifetime.SetWindowShown(true);
    shell.reset();

    EXPECT_EQ(&UserPromptRegistry::Current(), &unattendedPrompt);
    EXPECT_EQ(ErrorDisplayRegistry::Current(), &unattendedErrors);
}

// Where no user can see the window (offscreen), showing it hands nobody control.
TEST(UserControlOffscreen, ShowingTheWindowKeepsTheUnattendedShell)
{
    ScriptedPrompt unattendedPrompt;
    QMainWindow mainWindow;
    // The fixture above forces true here; this test asks the running platform, so its result
    // depends on running offscreen.
    CServerLifetime lifetime(PlatformGivesUserControl());
    CUserControlShell shell(&mainWindow);
    QObject::connect(&lifetime, &CServerLifetime::userControlChanged, &shell, &CUserControlShell::OnUserControlChanged);

    lifetime.SetWindowShown(true);

    EXPECT_EQ(&UserPromptRegistry::Current(), &unattendedPrompt);
    EXPECT_FALSE(shell.IsInstalled());
}

} // namespace
