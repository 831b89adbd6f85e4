#include "app/workspace/emptyworkspacetabs.h"

#include <algorithm>
#include <array>

// The widgets go into the pane's tab widget, which owns them from then on.
EmptyComparisonTree::EmptyComparisonTree() : widget_(new QWidget) {}

// True even though the command cannot run: the id belongs to this tab, and IsCommandEnabled is
// what turns it off.
bool EmptyComparisonTree::HandlesCommand(Cmd id) const { return IsComparisonCommand(id); }

EmptyInheritanceView::EmptyInheritanceView() : widget_(new QWidget) {}

bool EmptyInheritanceView::HandlesCommand(Cmd id) const { return IsInheritanceCommand(id); }

bool IsComparisonCommand(Cmd id)
{
    static constexpr std::array kIds = {Cmd::ComparisonSettings, Cmd::RefreshComparisonResults,
                                        Cmd::OpenResultsView, Cmd::ClearComparisonResults};
    return std::ranges::find(kIds, id) != kIds.end();
}

bool IsInheritanceCommand(Cmd id)
{
    static constexpr std::array kIds = {Cmd::ExpandLevels, Cmd::Expand,        Cmd::Collapse, Cmd::RefreshDiagram,
                                        Cmd::SetRootClass, Cmd::ResetRootClass, Cmd::ShowClass};
    return std::ranges::find(kIds, id) != kIds.end();
}
