#pragma once

#include <QMenu>
#include <QPoint>

#include <functional>
#include <memory>

class QContextMenuEvent;
class QTreeWidget;

// Shows the tree's context menu: for a mouse event the menu of the point, for
// the menu key that of the current node. The event is taken either way, so
// the window's own menu never shows over the tree. menuAt takes viewport
// coordinates and answers null where there is no menu.
void ShowTreeContextMenu(QTreeWidget& tree, QContextMenuEvent& event,
                         const std::function<std::unique_ptr<QMenu>(QPoint)>& menuAt);
