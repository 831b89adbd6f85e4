/*
 * Follows an in-place edit from the key that starts it to the text stored in the list. F2 leads to
 * the list's beginEdit hook, the fixture's Open answers with an edit box or a combo over the given
 * rectangle, and the end of the edit shows up as a recorded SetCellText call. comboMode, editable,
 * choices and initial are read when the editor opens, so a test sets them before EditCell. Commits
 * and deletions may be queued, so Settle lets the event loop run before results are compared.
 */
#include "forms/recordingtreelist.h"
#include "forms/treelistcomboctrl.h"
#include "forms/treelisteditctrl.h"
#include "forms/treelistmodel.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using vxtest::TreeHookCall;

// The fixture list, also noting which cell was current when a text was stored.
class EditingList : public vxtest::RecordingTreeList {
public:
    explicit EditingList(QWidget* parent) : RecordingTreeList(5, false, parent) {}
    void SetCellText(CTreeItem& item, int columnId, const std::wstring& text) override
    {
        // Noted before the base class handles the store, so this is the cell that was current at
        // the moment the text arrived.
        currentWhenStored.push_back(CurrentItem());
        RecordingTreeList::SetCellText(item, columnId, text);
    }
    std::vector<const CTreeItem*> currentWhenStored;
};

struct StoredText {
    std::wstring text;
    const CTreeItem* item;
    int columnId;
};

class TreeListEditing : public ::testing::Test {
protected:
    TreeListEditing()
    {
        window.resize(600, 300);
        // The window owns the list as its child, so the plain pointer is valid as long as the
        // fixture.
        list = new EditingList(&window);
        list->setGeometry(0, 0, 600, 300);
        list->beginEdit = [this](CTreeItem*, int, const QRect& rect) { Open(rect); };
        window.show();
        // Focus needs an active window, and losing the focus ends an edit, so the activation is
        // waited for.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        list->setFocus();
    }

    void Open(const QRect& rect)
    {
        if (comboMode) {
            list->ShowInPlaceCombo(rect, choices, editable, initial);
        } else {
            list->ShowInPlaceEdit(rect, initial);
        }
    }
    // Makes the cell current with a click and opens its editor with F2.
    QWidget* EditCell(CTreeItem* item, int columnId)
    {
        // Mouse events of an item view go to its viewport, key events to the view itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellPoint(item, columnId));
        QTest::keyClick(list, Qt::Key_F2);
        return Editor();
    }
    QWidget* Editor() const { return list->viewport()->findChild<QWidget*>(QStringLiteral("inplaceEditor")); }
    CTreeListComboCtrl* Combo() const { return qobject_cast<CTreeListComboCtrl*>(Editor()); }
    bool WaitForComboList() const
    {
        // Polled, because the list may open only after the event loop has turned; the combo is
        // looked up afresh on each try.
        return QTest::qWaitFor([this] { return Combo() != nullptr && Combo()->view()->isVisible(); });
    }
    // Lets queued commits and deferred deletions run.
    static void Settle()
    {
        // The order matters: the first pass runs commits that may post a deletion, the second step
        // delivers it, since processEvents leaves DeferredDelete events alone here, and the last
        // pass handles what the deletion caused.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    std::vector<StoredText> Stored() const
    {
        std::vector<StoredText> stored;
        for (const TreeHookCall& call : list->CallsNamed("SetCellText")) {
            stored.push_back({call.text, call.item, call.columnId});
        }
        return stored;
    }
    // Exactly one store is demanded, as the closing key and the focus change that follows it could
    // each report the same edit.
    void ExpectStoredOnce(const std::wstring& text, const CTreeItem* item, int columnId)
    {
        const std::vector<StoredText> stored = Stored();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].text, text);
        EXPECT_EQ(stored[0].item, item);
        EXPECT_EQ(stored[0].columnId, columnId);
    }
    void Restart()
    {
        // Settled before clearing, or a late store from the previous case would be counted in the
        // next.
        Settle();
        list->calls.clear();
        list->currentWhenStored.clear();
    }

    QWidget window;
    EditingList* list = nullptr;
    bool comboMode = false;
    // The key cases rely on this order: from "old", Up reaches "new" and Down reaches the clear
    // entry.
    std::vector<std::wstring> choices{L"new", L"old", L"<Clear>"};
    bool editable = false;
    std::wstring initial = L"old";
};

TEST_F(TreeListEditing, EditorsOpenOverTheCellBeginEditWasGiven)
{
    for (bool combo : {false, true}) {
        SCOPED_TRACE(combo ? "combo" : "edit box");
        comboMode = combo;
        Restart();
        QWidget* editor = EditCell(list->Root(2), 2);
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(list->Count("BeginEdit"), 1);
        EXPECT_EQ(editor->geometry(), list->CallsNamed("BeginEdit")[0].rect);
        EXPECT_EQ(editor->font(), list->font());
        EXPECT_TRUE(editor->hasFocus());
        QTest::keyClick(combo ? static_cast<QWidget*>(Combo()->view()) : editor, Qt::Key_Escape);
        Settle();
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_TRUE(list->hasFocus());
    }
}

struct BoxCase {
    const char* name;
    const char* typed;
    Qt::Key last;
    std::optional<std::wstring> stored;
};

TEST_F(TreeListEditing, TheEditBoxStoresOnlyAChangedText)
{
    const std::vector<BoxCase> cases{
        {"escape after typing", "abc", Qt::Key_Escape, std::nullopt},
        {"enter unchanged", "", Qt::Key_Return, std::nullopt},
        {"enter after typing", "x", Qt::Key_Return, L"xold"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        QWidget* box = EditCell(list->Root(2), 2);
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, c.last);
        Settle();
        if (c.stored) {
            ExpectStoredOnce(*c.stored, list->Root(2), 2);
        } else {
            EXPECT_TRUE(Stored().empty());
        }
        EXPECT_EQ(Editor(), nullptr);
    }
}

TEST_F(TreeListEditing, AChangedTextIsStoredBeforeAClickMovesTheCurrentCell)
{
    initial = L"";
    QWidget* box = EditCell(list->Root(1), 2);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "abc");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellPoint(list->Root(2), 3));
    Settle();
    ExpectStoredOnce(L"abc", list->Root(1), 2);
    ASSERT_EQ(list->currentWhenStored.size(), 1u);
    // Had the click moved the current cell first, r2 would be noted here instead of r1.
    EXPECT_EQ(list->currentWhenStored[0], list->Root(1));
    EXPECT_EQ(list->CurrentItem(), list->Root(2));
    EXPECT_EQ(list->GetCurrentColumnId(), 3);
}

struct ComboCase {
    const char* name;
    bool editable;
    std::function<void(CTreeListComboCtrl&)> act;
    std::optional<std::wstring> stored;
};

void ListKeys(CTreeListComboCtrl& combo, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys) QTest::keyClick(combo.view(), key);
}

// Unlike the edit box, the combo stores a choice even when it equals the initial value: Return on
// "old" stores "old". The clear entry arrives as an empty text, which is still a store and differs
// from nullopt.
TEST_F(TreeListEditing, TheComboStoresEveryChoiceOnce)
{
    comboMode = true;
    const std::vector<ComboCase> cases{
        {"<Clear> stores the empty text", false, [](auto& c) { ListKeys(c, {Qt::Key_Down, Qt::Key_Return}); }, L""},
        {"the current value is stored", false, [](auto& c) { ListKeys(c, {Qt::Key_Return}); }, L"old"},
        {"another choice", false, [](auto& c) { ListKeys(c, {Qt::Key_Up, Qt::Key_Return}); }, L"new"},
        {"escape stores nothing", false, [](auto& c) { ListKeys(c, {Qt::Key_Up, Qt::Key_Escape}); }, std::nullopt},
        {"a click outside the list stores the field's text", true,
         [](auto& c) {
             // The keys go to the list, yet they change the field: "old" becomes "older".
             QTest::keyClicks(c.view(), "er");
             QWidget* popup = c.view()->parentWidget();
             // The point lies 30 pixels beyond both edges of the popup, so the press closes the
             // list instead of choosing an entry.
             QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(popup->width() + 30, popup->height() + 30));
         },
         L"older"},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        editable = c.editable;
        Restart();
        EditCell(list->Root(3), 1);
        ASSERT_TRUE(WaitForComboList());
        c.act(*Combo());
        Settle();
        if (c.stored) {
            ExpectStoredOnce(*c.stored, list->Root(3), 1);
        } else {
            EXPECT_TRUE(Stored().empty());
        }
        EXPECT_EQ(Editor(), nullptr);
    }
}

// Focus moving from the combo to its own list is not the end of the edit. If it were taken as one,
// Settle would let the box close, and Combo() would be null before the keys are sent.
TEST_F(TreeListEditing, TheComboStaysOpenWhileItsListHasTheFocus)
{
    comboMode = true;
    EditCell(list->Root(3), 1);
    ASSERT_TRUE(WaitForComboList());
    // A window system moves the focus into the opened list, as this does.
    Combo()->view()->setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_NE(Combo(), nullptr);
    EXPECT_TRUE(Stored().empty());
    ListKeys(*Combo(), {Qt::Key_Up, Qt::Key_Return});
    Settle();
    ExpectStoredOnce(L"new", list->Root(3), 1);
}

TEST_F(TreeListEditing, ALongTextWidensTheBoxUpToTheViewportEdge)
{
    QWidget* box = EditCell(list->Root(1), 4);
    ASSERT_NE(box, nullptr);
    const int left = box->x();
    QTest::keyClicks(box, QString(120, QLatin1Char('W')));
    EXPECT_EQ(box->x(), left);
    // The box is placed in viewport coordinates, so its right edge can be compared with the
    // viewport's width.
    EXPECT_EQ(box->geometry().right() + 1, list->viewport()->width());
}

TEST_F(TreeListEditing, CtrlVPastesIntoTheBoxNotIntoTheList)
{
    QAction paste(&window);
    paste.setShortcut(QKeySequence::Paste);
    // Were the window's shortcut to win, the list would record PasteData and the box would keep
    // "old".
    QObject::connect(&paste, &QAction::triggered, list, &CTreeList::Paste);
    window.addAction(&paste);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

    QWidget* box = EditCell(list->Root(1), 2);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    ExpectStoredOnce(L"pastedold", list->Root(1), 2);
    EXPECT_EQ(list->Count("PasteData"), 0);
}

// Delete at the caret in front of "old" removes the o, and Shift+Return ends the edit, so "ld" is
// stored. The same keys sent to the list afterwards trigger both actions, which shows that the box
// held them back.
TEST_F(TreeListEditing, DeleteAndShiftEnterNeverReachTheWindowWhileEditing)
{
    QAction remove(&window);
    remove.setShortcut(QKeySequence(Qt::Key_Delete));
    QAction properties(&window);
    properties.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return));
    window.addAction(&remove);
    window.addAction(&properties);
    QSignalSpy removed(&remove, &QAction::triggered);
    QSignalSpy opened(&properties, &QAction::triggered);

    QWidget* box = EditCell(list->Root(1), 2);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(opened.count(), 0);
    ExpectStoredOnce(L"ld", list->Root(1), 2);

    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(removed.count(), 1) << "the shortcuts work outside the box";
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(TreeListEditing, StartingASecondEditEndsTheFirstOnItsOwnCell)
{
    QWidget* first = EditCell(list->Root(1), 2);
    ASSERT_NE(first, nullptr);
    QTest::keyClicks(first, "1");
    list->SelectTreeItem(list->Root(2));
    list->EditCurrentCell();
    // Checked before Settle: the first text is stored while the second editor opens, and on r1
    // although r2 has been selected by then.
    ExpectStoredOnce(L"1old", list->Root(1), 2);
    Settle();
    QWidget* second = Editor();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->hasFocus());
}

TEST_F(TreeListEditing, TheEditedRowIsFoundAgainWhenTheEditEnds)
{
    // Fatal: a fault in the rows' bookkeeping stops the test program.
    QAbstractItemModelTester sourceTester(&list->SourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester viewTester(list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QWidget* box = EditCell(list->Root(1), 2);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "s");
    // Sorting may move r1 to another row while its box is open; the text must follow the item, not
    // the row number.
    list->SortByColumn(0, false);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    ExpectStoredOnce(L"sold", list->Root(1), 2);

    Restart();
    box = EditCell(list->Root(1), 2);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "d");
    // With its item deleted the edit has no cell to store into, so Return must record nothing.
    ASSERT_TRUE(list->DeleteTreeItem(list->Root(1)));
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Stored().empty());
}

} // namespace
