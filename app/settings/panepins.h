#pragma once

#include "app/settings/settingsnode.h"
#include "app/settings/settingsstore.h"

#include <map>
#include <string>
#include <vector>

// Whether each pane of the main window is pinned to its dock (true) or
// unpinned to a tab on its window edge, by the pane's name ("Workspace",
// "Output").
using PanePins = std::map<std::wstring, bool>;

// The node that holds them: root / "VXBXR" / "Panes", one value
// "<pane>Pinned" a pane, "1" or "0".
SettingsNode& PanePinsNode(SettingsStore& store);

// The pin of each named pane: pinned unless the node holds "0" for it, so
// that a missing or damaged value leaves the pane docked as on a first start.
PanePins ReadPanePins(const SettingsNode& node, const std::vector<std::wstring>& panes);
void WritePanePins(SettingsNode& node, const PanePins& pins);

// The pins of the named panes in the user's settings store; an unreadable
// store leaves every pane pinned, with a log line saying why.
PanePins LoadPanePins(const std::vector<std::wstring>& panes);
// Writes the pins into the user's settings store, keeping everything else
// it holds. A failure leaves the old file and a log line.
void SavePanePins(const PanePins& pins);
