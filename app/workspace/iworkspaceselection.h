#pragma once

#include "shell/itemref.h"

#include <cstdint>
#include <optional>

class COMVXClassLibrary;

// The pane's tabs, in their order.
enum class WorkspaceTab : std::int32_t {
    Library = 0,
    Classes = 1,
    Associations = 2,
    Enumerations = 3,
    ClassViews = 4,
    CompositeViews = 5,
    QuantityTypes = 6,
    CompareLibrary = 7,
    ClassInheritance = 8,
};

// What is selected in the pane, as its commands and their enable rules read
// it. The pane implements it; tests set it by hand.
class IWorkspaceSelection {
public:
    virtual WorkspaceTab ActiveTab() const = 0;
    // The selected node's or current row's kind; 0 with no selection.
    virtual std::int32_t SelectedKind() const = 0;
    // The item of the selection: the item, or the library for library and
    // folder nodes; empty with no selection.
    virtual ItemPtr SelectedItem() const = 0;
    // On the library tab with a selected node, the node's library; else the
    // root library; null without a document.
    virtual COMVXClassLibrary* SelectedLibrary() const = 0;
    // On the library tab, the library of the library node above the selected
    // library node; none elsewhere or for the top node.
    virtual std::optional<COMVXClassLibrary*> ParentNodeLibrary() const = 0;

protected:
    ~IWorkspaceSelection() = default;
};
