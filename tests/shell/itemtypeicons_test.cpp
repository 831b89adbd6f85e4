#include "shell/itemtypeicons.h"
#include "support/iconpixels.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using vxtest::IconPixels;


QImage Blank(const QImage& like)
{
    QImage blank(like.size(), like.format());
    blank.fill(Qt::transparent);
    return blank;
}

// Every node the workspace trees show has an icon: the result lists' image of
// its kind where it has one, its own for quantity types, unit sets and their
// folders, folders drawn apart from their items.
TEST(WorkspaceNodeIcon, EveryTreeNodeKindHasOneAndKindsWithAnImageKeepIt)
{
    for (std::int32_t kind : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24}) {
        EXPECT_FALSE(WorkspaceNodeIcon(kind).isNull()) << kind;
    }
    for (std::int32_t kind : {0, 1, 7, 13}) {
        EXPECT_EQ(IconPixels(WorkspaceNodeIcon(kind)), IconPixels(ItemTypeIcon(kind)));
    }
    for (std::int32_t kind : {21, 22, 23, 24}) EXPECT_TRUE(ItemTypeIcon(kind).isNull()) << kind;
    EXPECT_NE(IconPixels(WorkspaceNodeIcon(21)), IconPixels(WorkspaceNodeIcon(22)));
    EXPECT_NE(IconPixels(WorkspaceNodeIcon(21)), IconPixels(WorkspaceNodeIcon(23)));
    EXPECT_NE(IconPixels(WorkspaceNodeIcon(22)), IconPixels(WorkspaceNodeIcon(24)));
    EXPECT_TRUE(WorkspaceNodeIcon(25).isNull());
}

// Each kind the trees show looks its own, a folder included, so that a node's
// kind shows at a glance; an option shows its enumeration's.
TEST(WorkspaceNodeIcon, EveryTreeNodeKindLooksItsOwn)
{
    const std::int32_t kinds[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24};
    for (const std::int32_t kind : kinds) {
        const QImage image = IconPixels(WorkspaceNodeIcon(kind));
        EXPECT_NE(image, Blank(image)) << kind;
        for (const std::int32_t other : kinds) {
            if (other > kind) {
                EXPECT_NE(image, IconPixels(WorkspaceNodeIcon(other))) << kind << " and " << other;
            }
        }
    }
    for (const std::int32_t kind : {2, 15, 16}) EXPECT_FALSE(ItemTypeIcon(kind).isNull()) << kind;
    EXPECT_EQ(IconPixels(ItemTypeIcon(19)), IconPixels(ItemTypeIcon(4)));
}

} // namespace
