#include "app/workspace/workspacetabform.h"

#include <gtest/gtest.h>

namespace {

// Names while the row of named tabs fits; icons in the row while that fits;
// then icons in a column if the pane is tall enough; else the icon row, which
// scrolls. Each boundary is taken on both sides.
TEST(WorkspaceTabForm, TakesTheFirstFormThatFits)
{
    const WorkspaceTabExtents needed{.labelledWidth = 700, .iconsWidth = 270, .iconColumnHeight = 300};
    struct Case {
        int width;
        int height;
        WorkspaceTabForm form;
    };
    const Case cases[] = {
        {900, 600, WorkspaceTabForm::Labelled},  {700, 600, WorkspaceTabForm::Labelled},
        {699, 600, WorkspaceTabForm::Icons},     {270, 100, WorkspaceTabForm::Icons},
        {269, 600, WorkspaceTabForm::IconColumn}, {200, 300, WorkspaceTabForm::IconColumn},
        {200, 299, WorkspaceTabForm::Icons},     {0, 0, WorkspaceTabForm::Icons},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseWorkspaceTabForm(needed, c.width, c.height), c.form) << c.width << " by " << c.height;
    }
}

} // namespace
