#pragma once

#include <QIcon>
#include <QImage>

namespace vxtest {

// Whether the icon a window shows draws as the expected one at the small-icon
// size; never when either is null.
inline bool SameIcon(const QIcon& shown, const QIcon& expected)
{
    if (shown.isNull() || expected.isNull()) return false;
    const auto pixels = [](const QIcon& icon) {
        return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    return pixels(shown) == pixels(expected);
}

} // namespace vxtest
