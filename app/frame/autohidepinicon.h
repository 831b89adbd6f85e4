#pragma once

#include <QIcon>

class QWidget;

// The pin of a pane's title bar, drawn in the widget's text colour: upright
// while the pane is pinned to its dock, lying on its side while it is not.
QIcon PanePinIcon(const QWidget& widget, bool pinned);
