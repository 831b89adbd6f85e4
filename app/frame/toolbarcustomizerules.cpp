/*
 * Treats a toolbar as a plain list of slots and works out what each edit makes of it, without
 * touching a widget. Adding, removing and moving all tidy the separators as their last step, and
 * so does parsing a settings text, so later positions count in a tidy list. Adding a command that
 * the list already holds is handed on to the move. The second half builds the command categories
 * from the menu tables, merging menus whose titles are equal once the marks are gone.
 */
#include "app/frame/toolbarcustomizerules.h"

#include "app/frame/commandnumbertext.h"
#include "app/frame/formmenus.h"
#include "platform/utf8.h"
#include "shell/menus.h"

#include <algorithm>
#include <iterator>

namespace {

ToolbarButtons ToolbarButtonsOf(std::span<const MenuEntry> entries)
{
    ToolbarButtons buttons;
    for (const MenuEntry& entry : entries) buttons.push_back({entry.id, entry.separator});
    return buttons;
}

// No separator first, last or next to another.
void TidySeparators(ToolbarButtons& buttons)
{
    ToolbarButtons tidy;
    for (const ToolbarSlot& slot : buttons) {
        // Testing the tidied list, not the input, makes a run of separators collapse to its first:
        // "| 5 | | 6 |" becomes "5 | 6".
        if (slot.separator && (tidy.empty() || tidy.back().separator)) continue;
        tidy.push_back(slot);
    }
    // The loop lets no two separators stand together, so one pop is enough.
    if (!tidy.empty() && tidy.back().separator) tidy.pop_back();
    buttons = std::move(tidy);
}

std::optional<std::size_t> IndexOfCommand(const ToolbarButtons& buttons, Cmd id)
{
    const auto at = std::find(buttons.begin(), buttons.end(), ToolbarSlot{id, false});
    if (at == buttons.end()) return std::nullopt;
    return static_cast<std::size_t>(at - buttons.begin());
}

void InsertToolbarSlot(ToolbarButtons& buttons, ToolbarSlot slot, std::size_t position)
{
    // An iterator past the end would be undefined, so a larger position is cut to the size and
    // appends.
    buttons.insert(buttons.begin() + static_cast<std::ptrdiff_t>(std::min(position, buttons.size())), slot);
}

std::wstring MenuTextWithoutMarks(std::string_view menuText)
{
    // Without a tab, find gives npos and substr takes the whole text.
    std::wstring text = vx::Utf8ToWide(menuText.substr(0, menuText.find('\t')));
    std::wstring plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows, even another "&": "Save &As" gives "Save As", "A
        // && B" gives "A & B". A lone "&" at the very end stays.
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        plain.push_back(text[i]);
    }
    return plain;
}

void AddCategoryCommands(CommandCategory& category, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (entry.separator || CommandListText(entry.id).empty()) continue;
        std::vector<Cmd>& commands = category.commands;
        // A command listed twice under one title keeps its first place.
        if (std::find(commands.begin(), commands.end(), entry.id) == commands.end()) commands.push_back(entry.id);
    }
}

// Finds the category of that title or appends an empty one. The reference points into the vector,
// so use it up before the next call, which may append and move the elements.
CommandCategory& CategoryTitled(std::vector<CommandCategory>& categories, std::string_view menuTitle)
{
    const std::wstring title = MenuTextWithoutMarks(menuTitle);
    for (CommandCategory& category : categories) {
        if (category.title == title) return category;
    }
    return categories.emplace_back(CommandCategory{title, {}});
}

CommandCategory AllCommandsCategory(const std::vector<CommandCategory>& categories)
{
    CommandCategory all{L"All Commands", {}};
    for (const CommandCategory& category : categories) {
        for (const Cmd id : category.commands) {
            if (std::find(all.commands.begin(), all.commands.end(), id) == all.commands.end()) {
                all.commands.push_back(id);
            }
        }
    }
    // Commands with equal texts stay in the order of the menus, as the sort is stable. The
    // comparison goes by character code, so capitals come before small letters.
    std::stable_sort(all.commands.begin(), all.commands.end(),
                     [](Cmd a, Cmd b) { return CommandListText(a) < CommandListText(b); });
    return all;
}

} // namespace

// Every index but that of Attributes gives "Standard", even one past the window's own toolbars.
std::wstring_view FrameToolbarName(std::size_t toolbar)
{
    return toolbar == static_cast<std::size_t>(FrameToolbar::Attributes) ? L"Attributes" : L"Standard";
}

ToolbarButtons DefaultToolbarButtons(std::size_t toolbar)
{
    if (toolbar >= kFrameToolbarCount) return {};
    if (toolbar == static_cast<std::size_t>(FrameToolbar::Attributes)) return ToolbarButtonsOf(kAttributesToolBar);
    return ToolbarButtonsOf(kStandardToolBar);
}

void AddToolbarButton(ToolbarButtons& buttons, Cmd id, std::size_t position)
{
    if (const std::optional<std::size_t> held = IndexOfCommand(buttons, id)) {
        // With 5 6 7, adding 5 at position 3 gives 6 7 5: the move takes the old button out and
        // lowers the position to 2.
        MoveToolbarButton(buttons, *held, buttons, position);
        return;
    }
    InsertToolbarSlot(buttons, {id, false}, position);
    TidySeparators(buttons);
}

