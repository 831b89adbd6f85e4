#pragma once

#include "app/settings/mainwindowlayout.h"

#include <optional>
#include <span>

class QMainWindow;
class QToolBar;

// Shows the main window where it was when it last closed, its bars and panes
// where they were, on a screen that still exists; without a remembered layout
// at the first-start place, wide enough for the toolbars of the row below the
// menu bar, each of which then takes a row of its own when they do not fit on
// the screen side by side.
void ShowMainWindowWhereItWas(QMainWindow& window, const std::optional<MainWindowLayout>& layout,
                              std::span<QToolBar* const> topRow);

// The window's place and the places of its bars and panes, as they are now.
MainWindowLayout CaptureMainWindowLayout(const QMainWindow& window);
