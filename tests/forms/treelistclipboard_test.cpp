/*
 * Drives copy, cut and paste of a tree list through the application's clipboard and checks the
 * outcome in the recorded hook calls. A click or an arrow key chooses the current cell, which copy
 * reads, cut clears and text paste writes. Paste tries the first line of the clipboard's text
 * before the row payload: text ends in SetCellText, rows in PasteData. The clipboard outlives the
 * list, so the fixture empties it before and after a test.
 */
#include "forms/recordingtreelist.h"
#include "forms/treelistrowpayloads.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;
using vxtest::RowBytes;
using vxtest::TreeHookCall;

// The fixture with its first root expanded and shown, and an empty
// clipboard.
class TreeListClipboardTest : public ::testing::Test {
protected:
    // Child rows can be clicked once their root is expanded and the list is laid out, so both
    // happen before a test body runs.
    TreeListClipboardTest()
    {
        QGuiApplication::clipboard()->clear();
        list.Expand(list.Root(1), true);
        list.ShowSized();
    }
    ~TreeListClipboardTest() override { QGuiApplication::clipboard()->clear(); }

    // The click goes to the viewport, the part of a Qt item view that receives mouse events, at a
    // point in the viewport's coordinates.
    void ClickCell(const CTreeItem* item, int columnId)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.CellPoint(item, columnId));
    }
    // The clipboard's content replaced by text and, when given, the row payload.
    static void PutOnClipboard(const std::optional<QString>& text, const QByteArray& payload = {})
    {
        // Not deleted here: setMimeData hands the object over to the clipboard.
        auto* data = new QMimeData;
        // No value leaves the text format out, while an empty string still sets it; several cases
        // depend on telling the two apart.
        if (text) data->setText(*text);
        if (!payload.isEmpty()) data->setData(QString::fromLatin1(kTransferMimeType), payload);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
    // The calls that store or paste something.
    std::vector<TreeHookCall> Changes() const
    {
        // Grouped by hook, not by time: the SetCellText calls come first, then the PasteData
        // calls.
        std::vector<TreeHookCall> changes = list.CallsNamed("SetCellText");
        for (const TreeHookCall& paste : list.CallsNamed("PasteData")) changes.push_back(paste);
        return changes;
    }

    RecordingTreeList list;
};

TEST_F(TreeListClipboardTest, CopyAfterRightTakesTheNextListColumnsCell)
{
    ClickCell(list.Child(1, 2), 1);
    // No column is hidden here, so the step from list column 1 to 2 is also one from id 1 to id 2.
    QTest::keyClick(&list, Qt::Key_Right);
    ASSERT_EQ(list.GetCurrentColumn(), 2);

    list.Copy();
    EXPECT_EQ(ClipboardText().toStdWString(), list.CellText(*list.Child(1, 2), list.ColumnIdOfListColumn(2)));
    EXPECT_EQ(ClipboardText(), QStringLiteral("r1.c2/col2"));
    EXPECT_TRUE(Changes().empty());
}

// "Description" (id 2) hidden and "Default" (id 3) dragged before "Type" (id
// 1): list column 2 is id 3 and shows where the user sees it, before id 1.
TEST_F(TreeListClipboardTest, CutClearsTheCellShownAsCurrentWithColumnsHiddenAndMoved)
{
    list.CreateColumns(RecordingTreeList::FixtureColumnsWithDescriptionHidden());
    // The header's logical sections are the column ids, but moveSection takes visual positions, so
    // the place of id 3 is looked up first.
    list.header()->moveSection(list.header()->visualIndex(3), 1);
    ASSERT_TRUE(list.header()->isSectionHidden(2));
    ASSERT_EQ(list.header()->logicalIndex(1), 3);

    ClickCell(list.Child(1, 1), 1);
    // Right follows the list columns, not the screen: it goes from id 1 to id 3 although id 3 now
    // stands to the left.
    QTest::keyClick(&list, Qt::Key_Right);
    ASSERT_EQ(list.GetCurrentColumn(), 2);
    ASSERT_EQ(list.GetCurrentColumnId(), 3);

    list.Cut();
    EXPECT_EQ(ClipboardText(), QStringLiteral("r1.c1/col3"));
    // Cutting clears the cell by storing an empty text through the same hook that an edit uses,
    // once and for this cell alone.
    const std::vector<TreeHookCall> stored = list.CallsNamed("SetCellText");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].item, list.Child(1, 1));
    EXPECT_EQ(stored[0].columnId, 3);
    EXPECT_EQ(stored[0].text, L"");
}

