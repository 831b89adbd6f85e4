/*
 * Tries the forms in order of preference.
 */
#include "app/workspace/workspacetabform.h"

WorkspaceTabForm ChooseWorkspaceTabForm(const WorkspaceTabExtents& needed, int paneWidth, int paneHeight)
{
    // Needing 700, 250 and 300, a 200 by 400 pane gets IconColumn.
    if (needed.labelledWidth <= paneWidth) return WorkspaceTabForm::Labelled;
    if (needed.iconsWidth <= paneWidth) return WorkspaceTabForm::Icons;
    if (needed.iconColumnHeight <= paneHeight) return WorkspaceTabForm::IconColumn;
    return WorkspaceTabForm::Icons;
}
