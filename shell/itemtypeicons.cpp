#include "shell/itemtypeicons.h"

#include "shell/itemkindtable.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr int kImageCount = 17;
constexpr int kIconSize = 16;
static_assert(
    [] {
        for (const ItemKindRow& row : kItemKindRows) {
            if (row.image >= kImageCount) return false;
        }
        return true;
    }(),
    "every kind's image is painted");

// One colour per image; folders share a tab shape, items a filled square.
constexpr std::array<QRgb, kImageCount> kImageColours = {
    0x2f6db5, 0x3c8d3c, 0x8a6d3b, 0xb5652f, 0x7a4fa3, 0x2f9a9a, 0xa33f6b, 0xd9a520, 0xd9a520,
    0xd9a520, 0xd9a520, 0xd9a520, 0xd9a520, 0x5a5a8c, 0xd9a520, 0x4f8fb8, 0xb84f8f,
};

// The image of a folder kind; every image is its own kind's.
bool IsFolderImage(int image)
{
    const ItemKindRow* row = FindKindRow(image);
    return row != nullptr && row->contents != row->kind;
}

QIcon PaintIcon(int image)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(kImageColours[static_cast<std::size_t>(image)]);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    if (IsFolderImage(image)) {
        painter.drawRect(1, 4, 13, 10);
        painter.drawRect(1, 2, 6, 2);
    } else {
        painter.drawRoundedRect(2, 2, 11, 11, 2, 2);
    }
    return QIcon(pixmap);
}

} // namespace

int ItemTypeImageIndex(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr ? row->image : -1;
}

QIcon ItemTypeIcon(std::int32_t kind)
{
    static std::array<QIcon, kImageCount> icons;
    const int image = ItemTypeImageIndex(kind);
    if (image < 0) return {};
    QIcon& icon = icons[static_cast<std::size_t>(image)];
    if (icon.isNull()) icon = PaintIcon(image);
    return icon;
}