TEST_F(TreeListClipboardTest, PasteStoresTheFirstLineInTheCurrentCell)
{
    struct Case {
        const char* what;
        QString text;
        std::wstring stored;
    };
    // Either line ending is cut off together with what follows it, and 2048 characters arrive
    // without being shortened.
    const std::vector<Case> cases{
        {"line feed", QStringLiteral("a\nb"), L"a"},
        {"carriage return and line feed", QStringLiteral("a\r\nb"), L"a"},
        {"one line", QStringLiteral("plain"), L"plain"},
        {"a long line", QString(2048, QLatin1Char('x')), std::wstring(2048, L'x')},
    };
    ClickCell(list.Child(1, 3), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.calls.clear();
        // A valid row payload lies beside the text in each case, so a single SetCellText also
        // shows that text wins over rows.
        PutOnClipboard(c.text, RowBytes(list.Child(1, 1)));
        list.Paste();
        const std::vector<TreeHookCall> changes = Changes();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].name, "SetCellText");
        EXPECT_EQ(changes[0].text, c.stored);
        EXPECT_EQ(changes[0].item, list.Child(1, 3));
        EXPECT_EQ(changes[0].columnId, 4);
    }
}

TEST_F(TreeListClipboardTest, WithoutTextTheClipboardsRowsArePastedAsACopy)
{
    struct Case {
        const char* what;
        std::optional<QString> text;
    };
    // A text whose first line is empty counts as no text: for "\nb" the "b" is not stored, and the
    // rows are pasted instead.
    const std::vector<Case> cases{
        {"no text", std::nullopt},
        {"an empty text", QString()},
        {"an empty first line", QStringLiteral("\nb")},
    };
    ClickCell(list.Child(1, 3), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.calls.clear();
        PutOnClipboard(c.text, RowBytes(list.Child(1, 1)));
        list.Paste();
        const std::vector<TreeHookCall> changes = Changes();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].name, "PasteData");
        EXPECT_EQ(changes[0].payload, RecordingTreeList::PayloadOf(list.Child(1, 1)));
        EXPECT_EQ(changes[0].effect, Qt::CopyAction);
    }
}

TEST_F(TreeListClipboardTest, NothingToPasteCallsNoHook)
{
    // No payload, a foreign one and one short of its last byte. The empty text set with them
    // cannot be stored either, so neither hook may be called.
    const std::vector<QByteArray> payloads{
        {},
        vxtest::ForeignRowBytes(list.Child(1, 1)),
        RowBytes(list.Child(1, 1)).chopped(1),
    };
    ClickCell(list.Child(1, 3), 1);
    list.calls.clear();
    for (const QByteArray& payload : payloads) {
        PutOnClipboard(QString(), payload);
        list.Paste();
    }
    QGuiApplication::clipboard()->clear();
    list.Paste();
    EXPECT_TRUE(Changes().empty());
}

TEST_F(TreeListClipboardTest, TextWithoutACurrentCellIsNotStored)
{
    // No row was clicked, so there is no current cell. Copy and Cut must then also leave the
    // clipboard alone, which is why "a" is still there at the end.
    PutOnClipboard(QStringLiteral("a"));
    list.Paste();
    list.Copy();
    list.Cut();
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(ClipboardText(), QStringLiteral("a"));
}

TEST_F(TreeListClipboardTest, CopyNeedsACurrentRowOfAnActiveList)
{
    EXPECT_FALSE(list.CanCopy()) << "no current row";
    ClickCell(list.Child(1, 2), 1);
    list.SetActive(true);
    EXPECT_TRUE(list.CanCopy());
    list.SetActive(false);
    EXPECT_FALSE(list.CanCopy());
}

TEST_F(TreeListClipboardTest, PasteOfTextNeedsACurrentRowOfAnActiveList)
{
    struct Case {
        const char* what;
        std::optional<QString> text;
        bool payload;
        bool currentRow;
        bool active;
        bool canPaste;
    };
    // Text needs a current row and an active list; rows need neither. "text while inactive" also
    // carries rows and still cannot be pasted, because the text decides once it is there.
    const std::vector<Case> cases{
        {"text onto an active current row", QStringLiteral("a"), false, true, true, true},
        {"text while inactive", QStringLiteral("a"), true, true, false, false},
        {"rows while inactive", std::nullopt, true, true, false, true},
        {"an empty clipboard", std::nullopt, false, true, true, false},
        // The rows go last: the list is emptied for them.
        {"text without a current row", QStringLiteral("a"), false, false, true, false},
        {"rows without a current row", std::nullopt, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.currentRow) {
            list.SelectTreeItem(list.Child(1, 1));
        } else {
            list.DeleteAllItems();
        }
        // Comes after the selection, because selecting an item makes the list active and would
        // undo a false set earlier.
        list.SetActive(c.active);
        // These bytes are no encoded row, yet CanPaste must accept them: the answer rests on the
        // format being present.
        PutOnClipboard(c.text, c.payload ? QByteArray("rows") : QByteArray());
        EXPECT_EQ(list.CanPaste(), c.canPaste);
        EXPECT_EQ(list.ClipboardHasText(), c.text.has_value());
    }
}

} // namespace
