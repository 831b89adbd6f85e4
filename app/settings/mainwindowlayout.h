#pragma once

#include "app/settings/settingsnode.h"
#include "app/settings/settingsstore.h"

#include <QByteArray>
#include <QRect>
#include <QStringList>

#include <optional>

// Where the main window was and how its bars and panes lay when it closed,
// kept beside the preferences so that the next start looks the same.
struct MainWindowLayout {
    QRect geometry;          // the window's normal (not maximised) area
    bool maximised = false;
    QByteArray docking;      // the toolbars', menu bar's and panes' places, as the window saved them
    // The object names of the bars that showed; the docking alone does not
    // bring a floating bar back into view. Nothing: as the docking says.
    std::optional<QStringList> shownBars;
};

// The node that holds it: root / "VXBXR" / "MainWindow".
SettingsNode& MainWindowLayoutNode(SettingsStore& store);

// The layout of the node; nothing when it holds no complete, sound place (a
// first start, or values edited into something else), so that the window
// takes its first-start size instead.
std::optional<MainWindowLayout> ReadMainWindowLayout(const SettingsNode& node);

// Writes "Left", "Top", "Width", "Height", "Maximized", "DockState" and
// "ShownBars" (the names with a blank between them).
void WriteMainWindowLayout(SettingsNode& node, const MainWindowLayout& layout);

// The user's settings store. Loading never shows anything: a store that cannot
// be read gives nothing, with a log line saying why; a failed save keeps the
// old file and leaves a log line.
std::optional<MainWindowLayout> LoadMainWindowLayout();
void SaveMainWindowLayout(const MainWindowLayout& layout);
