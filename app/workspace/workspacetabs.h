#pragma once

#include "app/workspace/iworkspaceselection.h"

#include <array>
#include <cstdint>

// The labels of the pane's tabs, in tab order.
inline constexpr std::array<const wchar_t*, 9> kWorkspaceTabLabels = {
    L"Library",      L"Classes",        L"Associations",   L"Enumerations",      L"Class Views",
    L"Composite Views", L"Quantity Types", L"Compare Library", L"Class Inheritance",
};

// The kind a selection on one of the item lists or the diagram has; the
// library tab and the unit tree answer from their selected node instead, and
// the comparison tab selects no item.
constexpr std::int32_t ListTabKind(WorkspaceTab tab)
{
    switch (tab) {
    case WorkspaceTab::Classes: return 1;
    case WorkspaceTab::Associations: return 3;
    case WorkspaceTab::Enumerations: return 4;
    case WorkspaceTab::ClassViews: return 6;
    case WorkspaceTab::CompositeViews: return 5;
    case WorkspaceTab::ClassInheritance: return 1;
    default: return 0;
    }
}
