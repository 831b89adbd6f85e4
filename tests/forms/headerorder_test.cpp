/*
 * Checks reading and rewriting the order of shown sections on a real header, with hidden sections
 * lying between the shown ones. The fixture counts the header's sectionMoved signals, so a test
 * sees how many moves a rewrite made as well as its result.
 */
#include "forms/headerorder.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Six sections of widths 10 to 60; sections 2 and 4 hidden.
class HeaderOrder : public ::testing::Test {
protected:
    HeaderOrder() : model(1, 6)
    {
        header.setModel(&model);
        header.setMinimumSectionSize(0);
        for (int section = 0; section < 6; ++section) header.resizeSection(section, (section + 1) * 10);
        header.hideSection(2);
        header.hideSection(4);
        QObject::connect(&header, &QHeaderView::sectionMoved, [this] { ++moves; });
    }

    // Declared before the header, so it is destroyed after it: the header has then left its
    // parent, which would otherwise delete a member.
    QWidget view;
    QStandardItemModel model;
    QHeaderView header{Qt::Horizontal, &view};
    int moves = 0;
};

TEST_F(HeaderOrder, ReadsTheShownSectionsInVisualOrderAndEveryWidth)
{
    header.moveSection(5, 0);
    EXPECT_EQ(ShownSectionOrder(header), (ColumnOrder{5, 0, 1, 3}));
    // Widths go by section, not by place, so the moved section 5 keeps the last entry; hidden
    // sections read 0.
    EXPECT_EQ(SectionWidths(header), (ColumnWidths{10, 20, 0, 40, 0, 60}));
}

TEST_F(HeaderOrder, RewritesTheShownOrderWithTheFewestMoves)
{
    struct Case {
        ColumnOrder order;
        int moves;
    };
    const Case cases[] = {
        {{0, 1, 3, 5}, 0},
        {{1, 0, 3, 5}, 1},
        {{5, 3, 1, 0}, 3},
        {{1, 3, 0, 5}, 2},
    };
    for (const Case& c : cases) {
        // Every case starts from the same order; the counter is cleared afterwards so that these
        // moves are not counted.
        ApplyShownSectionOrder(view, header, {0, 1, 3, 5});
        moves = 0;
        EXPECT_EQ(ApplyShownSectionOrder(view, header, c.order), c.moves > 0);
        EXPECT_EQ(ShownSectionOrder(header), c.order);
        EXPECT_EQ(moves, c.moves);
        EXPECT_TRUE(view.updatesEnabled());
    }
}

} // namespace
