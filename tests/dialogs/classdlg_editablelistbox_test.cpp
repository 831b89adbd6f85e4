/*
 * Exercises EditableListBox on its own, through its buttons and its in-place editor. A subclass
 * stands in for the chooser: it overrides onBrowse, counts the calls and puts a preset text into
 * the selected entry. The tests then compare the list's texts and selection after each step, so
 * they also depend on the selection following an entry as it moves.
 */
#include "dialogs/editablelistbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Counts the browse requests, as a chooser would answer them.
class BrowsingListBox final : public EditableListBox {
public:
    BrowsingListBox() : EditableListBox(QStringLiteral("Items:"))
    {
        EnableBrowseButton(true);
        resize(200, 200);
    }
    int browsed = 0;
    QString chosen;

protected:
    // SelectedIndex() is negative when nothing is selected, and then only the call is counted.
    // While an entry is being edited it is the selected one, so the chosen text lands in that
    // entry.
    void onBrowse() override
    {
        ++browsed;
        if (SelectedIndex() >= 0) SetText(SelectedIndex(), chosen);
    }
};

// Searches direct children only, so a button inside the in-place editor is not taken for one of
// the box's own. The result is used without a null check, so the name must exist.
QToolButton& ListButton(QWidget& box, const char* name)
{
    return *box.findChild<QToolButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

TEST(EditableListBox, ButtonsAddRemoveAndMoveEntries)
{
    BrowsingListBox box;
    box.show();
    box.SetTexts({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.Select(0);
    EXPECT_FALSE(ListButton(box, EditableListBox::kUpButtonName).isEnabled());
    QTest::mouseClick(&ListButton(box, EditableListBox::kDownButtonName), Qt::LeftButton);
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(box.SelectedIndex(), 1);
    // Entry 2 is "c". Moving it up gives b, c, a with the selection still on "c" at index 1, so
    // the delete that follows removes "c" and leaves b, a.
    box.Select(2);
    EXPECT_FALSE(ListButton(box, EditableListBox::kDownButtonName).isEnabled());
    QTest::mouseClick(&ListButton(box, EditableListBox::kUpButtonName), Qt::LeftButton);
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    QTest::mouseClick(&ListButton(box, EditableListBox::kDeleteButtonName), Qt::LeftButton);
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

// New opens the in-place editor on an empty entry: what is typed stays, an
// entry left empty goes again.
TEST(EditableListBox, NewEntryIsEditedInPlace)
{
    BrowsingListBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The passes share one list: the first leaves "Motor", the second adds an empty entry that
    // must vanish, so one entry remains.
    for (const QString& typed : {QStringLiteral("Motor"), QString()}) {
        QTest::mouseClick(&ListButton(box, EditableListBox::kNewButtonName), Qt::LeftButton);
        auto* editor = box.List().findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, typed);
        box.FinishEditing();
        QApplication::processEvents();
    }
    EXPECT_EQ(box.Texts(), QStringList{QStringLiteral("Motor")});
}

TEST(EditableListBox, EditorsBrowseButtonHandsOverTheEditedEntry)
{
    BrowsingListBox box;
    box.chosen = QStringLiteral("Chosen");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.SetTexts({QStringLiteral("a"), QStringLiteral("b")});
    box.EditAt(1);
    auto* browse = box.List().findChild<QToolButton*>(QString::fromLatin1(EditableListBox::kBrowseButtonName));
    ASSERT_NE(browse, nullptr);
    QTest::mouseClick(browse, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(box.browsed, 1);
    // The chosen text must outlast the closing of the editor, which was opened on "b" and must not
    // write that back.
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("a"), QStringLiteral("Chosen")}));
}

} // namespace