void RemoveToolbarButton(ToolbarButtons& buttons, std::size_t index)
{
    if (index >= buttons.size()) return;
    buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(index));
    // Taking 6 out of "5 | 6 | 7" leaves two separators side by side, and one of them goes here.
    TidySeparators(buttons);
}

void MoveToolbarButton(ToolbarButtons& from, std::size_t index, ToolbarButtons& to, std::size_t position)
{
    if (index >= from.size()) return;
    // A copy, because the erase below invalidates a reference into the list.
    const ToolbarSlot slot = from[index];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    // The position was counted with the slot still in place, so a target behind it moves down by
    // one.
    if (&from == &to && position > index) --position;
    if (!slot.separator) {
        // Only commands are held once; separators may repeat and are not looked up. Moving 5 into
        // 5 6 7 at position 2 erases the old 5, lowers the position to 1 and gives 6 5 7.
        if (const std::optional<std::size_t> held = IndexOfCommand(to, slot.id)) {
            to.erase(to.begin() + static_cast<std::ptrdiff_t>(*held));
            if (position > *held) --position;
        }
    }
    InsertToolbarSlot(to, slot, position);
    // Tidying has to wait until the slot is in, since it may drop separators and so shift the
    // position.
    TidySeparators(from);
    if (&from != &to) TidySeparators(to);
}

std::wstring ToolbarButtonsText(const ToolbarButtons& buttons)
{
    std::wstring text;
    for (const ToolbarSlot& slot : buttons) {
        if (!text.empty()) text += L' ';
        text += slot.separator ? std::wstring(L"|") : CommandNumberText(slot.id);
    }
    return text;
}

std::optional<ToolbarButtons> ParseToolbarButtons(std::wstring_view text)
{
    ToolbarButtons buttons;
    for (const std::wstring_view token : BlankSeparatedTokens(text)) {
        if (token == L"|") {
            buttons.push_back({Cmd{}, true});
            continue;
        }
        // A part with any other character refuses the whole text, while a number without a command
        // is merely skipped below.
        if (token.find_first_not_of(L"0123456789") != std::wstring_view::npos) return std::nullopt;
        const std::optional<Cmd> id = CommandOfNumberText(token);
        if (id && !IndexOfCommand(buttons, *id)) buttons.push_back({*id, false});
    }
    // Skipped numbers can leave separators at the ends or next to each other.
    TidySeparators(buttons);
    return buttons;
}

std::optional<std::wstring> StoredToolbarText(std::size_t toolbar, const ToolbarButtons& buttons)
{
    // The default of a user's toolbar is the empty list, so an empty one gives no text.
    if (buttons == DefaultToolbarButtons(toolbar)) return std::nullopt;
    return ToolbarButtonsText(buttons);
}

std::wstring CommandListText(Cmd id)
{
    const CommandInfo* command = FindCommand(id);
    // An unknown command gives an empty text, which keeps it out of the categories.
    return command != nullptr ? MenuTextWithoutMarks(command->menuText) : std::wstring();
}

std::vector<CommandCategory> CommandCategoriesByMenu()
{
    std::vector<CommandCategory> categories;
    for (const MainMenu& menu : kMainMenus) {
        CommandCategory& category = CategoryTitled(categories, menu.title);
        AddCategoryCommands(category, menu.entries);
        if (menu.title == "&File") AddCategoryCommands(category, kFileImportMenu);
        if (menu.title == "&View") AddCategoryCommands(category, kToolbarsMenu);
    }
    for (const FormView form : {FormView::ClassForm, FormView::ClassViewForm, FormView::CompositeViewForm,
                                FormView::EnumerationForm}) {
        for (const FormMenu& menu : FormMenusOf(form)) {
            // A form menu with the title of a main menu adds its commands to that category.
            AddCategoryCommands(CategoryTitled(categories, menu.title), menu.entries);
        }
    }
    // Built before it is appended, so it gathers from the menus' categories alone.
    categories.push_back(AllCommandsCategory(categories));
    return categories;
}

CustomizeDialogStates CustomizeDialogStatesOf(bool commandChosen, std::optional<std::size_t> chosenSlot,
                                              std::size_t toolbar, const ToolbarButtons& buttons)
{
    CustomizeDialogStates states;
    states.add = commandChosen;
    // The chosen index may lie past the end of a list that has since become shorter.
    states.remove = chosenSlot.has_value() && *chosenSlot < buttons.size();
    states.reset = toolbar < kFrameToolbarCount && buttons != DefaultToolbarButtons(toolbar);
    return states;
}

std::size_t AddPosition(std::optional<std::size_t> chosenSlot, const ToolbarButtons& buttons)
{
    // A slot past the end counts as none chosen. With slot 1 of four chosen, the button goes to
    // position 2.
    if (!chosenSlot || *chosenSlot >= buttons.size()) return buttons.size();
    return *chosenSlot + 1;
}
