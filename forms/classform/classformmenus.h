#pragma once

#include "shell/menuentry.h"

// The class form's menus. Entries carry their own text where the form's
// differs from the command table's.

// The frame's "&Attribute" popup while a class form is active.
inline constexpr std::string_view kClassFormMenuTitle = "&Attribute";
inline constexpr MenuEntry kClassFormMenu[] = {
    {Cmd::InsertBefore, "Insert &Before\tIns"},
    {Cmd::InsertAfter},
    {Cmd::MoveUp},
    {Cmd::MoveDown},
    kMenuSeparator,
    {Cmd::ExpandAll},
    {Cmd::CollapseAll},
    {Cmd::StopSorting},
    kMenuSeparator,
    {Cmd::OpenClass},
    {Cmd::ExpandSubclass},
    {Cmd::OpenSubclass},
    kMenuSeparator,
    {Cmd::Cut, "Cu&t"},
    {Cmd::Copy, "&Copy"},
    {Cmd::Paste, "&Paste"},
    {Cmd::Delete, "&Delete\tDel"},
    kMenuSeparator,
    {Cmd::FindAttribute, "&Find Attribute...\tCtrl+Shift+F"},
    {Cmd::Print},
    kMenuSeparator,
    {Cmd::CustomProperties},
    {Cmd::ItemFormProperties},
    {Cmd::Properties, "Attribute Properties..."},
};

// A row's context menu.
inline constexpr MenuEntry kClassFormRowMenu[] = {
    {Cmd::InsertBefore, "Insert &Before\tIns"},
    {Cmd::InsertAfter, "Insert &After\tAlt+Ins"},
    {Cmd::MoveUp},
    {Cmd::MoveDown, "Move Dow&n"},
    kMenuSeparator,
    {Cmd::OpenClass},
    {Cmd::ExpandSubclass, "E&xpand Subclass..."},
    {Cmd::OpenSubclass},
    kMenuSeparator,
    {Cmd::Cut, "Cu&t"},
    {Cmd::Copy, "&Copy"},
    {Cmd::CopyAttribute},
    {Cmd::Paste, "&Paste"},
    {Cmd::Delete, "&Delete\tDel"},
    kMenuSeparator,
    {Cmd::AssignDiscipline},
    {Cmd::CheckConstruct, "C&heck Attribute"},
    {Cmd::ShowUsage, "Show &Usage of Attribute"},
    {Cmd::CustomProperties},
    kMenuSeparator,
    {Cmd::Properties, "Attribute P&roperties..\tShift+Enter"},
};
