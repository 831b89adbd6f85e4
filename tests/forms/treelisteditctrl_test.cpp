/*
 * Drives the in-place edit box directly, without going through the list's own start of an edit.
 * Open creates a box over a given cell rectangle, and the fixture's recorder adds an entry to ends
 * when the edit finishes: the new text, or nullopt when nothing is to be stored. The tests send
 * keys, clipboard commands and focus changes, then compare that entry. The box goes away through a
 * deferred deletion, so it is held in a QPointer and the event loop runs before it is expected to
 * be gone.
 */
#include "forms/treelisteditctrl.h"
#include "forms/inplaceeditorfixture.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class EditCtrl : public vxtest::InPlaceEditorTest {
protected:
    CTreeListEditCtrl* Open(const std::wstring& initialText, QRect cell = QRect(10, 20, 60, 18))
    {
        editor = new CTreeListEditCtrl(*list, *list, cell, initialText, Recorder());
        return editor;
    }
    // The edit has ended once and the box is gone.
    void ExpectEndedWith(const std::optional<std::wstring>& text)
    {
        QApplication::processEvents();
        // processEvents alone does not deliver DeferredDelete events here, so they are sent
        // explicitly; the QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0], text);
        EXPECT_TRUE(editor.isNull());
    }

    QPointer<CTreeListEditCtrl> editor;
};

TEST_F(EditCtrl, OpensOverTheCellWithTheCaretAtTheStart)
{
    Open(L"initial");
    EXPECT_EQ(editor->objectName(), QStringLiteral("inplaceEditor"));
    EXPECT_EQ(editor->parentWidget(), list);
    EXPECT_EQ(editor->geometry(), QRect(10, 20, 60, 18));
    EXPECT_EQ(editor->font(), list->font());
    EXPECT_EQ(editor->text(), QStringLiteral("initial"));
    EXPECT_EQ(editor->cursorPosition(), 0);
    EXPECT_FALSE(editor->hasSelectedText());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_TRUE(ends.empty());
}

struct KeyCase {
    const char* name;
    std::function<void(QWidget*)> keys;
    std::optional<std::wstring> stored;
};

TEST_F(EditCtrl, KeysDecideWhatTheEditReports)
{
    const auto type = [](const char* text) { return [text](QWidget* w) { QTest::keyClicks(w, text); }; };
    // Calls nest from the inside out: then(then(none, End), Backspace) presses End before
    // Backspace.
    const auto then = [](std::function<void(QWidget*)> first, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        return [first, key, mods](QWidget* w) {
            first(w);
            QTest::keyClick(w, key, mods);
        };
    };
    const auto none = [](QWidget*) {};
    // The caret starts in front of "old", so typed text lands before it. Ctrl+A must not select: x
    // after it gives "xold", not "x". Typing o and deleting it leaves "old" again, which counts as
    // unchanged because the text decides, not the fact that keys were pressed.
    const std::vector<KeyCase> cases{
        {"enter unchanged", then(none, Qt::Key_Return), std::nullopt},
        {"escape after typing", then(type("new"), Qt::Key_Escape), std::nullopt},
        {"enter after typing", then(type("new "), Qt::Key_Return), L"new old"},
        {"keypad enter", then(type("x"), Qt::Key_Enter), L"xold"},
        {"backspace edits", then(then(then(none, Qt::Key_End), Qt::Key_Backspace), Qt::Key_Return), L"ol"},
        {"ctrl+a typed nothing", then(then(then(none, Qt::Key_A, Qt::ControlModifier), Qt::Key_X), Qt::Key_Return),
         L"xold"},
        {"ctrl+z undoes typing", then(then(type("abc"), Qt::Key_Z, Qt::ControlModifier), Qt::Key_Return),
         std::nullopt},
        {"typed back to the initial text", then(then(type("o"), Qt::Key_Backspace), Qt::Key_Return), std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ends is shared by the cases, and ExpectEndedWith wants exactly one entry.
        ends.clear();
        Open(L"old");
        c.keys(editor);
        ExpectEndedWith(c.stored);
        EXPECT_TRUE(list->hasFocus());
    }
}

// Qt passes a key press that a widget ignores on to its parent, which is the list here, so the box
// has to accept even keys that do nothing in it.
TEST_F(EditCtrl, NoKeyGoesOnToTheList)
{
    vxtest::KeyPressCounter counter(*list);
    Open(L"old");
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_F2, Qt::Key_Insert}) {
        QTest::keyClick(editor, key);
    }
    EXPECT_EQ(counter.presses, 0);
    EXPECT_TRUE(ends.empty());
}

TEST_F(EditCtrl, ClipboardKeysActOnTheBox)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    Open(L"old");
    // Shift+End selects the whole text because the caret is at the start. The clipboard held other
    // text before, so reading "old" back proves the cut.
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("old"));
    EXPECT_EQ(editor->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));
    QTest::keyClick(editor, Qt::Key_Return);
    ExpectEndedWith(L"pasted");
}

TEST_F(EditCtrl, LosingTheFocusEndsTheEditOnce)
{
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    Open(L"old");
    QTest::keyClicks(editor, "abc");
    other.setFocus();
    // A further focus change after the edit has ended must not report it again.
    other.clearFocus();
    ExpectEndedWith(L"abcold");
}

TEST_F(EditCtrl, ASecondEditorEndsTheFirst)
{
    Open(L"first");
    CTreeListEditCtrl* first = editor;
    QTest::keyClicks(first, "1");
    Open(L"second");
    // No event loop turn comes in between, so the first text is reported while the second box
    // opens.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], L"1first");
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(EditCtrl, WidensWithTheTextUpToTheRightEdge)
{
    const QFontMetrics metrics(list->font());
    Open(L"", QRect(100, 20, 60, 18));
    QTest::keyClicks(editor, "ab");
    EXPECT_EQ(editor->width(), 60);  // the text still fits

    const QString text = QStringLiteral("a wider text than the cell");
    editor->clear();
    QTest::keyClicks(editor, text);
    const int wanted = metrics.horizontalAdvance(text) + 5;
    // Without room for the wanted width, the limit at the right edge would hide a wrong result.
    ASSERT_LT(wanted, list->width() - 100);
    EXPECT_EQ(editor->width(), wanted);

    QTest::keyClicks(editor, QString(80, QLatin1Char('W')));
    EXPECT_EQ(editor->geometry().right() + 1, list->width());
    EXPECT_EQ(editor->x(), 100);
}

struct ShortcutCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};

// Qt offers a shortcut key to the focus widget first; unless the box claims it, the window's
// action runs instead. The press on the list shows that the action works, and the count must then
// stay at 1.
TEST_F(EditCtrl, TheWindowShortcutsWaitWhileTheBoxHasTheFocus)
{
    const std::vector<ShortcutCase> cases{
        {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_D, Qt::ControlModifier},
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        ends.clear();
        QAction action(&window);
        action.setShortcut(QKeySequence(c.key | c.mods));
        window.addAction(&action);
        QSignalSpy triggered(&action, &QAction::triggered);

        list->setFocus();
        QTest::keyClick(list, c.key, c.mods);
        EXPECT_EQ(triggered.count(), 1) << "the shortcut works elsewhere";

        Open(L"old");
        QTest::keyClick(editor, c.key, c.mods);
        EXPECT_EQ(triggered.count(), 1);
        // Moving the focus ends an edit that is still open, before the next case opens its box.
        list->setFocus();
        QApplication::processEvents();
        window.removeAction(&action);
    }
}

} // namespace
