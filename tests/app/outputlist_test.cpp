/*
 * Fills a real COutputList inside a shown window until it scrolls, then appends more and checks
 * what the reader sees. A bare caret at the end makes the view follow the new text, while a
 * selection and the scroll position stay as the user left them. The remaining tests cover the
 * text's format, the context menu and which widget gets the Ctrl keys.
 */
#include "app/output/outputlist.h"

#include "shell/ownercontextmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <string>

namespace {

// The log in a window, small enough that a few lines scroll it.
class OutputLog : public ::testing::Test {
protected:
    OutputLog() : log(new COutputList)
    {
        // The window takes ownership of the log here, so the fixture's raw pointer is not deleted
        // by hand.
        window.setCentralWidget(log);
        window.resize(400, 120);
        window.show();
        for (int i = 0; i < 30; ++i) log->AppendOutput(L"line " + std::to_wstring(i) + L"\n", nullptr);
        // Lets the pending layout run, so that the scroll bar's range covers the 30 lines before a
        // test reads it.
        QCoreApplication::processEvents();
    }

    QScrollBar& Scroll() { return *log->verticalScrollBar(); }

    QMainWindow window;
    COutputList* log;
};

TEST_F(OutputLog, ReadOnlyAndNotUndoable)
{
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_FALSE(log->isUndoRedoEnabled());
    EXPECT_FALSE(log->document()->isUndoAvailable());
}

TEST_F(OutputLog, WithTheCaretAtTheEndTheLogFollows)
{
    ASSERT_GT(Scroll().maximum(), 0);
    log->AppendOutput(L"a\nb\nc\n", nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Scroll().value(), Scroll().maximum());
    // characterCount() includes the closing paragraph separator, so the last place a caret can
    // stand is one less.
    EXPECT_EQ(log->textCursor().position(), log->document()->characterCount() - 1);
    EXPECT_TRUE(log->toPlainText().endsWith(QStringLiteral("line 29\na\nb\nc\n")));
}

TEST_F(OutputLog, AUsersSelectionAndScrollStay)
{
    QTextCursor selection(log->document());
    selection.setPosition(10);
    selection.setPosition(20, QTextCursor::KeepAnchor);
    log->setTextCursor(selection);
    // Set after the selection, since setTextCursor() may itself scroll to show the caret. One step
    // from the minimum is at neither end of the range, so a jump to either end would be noticed.
    Scroll().setValue(Scroll().minimum() + 1);
    const int scrolled = Scroll().value();

    log->AppendOutput(L"a\nb\nc\n", nullptr);
    QCoreApplication::processEvents();

    EXPECT_EQ(log->textCursor().anchor(), 10);
    EXPECT_EQ(log->textCursor().position(), 20);
    EXPECT_EQ(Scroll().value(), scrolled);
}

TEST_F(OutputLog, ASelectionEndingAtTheEndIsKeptAsItWas)
{
    QTextCursor selection(log->document());
    selection.setPosition(5);
    selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // The selection ends just where the new text goes in, and Qt moves a cursor standing there
    // along with an insertion. The noted end shows that the selection did not grow over "more".
    const int end = selection.position();
    log->setTextCursor(selection);

    log->AppendOutput(L"more\n", nullptr);

    EXPECT_EQ(log->textCursor().anchor(), 5);
    EXPECT_EQ(log->textCursor().position(), end);
}

TEST_F(OutputLog, TextIsBlackUnlessAFormatSaysOtherwiseAndNeverBold)
{
    log->clear();
    QTextCharFormat bold;
    bold.setForeground(QColor(255, 0, 0));
    bold.setFontWeight(QFont::Bold);
    log->AppendOutput(L"plain", nullptr);
    log->AppendOutput(L"red", &bold);
    QTextCursor cursor(log->document());
    // charFormat() describes the character before the position. The text is now "plainred", so 1
    // asks about the "p" and 7 about the "e" of "red".
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::black));
    cursor.setPosition(7);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(OutputLog, MenuCopiesTheSelectionAndClears)
{
    const std::unique_ptr<QMenu> menu = log->CreateContextMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copy"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Clear Output"));

    QTextCursor selection(log->document());
    selection.setPosition(0);
    selection.setPosition(6, QTextCursor::KeepAnchor);
    log->setTextCursor(selection);
    OwnerMenuAction(*menu, Cmd::Copy)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("line 0"));

    OwnerMenuAction(*menu, Cmd::ClearOutput)->trigger();
    EXPECT_TRUE(log->toPlainText().isEmpty());
}

TEST_F(OutputLog, CtrlKeysGoToTheLogNotTheWindow)
{
    int saves = 0;
    auto* save = new QAction(&window);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setShortcutContext(Qt::WindowShortcut);
    window.addAction(save);
    QObject::connect(save, &QAction::triggered, [&saves] { ++saves; });

    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    // Cleared first, so that an accepted event afterwards can only be the log's doing. Accepting a
    // ShortcutOverride tells Qt to deliver the key to the widget instead of matching it against
    // shortcuts.
    override.ignore();
    QCoreApplication::sendEvent(log, &override);
    EXPECT_TRUE(override.isAccepted());

    window.activateWindow();
    // Shortcuts need an active window, which some platforms do not grant a test. The check above
    // stands without it.
    if (QTest::qWaitForWindowActive(&window)) {
        log->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(log, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(saves, 0);
    }
}

} // namespace
