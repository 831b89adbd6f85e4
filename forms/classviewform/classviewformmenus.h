#pragma once

#include "shell/menuentry.h"

// The row menu of the class view form (202), with the texts the form gives
// its entries where the command table's differ.
inline constexpr MenuEntry kClassViewRowMenu[] = {
    {Cmd::InsertBefore, "Insert Attribute &Before\tIns"},
    {Cmd::InsertAfter, "Insert Attribute &After\tAlt+Ins"},
    {Cmd::InsertAttributeBelowNode},
    kMenuSeparator,
    {Cmd::InsertNodeBefore},
    {Cmd::InsertNodeAfter},
    {Cmd::InsertNodeBelowNode},
    kMenuSeparator,
    {Cmd::Delete, "&Delete\tDel"},
    {Cmd::MoveUp, "&Move Up"},
    {Cmd::MoveDown, "Move Dow&n"},
    kMenuSeparator,
    {Cmd::CollapseAll},
    {Cmd::ExpandAll},
    kMenuSeparator,
    {Cmd::DeleteLink},
    {Cmd::ShowLinksForAlternateClass},
    kMenuSeparator,
    {Cmd::Cut, "Cu&t"},
    {Cmd::Copy, "&Copy"},
    {Cmd::CopyAttribute, "Copy A&ttribute"},
    {Cmd::Paste, "&Paste"},
    kMenuSeparator,
    {Cmd::OpenClass},
    {Cmd::ShowUsage, "Show &Usage"},
    {Cmd::CheckConstruct, "C&heck Attribute"},
    {Cmd::FindAttribute, "&Find Attribute..."},
    kMenuSeparator,
    {Cmd::ItemFormProperties, "Class View Properties..."},
    {Cmd::CustomProperties},
    {Cmd::Properties, "Attribute &Properties...\tShift+Enter"},
};
