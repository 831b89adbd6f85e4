/*
 * Exercises the editable results view inside a real MDI window, with print dialogs that are faked
 * and write to a PDF. A test opens a view through ItemViewWindows, gives it text, and then sends
 * commands through the router as a menu would. The router finds the active view, asks it whether
 * the command is enabled and passes the execution on. Printing depends on the view holding text,
 * and cutting or copying on a selection, so the tests change those and ask again.
 */
#include "app/frame/childframe.h"
#include "shell/commandrouter.h"
#include "app/frame/itemviewwindows.h"
#include "app/output/resultsfinddialog.h"
#include "app/output/resultsview.h"
#include "dialogs/multilinewrap.h"
#include "support/scoped_temp_folder.h"
#include "shell/documenttestsupport.h"
#include "fakeprintdialogs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPageLayout>
#include <QTest>
#include <QTextCursor>
#include <QTextOption>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The commands that share one rule: they are enabled while the view holds text.
constexpr Cmd kPrintCommands[] = {Cmd::Print, Cmd::PrintPreview, Cmd::PrintSetup};

// A window with the MDI area, its router and the frames over it, printing
// into a PDF file of the test.
class ResultsViewTest : public ::testing::Test {
protected:
    ResultsViewTest()
    {
        window.setCentralWidget(area);
        window.resize(800, 600);
        // Frames inside the area count as visible only while this outer window is shown.
        window.show();
    }

    CResultsView& Open(const wchar_t* title = L"Find Results")
    {
        // The cast to a reference throws if the opened view is of another type, so a test does not
        // go on with the wrong view.
        return dynamic_cast<CResultsView&>(*windows.OpenResultsView(title));
    }

    CommandState StateOf(const CResultsView& view, Cmd id) const
    {
        // Asks the view itself, without the router, so the answer does not depend on which view is
        // active.
        CommandState state;
        view.Update(id, state);
        return state;
    }

    // The order of these members matters, since they are initialised from top to bottom: the
    // folder yields the PDF path, the fake printing takes that path, the area needs its window,
    // and windows needs the area, the router and the printing.
    vxtest::ScopedTempFolder folder;
    QString pdf = QString::fromStdString(folder.File("results.pdf"));
    vxtest::FakePrintDialogs printing{pdf};
    QMainWindow window;
    QMdiArea* area = new QMdiArea(&window);
    CommandRouter router;
    ItemViewWindows windows{*area, router, printing};
};

// A text with a run too long to be a word breaks anywhere, so that showing
// it takes time by its length; a text of words wraps between them.
TEST_F(ResultsViewTest, LongRunsWrapAnywhere)
{
    CResultsView& view = Open();
    // One character over the limit is enough to switch the mode. The second text switches it back,
    // so the mode must be chosen anew for each text that is set.
    view.SetResultsText(L"Working library value: " + std::wstring(kWordWrapRunLimit + 1, L'w'));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAnywhere);
    view.SetResultsText(L"Working library value: Centrifugal");
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(ResultsViewTest, PrintCommandsNeedText)
{
    QAction print(QStringLiteral("Print"));
    router.AddAction(Cmd::Print, &print);
    CResultsView& view = Open();
    // A new QAction starts enabled, so finding it disabled shows that this pass reached it.
    router.UpdateActions();
    EXPECT_FALSE(print.isEnabled());
    for (const Cmd id : kPrintCommands) {
        EXPECT_FALSE(router.StateOf(id).enabled) << static_cast<int>(id);
        // A disabled command still has the view as its target: the view claims the command and
        // answers that it cannot run now.
        EXPECT_EQ(router.TargetFor(id), &view);
    }
    EXPECT_FALSE(router.Execute(Cmd::Print));
    // Goes past the router's own check, so the view must refuse an empty print by itself. The
    // dialog count staying at 0 shows that it does.
    view.Execute(Cmd::Print);
    EXPECT_EQ(printing.printDialogs, 0);

    // From here the test makes no UpdateActions call. It lets the event loop run for up to two
    // seconds and goes on as soon as the action is enabled.
    view.SetResultsText(L"Class Pump\n     Error: The superclass 'X' does not exist\n");
    // The view's change asks the router for an update pass of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return print.isEnabled(); }, 2000));
    for (const Cmd id : kPrintCommands) EXPECT_TRUE(router.StateOf(id).enabled) << static_cast<int>(id);
    ASSERT_TRUE(router.Execute(Cmd::PrintSetup));
    EXPECT_EQ(printing.pageSetups, 1);

    // The user empties the view: nothing to print again.
    view.selectAll();
    view.cut();
    EXPECT_FALSE(router.StateOf(Cmd::Print).enabled);
}

TEST_F(ResultsViewTest, PrintsTheTextWithHalfInchMargins)
{
    CResultsView& view = Open();
    view.SetResultsText(L"Class - Pump\n          addr1\nClass - Valve addr2\n");
    ASSERT_TRUE(router.Execute(Cmd::Print));
    EXPECT_EQ(printing.printDialogs, 1);
    // Half an inch is 25.4 / 2 = 12.7 mm. The tolerance of 0.01 leaves room for conversion between
    // page units.
    const QMarginsF margins = printing.printer.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(margins.left(), 12.7, 0.01);
    EXPECT_NEAR(margins.top(), 12.7, 0.01);
    EXPECT_NEAR(margins.right(), 12.7, 0.01);
    EXPECT_NEAR(margins.bottom(), 12.7, 0.01);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these four characters. The size check below then makes sure that more
    // than a bare header was written.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_GT(file.size(), 500);
}

TEST_F(ResultsViewTest, ACancelledPrintDialogPrintsNothing)
{
    CResultsView& view = Open();
    view.SetResultsText(L"text");
    // The dialog is still shown and counted, but answers no. Execute returns true even so, because
    // its result tells that the command ran, not that something was printed. No file may be left
    // behind.
    printing.answerPrint = false;
    ASSERT_TRUE(router.Execute(Cmd::Print));
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ResultsViewTest, PreviewPaintsTheText)
{
    CResultsView& view = Open();
    view.SetResultsText(L"text");
    ASSERT_TRUE(router.Execute(Cmd::PrintPreview));
    ASSERT_EQ(printing.previews, 1);
    // The fake preview keeps the paint callback instead of showing pages. The test then calls it
    // as a preview would, with the printer that writes to the PDF.
    ASSERT_TRUE(printing.previewPaint);
    printing.previewPaint(printing.printer);
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(ResultsViewTest, ClosingAViewWithTextAsksNothing)
{
    // Collects the questions asked from here on; the list must still be empty after the close.
    doctest::ScriptedPrompt prompt;
    CResultsView& view = Open();
    view.SetResultsText(L"results nobody saved");
    // Typing marks the text as edited by the user, the case in which an editor would normally ask
    // about saving.
    QTest::keyClicks(&view, "more");
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_TRUE(area->subWindowList().front()->close());
    // The closed frame is deleted by a posted event, and no event loop is running here to deliver
    // it. Without this call the frame could still be in the list. The view goes with it, so the
    // reference must not be used afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(prompt.asked.empty());
    // The router no longer routes to the closed view.
    EXPECT_EQ(router.GetTarget(CommandRouter::Level::ActiveView), nullptr);
}

TEST_F(ResultsViewTest, EachOpenMakesANewViewTitledByItsOwner)
{
    CResultsView& first = Open();
    CResultsView& second = Open();
    EXPECT_NE(&first, &second);
    ASSERT_EQ(area->subWindowList().size(), 2);
    // The area lists its windows in order of creation by default, so the last one belongs to the
    // second view.
    auto* frame = dynamic_cast<CChildFrame*>(area->subWindowList().back());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetCaption(), L"Find Results");
    EXPECT_EQ(windows.GetResultsView(frame), &second);
    // The view passes the title on to the frame around it, so the owner can rename the window
    // without knowing the frame.
    second.SetFrameTitle(L"Report Results for X");
    EXPECT_EQ(frame->GetCaption(), L"Report Results for X");
    EXPECT_EQ(area->activeSubWindow(), frame);
    EXPECT_EQ(router.GetTarget(CommandRouter::Level::ActiveView), &second);
}

TEST_F(ResultsViewTest, ShowsItsTextInTahomaOfEightAndAHalfPoints)
{
    const CResultsView& view = Open();
    // QFont reports the family that was asked for, not the one found on the machine, so this holds
    // even where Tahoma is not installed.
    EXPECT_EQ(view.font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(view.font().pointSizeF(), 8.5);
    EXPECT_FALSE(view.isReadOnly());
}

TEST_F(ResultsViewTest, ItsContextMenuHoldsItsOwnCommands)
{
    CResultsView& view = Open();
    // A menu shows the command states at the moment it is created, so the test makes another one
    // after typing. The caller owns the menu.
    const std::unique_ptr<QMenu> empty = view.CreateContextMenu();
    std::vector<QString> texts;
    std::vector<bool> enabled;
    for (QAction* action : empty->actions()) {
        // Separators are left out of both lists, so texts and states keep matching positions.
        if (action->isSeparator()) continue;
        texts.push_back(action->text());
        enabled.push_back(action->isEnabled());
    }
    const std::vector<QString> expected{"&Undo\tCtrl+Z", "&Redo", "Cu&t\tCtrl+X",
                                        "&Copy\tCtrl+C", "&Paste\tCtrl+V", "&Find...",
                                        "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup..."};
    EXPECT_EQ(texts, expected);
    // Paste depends on the clipboard, which the test does not control, so its entry is compared
    // with itself and cannot fail. Of the others, only Find is enabled in an empty view.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, enabled[4], true, false, false, false}));

    // Typed text can be undone and then printed; the menu runs the view's own commands.
    view.setFocus();
    QTest::keyClicks(&view, "abc");
    const std::unique_ptr<QMenu> typed = view.CreateContextMenu();
    QAction* undo = typed->actions().front();
    ASSERT_TRUE(undo->isEnabled());
    EXPECT_TRUE(StateOf(view, Cmd::Print).enabled);
    undo->trigger();
    // Asks only that undo took something back, since how many typed keys make up one undo step is
    // left to the text widget.
    EXPECT_NE(view.toPlainText(), QStringLiteral("abc"));
    EXPECT_TRUE(StateOf(view, Cmd::Redo).enabled);
}

TEST_F(ResultsViewTest, CopyNeedsASelection)
{
    CResultsView& view = Open();
    view.SetResultsText(L"Class Pump");
    // Setting a text selects nothing, so Copy stays disabled although there is text to copy.
    EXPECT_FALSE(StateOf(view, Cmd::Copy).enabled);
    view.selectAll();
    EXPECT_TRUE(StateOf(view, Cmd::Copy).enabled);
    EXPECT_TRUE(StateOf(view, Cmd::Cut).enabled);
}

TEST(ResultsFindFlags, EachOptionSetsItsFlag)
{
    struct Case {
        ResultsFindOptions options;
        QTextDocument::FindFlags flags;
    };
    // The options are given in the order match case, whole words, backward. The single rows would
    // reveal two flags mixed up, and the last row a flag that replaces another instead of being
    // combined with it.
    const Case cases[] = {
        {{}, {}},
        {{true, false, false}, QTextDocument::FindCaseSensitively},
        {{false, true, false}, QTextDocument::FindWholeWords},
        {{false, false, true}, QTextDocument::FindBackward},
        {{true, true, true},
         QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords | QTextDocument::FindBackward},
    };
    for (const Case& c : cases) EXPECT_EQ(ToFindFlags(c.options), c.flags);
}

TEST_F(ResultsViewTest, FindSearchesTheViewsText)
{
    CResultsView& view = Open();
    // The first line has 13 characters and a line break, and "Valve " has 6 more, so the last
    // "pump" starts at 14 + 6 = 20. "Pumps" starts at 8.
    view.SetResultsText(L"Pump in Pumps\nValve pump\n");
    ASSERT_EQ(router.TargetFor(Cmd::Find), &view);
    ASSERT_TRUE(router.Execute(Cmd::Find));
    CResultsFindDialog* find = view.GetFindDialog();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());

    find->SetFindText(QStringLiteral("pump"));
    find->SetOptions({false, true, false});
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(view.textCursor().selectionStart(), 0);
    // "Pumps" is not the whole word; the next whole "pump" is the last line's.
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(view.textCursor().selectionStart(), 20);
    // The search stops at the end of the text and does not wrap round to the match at 0.
    EXPECT_FALSE(find->FindNext());
    EXPECT_EQ(find->findChild<QLabel*>(QStringLiteral("notFound"))->text(), QStringLiteral("Cannot find \"pump\""));

    // Now case counts, whole words do not, and the search runs backward, so the cursor must first
    // go to the end. The match at 20 is the only one: "Pump" at 0 and "Pumps" at 8 have a capital
    // P.
    find->SetOptions({true, false, true});
    view.moveCursor(QTextCursor::End);
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(view.textCursor().selectionStart(), 20);
    EXPECT_FALSE(find->FindNext());

    // Find again shows the same dialog.
    ASSERT_TRUE(router.Execute(Cmd::Find));
    EXPECT_EQ(view.GetFindDialog(), find);
}

} // namespace
