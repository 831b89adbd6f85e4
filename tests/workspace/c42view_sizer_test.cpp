#include "app/workspace/inheritance/qtnodesizer.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A node is one small icon high, converted to whole twips at the screen's
// dots per inch and cut, never rounded.
TEST(QtNodeSizer, HeightIsTheSmallIconInTruncatedTwips)
{
    QWidget widget;
    const int icon = widget.style()->pixelMetric(QStyle::PM_SmallIconSize);
    ASSERT_GT(icon, 0);
    struct Case {
        int dotsPerInch;
        float twips;
    };
    const std::array cases = {Case{96, static_cast<float>(icon * 15)}, Case{144, static_cast<float>(icon * 10)},
                              Case{97, static_cast<float>(icon * 1440 / 97)}};
    for (const Case& c : cases) {
        EXPECT_EQ(QtNodeSizer(widget, c.dotsPerInch).NodeHeight(), c.twips) << c.dotsPerInch;
    }
}

// Short names keep the least width; a long one gets a box its text fits in.
TEST(QtNodeSizer, WidthFitsTheTextAndIsNeverBelow2000Twips)
{
    QWidget widget;
    const QtNodeSizer sizer(widget, 96);
    EXPECT_EQ(sizer.NodeWidth(L"A"), 2000);
    EXPECT_EQ(sizer.NodeWidth(L""), 2000);
    const std::wstring longName(80, L'W');
    const float width = sizer.NodeWidth(longName);
    const double textPixels = QFontMetricsF(widget.font()).horizontalAdvance(QString(80, QLatin1Char('W')));
    EXPECT_GT(width, 2000);
    EXPECT_GE(width / 15, textPixels);
    EXPECT_GT(sizer.NodeWidth(longName + L"WWWW"), width);
}

} // namespace
