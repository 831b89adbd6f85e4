/*
 * Shows the class view list as a real window and works it through Qt mouse, key, clipboard and
 * drag events instead of calling its row functions directly. Show has to come first, because key
 * input needs an active, focused window and clicks need laid out cells. Click then sets the
 * current cell on which editing, cutting and pasting act. Drag tests pack a payload into mime data
 * and send enter, move and drop events to the viewport. Results are read from the stored
 * attributes, the saved library or the entries the drop menu offered.
 */
#include "itemforms/classviewtreelisttesting.h"

#include "classstore/transferpayload.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vxtest {
namespace {

// The class view list shown as an active window of its own.
class ClassViewListWindowTest : public ClassViewListTest {
protected:
    // Waits for activation, which the window system may deliver late. A timeout is recorded as a
    // failure, but the test goes on because this is an EXPECT.
    CClassViewTreeList& Show(const wchar_t* viewName)
    {
        CClassViewTreeList& list = Open(viewName);
        list.resize(900, 400);
        list.show();
        QApplication::setActiveWindow(&list);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        list.SetActive(true);
        return list;
    }
    // The click is sent to the viewport and not to the list, because the cell rectangle is used in
    // viewport coordinates.
    static void Click(CClassViewTreeList& list, CTreeItem* row, int columnId)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(row, columnId).center());
    }
    // Plain event processing may leave objects waiting in deleteLater, so those deletions are sent
    // explicitly. The last pass handles events that the deletions posted.
    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The caller owns the returned object. QByteArray copies the bytes, so the local vector may go
    // away on return.
    static QMimeData* RowData(const TransferPayload& payload)
    {
        const std::vector<std::uint8_t> bytes = EncodeTransferPayload(payload);
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kTransferMimeType),
                      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        return data;
    }
};

TEST_F(ClassViewListWindowTest, F2TypeEnterWritesTheCell)
{
    CClassViewTreeList& list = Show(L"PumpView");
    CTreeItem* tag = Row(list, L"Tag");
    Click(list, tag, kCvDescription);
    QTest::keyClick(&list, Qt::Key_F2);
    QWidget* editor = list.viewport()->findChild<QWidget*>(QStringLiteral("inplaceEditor"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Plant tag");
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the editor finish before the results are read. An editor still waiting for deletion
    // could also be found by the second search below, which expects none.
    Settle();
    EXPECT_EQ(std::wstring(Attribute(L"PumpView", L"Tag")->GetDescription()), L"Plant tag");
    EXPECT_NE(fixture.SavedLibrary("Forms.vxcl").find("<Description>Plant tag</Description>"), std::string::npos);

    // No editor on a grey cell.
    Click(list, Row(list, L"Seal"), kCvType);
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_EQ(list.viewport()->findChild<QWidget*>(QStringLiteral("inplaceEditor")), nullptr);
}

// Cut and Paste act on the cell clicked last. Cutting clears the cell and puts its text on the
// clipboard; pasting writes only where the cell can be edited.
TEST_F(ClassViewListWindowTest, CutAndPasteOfTextGoThroughTheEditRule)
{
    CClassViewTreeList& list = Show(L"PumpView");
    Click(list, Row(list, L"Tag"), kCvDisplayName);
    list.Cut();
    EXPECT_EQ(std::wstring(TextRef(Attribute(L"PumpView", L"Tag")->GetDisplayName()).view()), L"");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Tag number"));

    QApplication::clipboard()->setText(QStringLiteral("n"));
    Click(list, Row(list, L"Size"), kCvMultiplicity);
    list.Paste();
    EXPECT_EQ(std::wstring(Attribute(L"PumpView", L"Size")->GetMultiplicity()), L"n");

    QApplication::clipboard()->setText(QStringLiteral("Integer"));
    Click(list, Row(list, L"Seal"), kCvType);
    // Seal is a node, so its type is fixed. Paste is called despite the refusal to show that it
    // checks the rule itself and leaves Node in place.
    EXPECT_FALSE(list.Rows().MayPasteText(list.CurrentItem(), list.GetCurrentColumnId()));
    list.Paste();
    EXPECT_EQ(list.Rows().CellText(*Row(list, L"Seal"), kCvType), L"Node");
}

TEST_F(ClassViewListWindowTest, CompositeAttributeOverANodesStartExpandsItAndDropsOpenTheMenu)
{
    CClassViewTreeList& list = Show(L"PumpView");
    std::vector<ClassViewDropMenuEntry> offered;
    // Answers with cancel so that the first drop changes nothing and the second one meets the same
    // rows. The entries are copied because the span does not own them.
    list.SetDropMenuRunner([&offered](QPoint, std::span<const ClassViewDropMenuEntry> entries) {
        offered.assign(entries.begin(), entries.end());
        return std::optional<Cmd>(Cmd::DropCancel);
    });
    const TransferPayload payload = FormRowTransfer{15, fixture.Handle(*Composite(L"PumpCV", L"Rating")), 0};
    // Qt's drag events keep only a plain pointer to the mime data, so this owner has to outlive
    // all the events sent below.
    std::unique_ptr<QMimeData> data(RowData(payload));
    CTreeItem* seal = Row(list, L"Seal");
    const QPoint right = list.CellRect(seal, kCvName).center();
    // The middle of the name cell accepts the drag but is too far right to expand the node; at x =
    // 4 in the same row the move event expands it.
    QDragEnterEvent over(right, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &over);
    EXPECT_FALSE(seal->expanded) << "only near the row's start";
    const QPoint start(4, right.y());
    QDragMoveEvent atStart(start, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &atStart);
    EXPECT_TRUE(seal->expanded);
    EXPECT_TRUE(atStart.isAccepted());

    QDropEvent drop(QPointF(right), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    // Stops the test on a wrong count, since the checks below index into the entries.
    ASSERT_EQ(offered.size(), 6u);
    EXPECT_EQ(offered[0].text, L"&Synchronize Type");
    EXPECT_TRUE(offered[0].enabled);
    EXPECT_TRUE(offered[3].inSubmenu);

    // Below the rows: no drop row, so nothing to synchronise.
    offered.clear();
    // Four pixels above the viewport's lower edge, where no row reaches. The drag is still
    // accepted there, because inserting needs no row under the pointer.
    const QPoint below(200, list.viewport()->height() - 4);
    QDragEnterEvent moveBelow(below, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &moveBelow);
    EXPECT_TRUE(moveBelow.isAccepted());
    QDropEvent empty(QPointF(below), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &empty);
    ASSERT_EQ(offered.size(), 6u);
    // The menu keeps its six entries wherever the drop lands. Without a row the first three are
    // greyed, while the last stays available.
    EXPECT_FALSE(offered[0].enabled);
    EXPECT_FALSE(offered[1].enabled);
    EXPECT_FALSE(offered[2].enabled);
    EXPECT_TRUE(offered[5].enabled);
}

// Opens a reference and a node so that their child rows are drawn too. Grabbing the widget runs
// its painting at once.
TEST_F(ClassViewListWindowTest, PaintsEveryKindOfRow)
{
    CClassViewTreeList& list = Show(L"PumpView");
    list.Expand(Row(list, L"Nozzle"), true);
    list.Expand(Row(list, L"Seal"), true);
    const QPixmap picture = list.grab();
    EXPECT_FALSE(picture.isNull());
    // A row whose attribute went paints blank rather than reading it.
    CCSClassView* view = View(L"PumpView");
    // Deleted without telling the list, so the second root row, Size, remains with a handle that
    // no longer leads to an attribute. Painting has to test for this before reading the cells.
    ASSERT_TRUE(view->DeleteAttribute(view->FindAttribute(L"Size")));
    EXPECT_FALSE(list.Rows().IsLive(*list.Roots()[1]));
    EXPECT_FALSE(list.grab().isNull());
}

} // namespace
} // namespace vxtest
