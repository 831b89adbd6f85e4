/*
 * Answers questions about the workspace selection from public fields, one per getter, with no
 * check that they fit together. Untouched, it describes the Library tab with nothing selected.
 */
#pragma once

#include "app/workspace/iworkspaceselection.h"

#include <cstdint>
#include <optional>

namespace vxtest {

// A selection the test sets field by field.
class FakeWorkspaceSelection final : public IWorkspaceSelection {
public:
    WorkspaceTab ActiveTab() const override { return tab; }
    std::int32_t SelectedKind() const override { return kind; }
    ItemPtr SelectedItem() const override { return item; }
    COMVXClassLibrary* SelectedLibrary() const override { return library; }
    std::optional<COMVXClassLibrary*> ParentNodeLibrary() const override { return parentLibrary; }

    WorkspaceTab tab = WorkspaceTab::Library;
    std::int32_t kind = 0;
    ItemPtr item;
    COMVXClassLibrary* library = nullptr;
    // Empty and holding a null pointer are two different answers; the default is empty.
    std::optional<COMVXClassLibrary*> parentLibrary;
};

} // namespace vxtest
