#pragma once

#include "forms/classform/classformmenus.h"
#include "forms/enumform/enumerationformmenus.h"
#include "shell/formview.h"
#include "shell/menuentry.h"

#include <span>
#include <string_view>

// An item form's menus in the menu bar while its frame is the active one.
// Under a main menu's title the entries join that menu after a separator;
// under another title they make a popup after "&Edit". The forms' File, Edit,
// View, Insert, Tools, Window and Help are the main window's, so an entry
// that stands there already is left out unless the form's popup holds it.
// The class and enumeration forms give their popups themselves.
struct FormMenu {
    std::string_view title;
    std::span<const MenuEntry> entries;
};

inline constexpr MenuEntry kClassViewFormAttributeMenu[] = {
    {Cmd::InsertBefore, "Insert Attribute &Before\tIns"},
    {Cmd::InsertAfter, "Insert Attribute &After\tAlt+Ins"},
    {Cmd::InsertAttributeBelowNode},
    kMenuSeparator,
    {Cmd::InsertNodeBefore},
    {Cmd::InsertNodeAfter},
    {Cmd::InsertNodeBelowNode},
    kMenuSeparator,
    {Cmd::MoveUp},
    {Cmd::MoveDown, "Move Dow&n"},
    kMenuSeparator,
    {Cmd::CollapseAll},
    {Cmd::ExpandAll},
    {Cmd::StopSorting},
    kMenuSeparator,
    {Cmd::DeleteLink},
    {Cmd::ShowLinksForAlternateClass},
    kMenuSeparator,
    {Cmd::OpenClass},
    {Cmd::ShowUsage, "Show &Usage"},
    {Cmd::CheckConstruct, "C&heck Attribute"},
    kMenuSeparator,
    {Cmd::ItemFormProperties, "Class View Properties..."},
    {Cmd::CustomProperties},
    {Cmd::Properties, "Attribute &Properties...\tShift+Enter"},
};

// What the class view and composite view forms add to the Edit menu.
inline constexpr MenuEntry kViewFormEditMenu[] = {{Cmd::CopyAttribute, "Copy A&ttribute"}};

inline constexpr MenuEntry kCompositeViewFormAttributeMenu[] = {
    {Cmd::InsertBefore},
    {Cmd::InsertAfter},
    kMenuSeparator,
    {Cmd::MoveUp},
    {Cmd::MoveDown, "Move Dow&n"},
    kMenuSeparator,
    {Cmd::StopSorting},
    {Cmd::SynchroniseWithClassAttribute},
    kMenuSeparator,
    {Cmd::OpenClass},
    {Cmd::ShowUsage, "Show &Usage of Attribute"},
    {Cmd::CheckConstruct, "C&heck Attribute"},
    kMenuSeparator,
    {Cmd::ItemFormProperties, "Composite Properties..."},
    {Cmd::CustomProperties},
    {Cmd::Properties, "Attribute &Properties...\tShift+Enter"},
};

inline constexpr FormMenu kClassFormMenus[] = {{kClassFormMenuTitle, kClassFormMenu}};
inline constexpr FormMenu kClassViewFormMenus[] = {{"&Edit", kViewFormEditMenu},
                                                   {"&Attribute", kClassViewFormAttributeMenu}};
inline constexpr FormMenu kCompositeViewFormMenus[] = {{"&Edit", kViewFormEditMenu},
                                                       {"&Attribute", kCompositeViewFormAttributeMenu}};
// Its Edit menu's entries stand in the main window's already.
inline constexpr FormMenu kEnumerationFormMenus[] = {{"&Options", kEnumerationOptionsMenu}};

// The menus of the form; none for the binding form, which has no commands.
constexpr std::span<const FormMenu> FormMenusOf(FormView form)
{
    switch (form) {
    case FormView::ClassForm:
        return kClassFormMenus;
    case FormView::ClassViewForm:
        return kClassViewFormMenus;
    case FormView::CompositeViewForm:
        return kCompositeViewFormMenus;
    case FormView::EnumerationForm:
        return kEnumerationFormMenus;
    case FormView::None:
    case FormView::ClassViewBindingForm:
        break;
    }
    return {};
}
