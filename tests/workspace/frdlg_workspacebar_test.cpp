#include "workspace/workspacebarframe.h"

#include "shell/commandrouter.h"

#include <QAction>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The frame hands Find and Replace Attribute Property to the workspace pane,
// which opens the dialog only while a library is open.
class FrDlgWorkspaceBarTest : public ::testing::Test, protected vxtest::WorkspaceBarFrame {
protected:
    FrDlgWorkspaceBarTest()
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/search/replace", folder.Path(),
                              std::filesystem::copy_options::recursive);
        FollowDocument();
    }

    // The menu entry as a user picks it; a disabled one does nothing.
    void Choose()
    {
        CommandRouter& router = frame.GetCommandRouter();
        router.UpdateActions();
        router.Action(Cmd::FindReplaceAttributeProperty)->trigger();
    }
};

TEST_F(FrDlgWorkspaceBarTest, TheFramePassesTheCommandToThePaneWhileALibraryIsOpen)
{
    EXPECT_FALSE(bar->IsCommandEnabled(Cmd::FindReplaceAttributeProperty));
    Choose();
    EXPECT_EQ(dialogs.findReplaceRequests, 0);

    ASSERT_TRUE(document.Open(folder.WideFile("Project/Works.vxcl")));
    EXPECT_TRUE(bar->IsCommandEnabled(Cmd::FindReplaceAttributeProperty));
    Choose();
    EXPECT_EQ(dialogs.findReplaceRequests, 1);
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace
