#include "shell/programicon.h"
#include "shell/resourceicon.h"
#include "support/iconpixels.h"

#include <QColor>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

// Every drawing among the resources is SVG that Qt reads whole: a file that
// fails to parse would show as an empty image wherever it is used.
TEST(ResourceIcons, EveryDrawingIsValidSvgAndDrawsSomething)
{
    int drawings = 0;
    QDirIterator files(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.endsWith(QStringLiteral(".svg"))) continue;
        ++drawings;
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QImage blank(image.size(), image.format());
        blank.fill(Qt::transparent);
        EXPECT_NE(image, blank) << path.toStdString();
    }
    EXPECT_GT(drawings, 0) << "the icons are not among the resources";
}

TEST(ResourceIcons, ANameWithoutADrawingGivesNoIcon)
{
    EXPECT_TRUE(ResourceIcon("commands/no-such-command").isNull());
    EXPECT_FALSE(ResourceIcon("commands/save").isNull());
}

// The program's icon stands for it in a window's caption (16 pixels) as on a
// desktop (48 and more), through the icon engine that every window uses.
TEST(ProgramIcon, DrawsAtCaptionAndDesktopSizes)
{
    for (const int side : {16, 48, 128}) {
        const QImage image = ProgramIcon().pixmap(side).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_GT(image.pixelColor(side / 2, side / 2).alpha(), 0) << side;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "rounded corners at " << side;
    }
}

// The emblem covers the lower right corner and leaves the rest of the base.
TEST(EmblemIcon, DrawsTheEmblemOverTheLowerRightCorner)
{
    const QIcon base = ResourceIcon("kinds/folder");
    const QIcon emblem = ResourceIcon("emblems/new");
    const QImage composed = vxtest::IconPixels(EmblemIcon(base, emblem), 32);
    const QImage plain = vxtest::IconPixels(base, 32);
    const QImage mark = vxtest::IconPixels(emblem, 18);
    EXPECT_EQ(composed.copy(0, 0, 32, 12), plain.copy(0, 0, 32, 12));
    EXPECT_EQ(composed.pixelColor(23, 23), mark.pixelColor(9, 9));
    EXPECT_EQ(composed.pixelColor(0, 31).alpha(), 0) << "nothing drawn there";
}

// Turned a quarter clockwise, as a tab on the left of a page needs it; what
// the drawing leaves empty stays transparent.
TEST(QuarterTurnedIcon, IsTheIconTurnedClockwise)
{
    const QIcon library = ResourceIcon("kinds/library");
    const QImage turned = vxtest::IconPixels(QuarterTurnedIcon(library), 32);
    const QImage clockwise = vxtest::IconPixels(library, 32).transformed(QTransform().rotate(90));
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) differing += turned.pixel(x, y) != clockwise.pixel(x, y) ? 1 : 0;
    }
    EXPECT_LT(differing, 32) << "at most a seam of pixels rounded otherwise";
    EXPECT_EQ(turned.pixelColor(0, 0).alpha(), 0);
}

} // namespace
