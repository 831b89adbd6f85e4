#include "app/workspace/workspacemenus.h"

#include "shell/menus.h"

std::span<const MenuEntry> WorkspaceMenuForKind(std::int32_t kind, bool rootLibrary)
{
    switch (kind) {
    case 0:
    case 11: return rootLibrary ? std::span<const MenuEntry>(kWorkspaceRootLibraryMenu) : kWorkspaceIncludedLibraryMenu;
    case 1:
    case 7: return kWorkspaceClassMenu;
    case 3:
    case 8: return kWorkspaceAssociationMenu;
    case 4:
    case 10: return kWorkspaceEnumerationMenu;
    case 5:
    case 9: return kWorkspaceCompositeViewMenu;
    case 6:
    case 12: return kWorkspaceClassViewMenu;
    case 13:
    case 14: return kWorkspaceBindingMenu;
    case 21:
    case 23: return kWorkspaceQuantityTypeMenu;
    case 22:
    case 24: return kWorkspaceUnitSetMenu;
    default: return {};
    }
}
