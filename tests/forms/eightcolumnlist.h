#pragma once

#include "forms/headerorder.h"
#include "forms/recordingtreelist.h"

#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vxtest {

// The fixture tree list with eight columns of 100 px in a view 400 px wide,
// so that the columns need twice the view. The filler of fixed-column
// scrolling is column 8.
class EightColumnList : public ::testing::Test {
protected:
    static constexpr int kFiller = 8;
    static constexpr int kViewWidth = 400;

    void Build(bool fixedColumn)
    {
        list = std::make_unique<RecordingTreeList>(8, fixedColumn);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->ShowSized(kViewWidth + 2 * list->frameWidth(), 200);
        ASSERT_EQ(list->viewport()->width(), kViewWidth);
    }

    void ResizeView(int viewWidth)
    {
        list->resize(viewWidth + 2 * list->frameWidth(), 200);
        QApplication::processEvents();
    }

    ColumnOrder Order() const { return ShownSectionOrder(*list->header()); }
    int ScrollValue() const { return list->horizontalScrollBar()->value(); }
    int Width(int columnId) const { return list->header()->sectionSize(columnId); }
    void Action(QAbstractSlider::SliderAction action) { list->horizontalScrollBar()->triggerAction(action); }
    // The thumb moved by delta pixels, as a drag or the wheel moves it.
    void MoveThumb(int delta) { list->horizontalScrollBar()->setSliderPosition(ScrollValue() + delta); }

    // The set's column ids in list order, and which entries are shown.
    std::vector<int> EntryIds() const
    {
        std::vector<int> ids;
        for (const ColumnSetEntry& entry : list->ColumnSet()) ids.push_back(entry.columnId);
        return ids;
    }
    std::vector<bool> EntriesShown() const
    {
        std::vector<bool> shown;
        for (const ColumnSetEntry& entry : list->ColumnSet()) shown.push_back(entry.shown);
        return shown;
    }

    // The tree column stands at the view's left edge: the columns before it
    // lie exactly left of the view.
    void ExpectTreeColumnAtLeftEdge() const
    {
        EXPECT_EQ(list->header()->sectionViewportPosition(0), 0);
        EXPECT_EQ(list->columnAt(1), 0);
    }

    std::unique_ptr<RecordingTreeList> list;
};

} // namespace vxtest
