#include "shell/fontscaledpixels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTreeView>

#include <cmath>

namespace {

// The original 8-point dialog font averages six pixels a letter: its
// horizontal dialog base unit.
constexpr double kOriginalLetterWidth = 6.0;

double AverageLetterWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / static_cast<double>(letters.size());
}

} // namespace

int FontScaledPixels(int pixels, const QFont& font)
{
    return static_cast<int>(std::lround(pixels * AverageLetterWidth(font) / kOriginalLetterWidth));
}

void SetFontScaledColumnWidth(QTreeView& view, int column, int pixels)
{
    view.setColumnWidth(column, FontScaledPixels(pixels, view.font()));
}
