/*
 * Turns pane pins into text values of a settings node and back. Loading and saving each open their
 * own store and reach the node through PanePinsNode, which makes missing levels in memory; a load
 * does not save them.
 */
#include "app/settings/panepins.h"

#include "app/settings/settingsfailurelog.h"
#include "app/settings/settingssave.h"

namespace {

std::wstring PanePinValueName(const std::wstring& pane)
{
    return pane + L"Pinned";
}

} // namespace

SettingsNode& PanePinsNode(SettingsStore& store)
{
    return store.Top().Child(store.RootName()).Child(L"VXBXR").Child(L"Panes");
}

PanePins ReadPanePins(const SettingsNode& node, const std::vector<std::wstring>& panes)
{
    PanePins pins;
    // A missing value reads as no text, which differs from "0" and so counts as pinned; "yes" does
    // too.
    for (const std::wstring& pane : panes) pins[pane] = node.Read(PanePinValueName(pane)) != L"0";
    return pins;
}

void WritePanePins(SettingsNode& node, const PanePins& pins)
{
    for (const auto& [pane, pinned] : pins) node.Write(PanePinValueName(pane), pinned ? L"1" : L"0");
}

PanePins LoadPanePins(const std::vector<std::wstring>& panes)
{
    SettingsStore store(SettingsStore::DefaultPath());
    if (Failed(store.Prepare())) {
        LogSettingsFailure(L"The panes stay pinned");
        // An empty node holds no "0", so every requested pane comes back pinned.
        return ReadPanePins(SettingsNode(), panes);
    }
    return ReadPanePins(PanePinsNode(store), panes);
}

void SavePanePins(const PanePins& pins)
{
    SaveSettingsPart([&pins](SettingsStore& store) { WritePanePins(PanePinsNode(store), pins); },
                     L"The pane pins were not stored");
}
