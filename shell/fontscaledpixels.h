#pragma once

class QFont;
class QTreeView;

// The layouts give some sizes, column widths above all, in pixels of the
// original 8-point dialog font. A font that is larger or wider needs them
// larger in the same ratio, or the texts they were made for come out cut.
// The ratio is that of the average letter widths (A-Z, a-z), the measure the
// dialog templates use.
int FontScaledPixels(int pixels, const QFont& font);

// Sets a column's width, given for the original font, for the view's font.
void SetFontScaledColumnWidth(QTreeView& view, int column, int pixels);
