#pragma once

#include "shell/menuentry.h"

// The enumeration form's row menu (271), with its own texts.
inline constexpr MenuEntry kEnumerationRowMenu[] = {
    {Cmd::InsertBefore},
    {Cmd::InsertAfter},
    kMenuSeparator,
    {Cmd::MoveUp},
    {Cmd::MoveDown},
    {Cmd::StopSorting},
    kMenuSeparator,
    {Cmd::Cut},
    {Cmd::Copy},
    {Cmd::Paste},
    {Cmd::Delete, "&Delete"},
    kMenuSeparator,
    {Cmd::ItemFormProperties, "Enumerarion Properties...\tShift+Enter"},
    {Cmd::ShowUsage, "Show &Usage of Enumeration"},
};

// The enumeration form's own popup of the main window (113).
inline constexpr MenuEntry kEnumerationOptionsMenu[] = {
    {Cmd::InsertBefore},
    {Cmd::InsertAfter},
    kMenuSeparator,
    {Cmd::MoveUp},
    {Cmd::MoveDown},
    {Cmd::StopSorting},
    kMenuSeparator,
    {Cmd::ItemFormProperties, "Enumeration Properties..."},
};
