#include "app/frame/basicmenurules.h"

#include "app/frame/commandnumbertext.h"

#include <algorithm>
#include <cstddef>

bool IsBasicCommand(Cmd id)
{
    return std::find(std::begin(kBasicCommands), std::end(kBasicCommands), id) != std::end(kBasicCommands);
}

namespace {

bool IsShownCommand(Cmd id, std::span<const Cmd> used)
{
    return IsBasicCommand(id) || std::find(used.begin(), used.end(), id) != used.end();
}

bool ShowsAnyChoice(std::span<const BasicMenuEntry> entries, const std::vector<bool>& shown)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BasicMenuEntry::Kind kind = entries[i].kind;
        if (shown[i] && (kind == BasicMenuEntry::Kind::Command || kind == BasicMenuEntry::Kind::Submenu)) return true;
    }
    return false;
}

bool ShowsEntry(const BasicMenuEntry& entry, std::span<const Cmd> used)
{
    switch (entry.kind) {
    case BasicMenuEntry::Kind::Command: return IsShownCommand(entry.id, used);
    case BasicMenuEntry::Kind::Listed: return true;
    case BasicMenuEntry::Kind::Separator: return false;
    case BasicMenuEntry::Kind::Submenu: break;
    }
    if (entry.placeholder && IsShownCommand(*entry.placeholder, used)) return true;
    const std::vector<bool> inner = ShortenedMenuEntries(entry.submenu, used);
    return std::find(inner.begin(), inner.end(), true) != inner.end();
}

} // namespace

std::vector<bool> ShortenedMenuEntries(std::span<const BasicMenuEntry> entries, std::span<const Cmd> used)
{
    std::vector<bool> shown(entries.size(), false);
    // entries.size() while no separator waits for a shown entry after it.
    const std::size_t none = entries.size();
    std::size_t pendingSeparator = none;
    bool shownBefore = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == BasicMenuEntry::Kind::Separator) {
            if (shownBefore && pendingSeparator == none) pendingSeparator = i;
            continue;
        }
        if (!ShowsEntry(entries[i], used)) continue;
        shown[i] = true;
        if (pendingSeparator != none) shown[pendingSeparator] = true;
        pendingSeparator = none;
        shownBefore = true;
    }
    return shown;
}

bool OpensShortened(std::span<const BasicMenuEntry> entries, std::span<const Cmd> used, bool alwaysFullMenus)
{
    if (alwaysFullMenus) return false;
    const std::vector<bool> shown = ShortenedMenuEntries(entries, used);
    bool hidesOne = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!shown[i] && entries[i].kind != BasicMenuEntry::Kind::Separator) hidesOne = true;
    }
    return hidesOne && ShowsAnyChoice(entries, shown);
}

bool KeyShowsWholeMenu(std::span<const char32_t> accessKeys, const std::vector<bool>& shown, char32_t key)
{
    if (key == 0) return false;
    bool hidden = false;
    for (std::size_t i = 0; i < accessKeys.size() && i < shown.size(); ++i) {
        if (accessKeys[i] != key) continue;
        if (shown[i]) return false;
        hidden = true;
    }
    return hidden;
}

bool RecordCommandUse(std::vector<Cmd>& used, Cmd id)
{
    if (IsBasicCommand(id) || std::find(used.begin(), used.end(), id) != used.end()) return false;
    used.push_back(id);
    return true;
}

std::wstring UsedCommandsText(std::span<const Cmd> used)
{
    std::wstring text;
    for (const Cmd id : used) {
        if (!text.empty()) text += L' ';
        text += CommandNumberText(id);
    }
    return text;
}

std::vector<Cmd> ParseUsedCommands(std::wstring_view text)
{
    std::vector<Cmd> used;
    for (const std::wstring_view token : BlankSeparatedTokens(text)) {
        if (const std::optional<Cmd> id = CommandOfNumberText(token)) (void)RecordCommandUse(used, *id);
    }
    return used;
}
