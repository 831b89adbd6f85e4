#pragma once

#include <QIcon>
#include <QImage>

namespace vxtest {

// The icon's pixels at a size, in one format whatever engine drew them, so
// that two drawings compare by what they show.
inline QImage IconPixels(const QIcon& icon, int side = 16, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(side, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the icon a window shows draws as the expected one at the small-icon
// size; never when either is null.
inline bool SameIcon(const QIcon& shown, const QIcon& expected)
{
    if (shown.isNull() || expected.isNull()) return false;
    return IconPixels(shown) == IconPixels(expected);
}

} // namespace vxtest
