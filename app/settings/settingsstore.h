#pragma once

#include "app/settings/settingsnode.h"
#include "platform/hresult.h"

#include <optional>
#include <string>
#include <string_view>

// The product family's settings: a tree of named nodes with named text values,
// kept in one XML file under the user's configuration folder. Every member of
// the family keeps its nodes under the root node, whose name the store gives.
class SettingsStore {
public:
    // The store of the file at path; nothing is read before Prepare.
    explicit SettingsStore(std::wstring path);

    // "$XDG_CONFIG_HOME/Brenmark/ProductSettings.xml", "~/.config" standing in
    // for an unset XDG_CONFIG_HOME; looked up at each call.
    static std::wstring DefaultPath();

    const std::wstring& Path() const { return path_; }
    std::wstring RootName() const { return L"ProductFamily"; }

    // Reads the file the first time; later calls return that first result and
    // keep what was written since. A missing file gives an empty tree and
    // S_FALSE. A file that cannot be read or is damaged gives an empty tree
    // too, but fails, with a text on the thread naming the file and the line;
    // the next Save then replaces it with a sound one.
    [[nodiscard]] HRESULT Prepare();

    // The unnamed top of the tree; its child of the root name is the family's.
    SettingsNode& Top() { return top_; }
    const SettingsNode& Top() const { return top_; }

    // Writes the whole tree, making the file's folder when it is missing. A
    // failure leaves the old file and a text on the thread.
    [[nodiscard]] HRESULT Save() const;

private:
    std::wstring path_;
    SettingsNode top_;
    std::optional<HRESULT> prepared_;
};
