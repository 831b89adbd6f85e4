/*
 * Sorts command ids by tab, looking each one up in a fixed list. An id missing from both lists
 * gives false twice, so a new tab command must be added to its list here.
 */
#include "app/workspace/diagramtabcommands.h"

#include <algorithm>
#include <array>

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
