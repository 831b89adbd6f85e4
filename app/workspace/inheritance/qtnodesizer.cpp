#include "app/workspace/inheritance/qtnodesizer.h"

#include "search/inheritance/twips.h"
#include "shell/qstringwide.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// No node is narrower than this, however short its class name.
constexpr float kMinimumNodeWidthTwips = 2000;
// Room between the box's edges and its text, each side.
constexpr double kNodeTextPaddingPixels = 4;

} // namespace

float QtNodeSizer::NodeWidth(std::wstring_view text) const
{
    const QFontMetricsF metrics(widget_.font());
    const double pixels = metrics.horizontalAdvance(ToQString(text)) + 2 * kNodeTextPaddingPixels;
    const int twips = PixelsToTwips(static_cast<int>(std::ceil(pixels)), DotsPerInch());
    return std::max(kMinimumNodeWidthTwips, static_cast<float>(twips));
}

float QtNodeSizer::NodeHeight() const
{
    return SmallIconHeightTwips(widget_.style()->pixelMetric(QStyle::PM_SmallIconSize), DotsPerInch());
}

int QtNodeSizer::DotsPerInch() const
{
    return dotsPerInch_ > 0 ? dotsPerInch_ : widget_.logicalDpiY();
}
