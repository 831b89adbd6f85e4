#include "shell/itemtypeicons.h"

#include "shell/itemkindtable.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

constexpr int kImageCount = 17;
// Quantity types, unit sets and their folders, after the kinds' own images.
constexpr std::array<std::int32_t, 4> kNodeOnlyKinds = {ItemQuantityType, ItemUnitSet, ItemQuantityTypeFolder,
                                                        ItemUnitSetFolder};
constexpr int kPaintedCount = kImageCount + static_cast<int>(kNodeOnlyKinds.size());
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
constexpr std::array<QRgb, kPaintedCount> kImageColours = {
    0x2f6db5, 0x3c8d3c, 0x8a6d3b, 0xb5652f, 0x7a4fa3, 0x2f9a9a, 0xa33f6b, 0xd9a520, 0xd9a520, 0xd9a520, 0xd9a520,
    0xd9a520, 0xd9a520, 0x5a5a8c, 0xd9a520, 0x4f8fb8, 0xb84f8f, 0x3f8f6b, 0x8f6b3f, 0xd9a520, 0xd9a520,
};

// The kind an image was painted for: each of the first images is its own
// kind's, the rest are the node-only kinds'.
std::int32_t KindOfImage(int image)
{
    return image < kImageCount ? image : kNodeOnlyKinds[static_cast<std::size_t>(image - kImageCount)];
}

bool IsFolderImage(int image)
{
    const ItemKindRow* row = FindKindRow(KindOfImage(image));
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

// Painted once, on first use.
QIcon PaintedIcon(int image)
{
    static std::array<QIcon, kPaintedCount> icons;
    QIcon& icon = icons[static_cast<std::size_t>(image)];
    if (icon.isNull()) icon = PaintIcon(image);
    return icon;
}

} // namespace

int ItemTypeImageIndex(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr ? row->image : -1;
}

QIcon ItemTypeIcon(std::int32_t kind)
{
    const int image = ItemTypeImageIndex(kind);
    return image < 0 ? QIcon() : PaintedIcon(image);
}

QIcon WorkspaceNodeIcon(std::int32_t kind)
{
    const auto nodeOnly = std::find(kNodeOnlyKinds.begin(), kNodeOnlyKinds.end(), kind);
    if (nodeOnly == kNodeOnlyKinds.end()) return ItemTypeIcon(kind);
    return PaintedIcon(kImageCount + static_cast<int>(nodeOnly - kNodeOnlyKinds.begin()));
}
