#pragma once

#include <QString>

#include <string_view>

class QWidget;

// The title text that a window shows as the caption, "[*]" included.
QString EscapeTitlePlaceholder(const QString& caption);

// How a view names its frame: the caption of the MDI subwindow it is in, shown
// as it is, else its own window title. The views of every layer above the
// shell name their frames through this.
void SetViewCaption(QWidget& view, std::wstring_view caption);
