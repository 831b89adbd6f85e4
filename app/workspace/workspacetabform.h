#pragma once

// How the workspace pane shows its tabs.
enum class WorkspaceTabForm {
    Labelled,    // icon and name on each tab, in a row above the page
    Icons,       // icons alone in that row, the names as tool tips
    IconColumn,  // icons alone in a column left of the page, the names as tool tips
};

// The room the tabs need in each form: the row's width with names and with
// icons alone, and the column's height.
struct WorkspaceTabExtents {
    int labelledWidth = 0;
    int iconsWidth = 0;
    int iconColumnHeight = 0;
};

// The first form whose tabs all fit the pane, so that every tab shows without
// scrolling: names while they fit, then icons in the row, then icons in a
// column, which a narrow pane has the height for. When none fits, icons in
// the row, which scrolls.
WorkspaceTabForm ChooseWorkspaceTabForm(const WorkspaceTabExtents& needed, int paneWidth, int paneHeight);
