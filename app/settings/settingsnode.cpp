/*
 * Looks up children and values by linear search and adds new ones at the end, so that their order
 * holds.
 */
#include "app/settings/settingsnode.h"

#include <algorithm>

SettingsNode& SettingsNode::Child(std::wstring_view name)
{
    for (const auto& child : children_) {
        if (child->Name() == name) return *child;
    }
    children_.push_back(std::make_unique<SettingsNode>(std::wstring(name)));
    // The node sits behind its own pointer, so this reference stays valid when further siblings
    // make the vector grow.
    return *children_.back();
}

const SettingsNode* SettingsNode::FindChild(std::wstring_view name) const
{
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name](const auto& child) { return child->Name() == name; });
    return found != children_.end() ? found->get() : nullptr;
}

std::optional<std::wstring> SettingsNode::Read(std::wstring_view name) const
{
    for (const auto& [valueName, text] : values_) {
        if (valueName == name) return text;
    }
    return std::nullopt;
}

void SettingsNode::Write(std::wstring_view name, std::wstring_view text)
{
    for (auto& [valueName, stored] : values_) {
        if (valueName == name) {
            // Replaced in place, so the value keeps its position in the file.
            stored = text;
            return;
        }
    }
    values_.emplace_back(std::wstring(name), std::wstring(text));
}
