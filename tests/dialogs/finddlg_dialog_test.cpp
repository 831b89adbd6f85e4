/*
 * Opens a real CFindDlg over a small library, works it with simulated keys and clicks, and reads
 * the results back from the output pane, the error display, the log and the remembered state. The
 * dialog gets the fixture's `pane` and `remembered` at construction, so a test prepares them
 * before opening it and inspects the same objects afterwards. A search runs inside the click on
 * Find, so its outcome can be checked on the next line. Tests that loop over several dialogs share
 * one fixture and reset the remembered parts themselves. The snapshot test at the end stands apart
 * and builds its own surroundings.
 */
#include "finddlgtestsupport.h"

#include "search/manyclasseslibrary.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <functional>

namespace {

using finddlgtest::FindDlgTest;

// What one check box must show when nothing has been remembered yet; `id` finds the control and
// also labels a failure.
struct BoxStart {
    int id;
    const char* text;
    bool checked;
};

TEST_F(FindDlgTest, OpensWithTheStartValues)
{
    const std::unique_ptr<CFindDlg> dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find"));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    // The dialog opens at its minimum size, so a user can make it larger but not smaller.
    EXPECT_EQ(dialog->minimumSize(), dialog->size());
    QComboBox& combo = dlgtest::RequireControl<QComboBox>(*dialog, kFindDlgFindWhatId);
    EXPECT_TRUE(combo.currentText().isEmpty());
    EXPECT_EQ(combo.count(), 0);
    const BoxStart boxes[] = {
        {kFindDlgWholeWordId, "Match whole Word", false},
        {kFindDlgRegularExpressionId, "Use Regular Expressions", false},
        {kFindDlgNameId, "Name", true},
        {kFindDlgDisplayNameId, "Display Name", false},
        {kFindDlgDescriptionId, "Description", false},
        {kFindDlgCategoryId, "Category", false},
        {kFindDlgEnumerationOptionsId, "Enumeration Options", false},
        {kFindDlgClassesId, "Search for Classes", true},
        {kFindDlgClassViewsId, "Search for Class Views", true},
        {kFindDlgCompositeViewsId, "Search for Composite Views", true},
        {kFindDlgEnumerationsId, "Search for Enumerations", true},
    };
    for (const BoxStart& box : boxes) {
        QCheckBox& control = dlgtest::RequireControl<QCheckBox>(*dialog, box.id);
        EXPECT_EQ(control.text(), QString::fromLatin1(box.text)) << box.id;
        EXPECT_EQ(control.isChecked(), box.checked) << box.id;
    }
    EXPECT_EQ(dlgtest::RequireControl<QGroupBox>(*dialog, kFindDlgCompareGroupId).title(),
              QStringLiteral("Compare with:  "));
    EXPECT_EQ(dlgtest::RequireControl<QGroupBox>(*dialog, kFindDlgSearchForGroupId).title(),
              QStringLiteral("Search For: "));
    EXPECT_TRUE(dlgtest::RequireControl<QPushButton>(*dialog, kFindDlgFindId).isDefault());
    EXPECT_EQ(dlgtest::RequireControl<QPushButton>(*dialog, kFindDlgCancelId).text(), QStringLiteral("Cancel"));
}

// The history and flags have to be filled before Open(), because the dialog receives them when it
// is constructed. Add() appends and the first text counts as the newest, so "pump", added first,
// is the text shown while "valve" is just the second list item.
TEST_F(FindDlgTest, OpensWithWhatWasRemembered)
{
    remembered.history.Add(OwnedString(L"pump"));
    remembered.history.Add(OwnedString(L"valve"));
    remembered.flags[static_cast<std::size_t>(FindDlgFlag::WholeWord)] = true;
    remembered.flags[static_cast<std::size_t>(FindDlgFlag::Classes)] = false;
    const std::unique_ptr<CFindDlg> dialog = Open();
    QComboBox& combo = dlgtest::RequireControl<QComboBox>(*dialog, kFindDlgFindWhatId);
    EXPECT_EQ(combo.currentText(), QStringLiteral("pump"));
    EXPECT_EQ(combo.count(), 2);
    EXPECT_TRUE(dlgtest::RequireControl<QCheckBox>(*dialog, kFindDlgWholeWordId).isChecked());
    EXPECT_FALSE(dlgtest::RequireControl<QCheckBox>(*dialog, kFindDlgClassesId).isChecked());
}

// The whole path of a successful Find: typed text and boxes go in, the pane is refilled, the input
// is remembered and the dialog closes as accepted.
TEST_F(FindDlgTest, FindListsTheHitsRemembersTheInputAndCloses)
{
    const std::unique_ptr<CFindDlg> dialog = Open();
    Type(*dialog, QStringLiteral("pump"));
    Tick(*dialog, kFindDlgWholeWordId, true);
    Tick(*dialog, kFindDlgClassViewsId, false);
    dlgtest::ClickControl(*dialog, kFindDlgFindId);

    // One hit under its own spelling, then the summary entry. The typed "pump" finds "Pump", so
    // case does not matter even with whole word on.
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Pump", L"Search completed - 1 matches found"}));
    // The title carries the text as typed, not the spelling of the hit.
    EXPECT_EQ(pane.find.GetTitle(), L"pump in Library");
    // The order matters: the old hits are cleared before the new ones are filled in, and both
    // happen once per search.
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"ClearFind", "FillFind"}));
    EXPECT_TRUE(log.Contains(L"[1]     Matched Pump"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(History(), std::vector<std::wstring>{L"pump"});
    // Starting from the default flags and changing the two that were clicked lets the comparison
    // of the whole array also catch a flag that changed by mistake.
    FindDlgFlags expected = kFindDlgStartFlags;
    expected[static_cast<std::size_t>(FindDlgFlag::WholeWord)] = true;
    expected[static_cast<std::size_t>(FindDlgFlag::ClassViews)] = false;
    EXPECT_EQ(remembered.flags, expected);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(FindDlgTest, AnInvalidExpressionIsShownAndTheListKept)
{
    // The pane gets an old hit and title first; with an empty pane, a list that was kept could not
    // be told from one that was cleared.
    pane.find.AddFound(CLocationObject{2, L"Valve", L"Valve", 0}, L"Valve", L"", 1);
    pane.find.SetTitle(L"valve in Library");
    const std::unique_ptr<CFindDlg> dialog = Open();
    Type(*dialog, QStringLiteral("[a-z"));
    // The unclosed bracket is an error only when the text is read as an expression, so this box
    // has to be ticked.
    Tick(*dialog, kFindDlgRegularExpressionId, true);
    dlgtest::ClickControl(*dialog, kFindDlgFindId);

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"A closing bracket was expected"});
    EXPECT_EQ(Listed(), std::vector<std::wstring>{L"Valve"});
    EXPECT_EQ(pane.find.GetTitle(), L"valve in Library");
    // The expression is rejected before the pane is touched: not even ClearFind was called, which
    // is why the old hit and title survive.
    EXPECT_TRUE(pane.calls.empty());
    // The faulty text is remembered too, so the user can pick it again and correct it.
    EXPECT_EQ(History(), std::vector<std::wstring>{L"[a-z"});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dlgtest::RequireControl<QPushButton>(*dialog, kFindDlgFindId).isEnabled());
}

// One round of the history test: the texts remembered before, newest first, what the user types,
// and the texts expected afterwards in the same order.
struct HistoryCase {
    std::vector<std::wstring> before;
    const char* typed;
    std::vector<std::wstring> after;
};

// Both ends are included, so (1, 20) gives the twenty texts "text 1" to "text 20"; a `from` above
// `to` gives an empty list.
std::vector<std::wstring> NumberedTexts(int from, int to)
{
    std::vector<std::wstring> texts;
    for (int i = from; i <= to; ++i) texts.push_back(L"text " + std::to_wstring(i));
    return texts;
}

// The cases in turn: two spellings of one word collapse into the typed one; a known word moves to
// the front in its new spelling; a new text in a full list of 21 pushes out "text 21"; an empty
// text leaves the history alone.
TEST_F(FindDlgTest, TheHistoryKeepsTheNewestSpellingAndAtMostTwentyOneTexts)
{
    // The expected list after the overflow: "new" in front of "text 1" to "text 20" makes 21
    // again.
    std::vector<std::wstring> twentyAfterNew = NumberedTexts(1, 20);
    twentyAfterNew.insert(twentyAfterNew.begin(), L"new");
    const HistoryCase cases[] = {
        {{L"pump", L"PUMP"}, "Pump", {L"Pump"}},
        {{L"valve", L"pump"}, "PUMP", {L"PUMP", L"valve"}},
        {NumberedTexts(1, 21), "new", twentyAfterNew},
        {{L"pump"}, "", {L"pump"}},
    };
    for (const HistoryCase& c : cases) {
        // The rounds share one remembered state, so the history of the round before has to go
        // first. The flags are left as they are: once Classes has been unticked it stays so, and
        // Tick() then has nothing to click.
        remembered.history.RemoveAll();
        for (const std::wstring& text : c.before) remembered.history.Add(OwnedString(text.c_str()));
        const std::unique_ptr<CFindDlg> dialog = Open();
        Type(*dialog, QString::fromLatin1(c.typed));
        // The combo opens with the newest remembered text, here "pump", and typing no keys would
        // leave it standing. The empty case therefore clears the text directly.
        if (*c.typed == '\0') dlgtest::RequireControl<QComboBox>(*dialog, kFindDlgFindWhatId).setEditText({});
        Tick(*dialog, kFindDlgClassesId, false);
        // Enter in the find text runs Find, the default button.
        QTest::keyClick(dlgtest::RequireControl<QComboBox>(*dialog, kFindDlgFindWhatId).lineEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(History(), c.after) << c.typed;
    }
}

// Cancel with no search running keeps what the user typed and ticked,
// whichever way the dialog is cancelled.
TEST_F(FindDlgTest, EveryCancelRoadRemembersTheInputAndCloses)
{
    const std::function<void(CFindDlg&)> roads[] = {
        [](CFindDlg& dialog) { dlgtest::ClickControl(dialog, kFindDlgCancelId); },
        [](CFindDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](CFindDlg& dialog) { dialog.close(); },
    };
    for (const auto& road : roads) {
        // Without this reset, the text and the Category flag left by the previous road would
        // satisfy the checks even if this road remembered nothing.
        remembered = FindDlgState();
        const std::unique_ptr<CFindDlg> dialog = Open();
        Type(*dialog, QStringLiteral("valve"));
        Tick(*dialog, kFindDlgCategoryId, true);
        road(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(History(), std::vector<std::wstring>{L"valve"});
        EXPECT_TRUE(remembered.flags[static_cast<std::size_t>(FindDlgFlag::Category)]);
        EXPECT_TRUE(pane.calls.empty());
    }
}

// The pump callback runs in the middle of the search, inside the click on Find, and presses Escape
// there. What it sees is copied into locals and compared once the click has returned. With 1100
// classes the stop comes after 1001 of them, so 99 are left unvisited.
TEST_F(FindDlgTest, EscapeDuringASearchStopsItAndListsWhatItFound)
{
    vxtest::WriteBytes(folder.File("Many.vxcl"), vxtest::ManyClassesLibrary(1100));
    CVXClassStore many;
    ASSERT_EQ(many.LoadRootLibrary(folder.WideFile("Many.vxcl")).GetRootResult(), S_OK);
    // The callback is written before the dialog exists, so it reaches it through this pointer,
    // which must be set before Find is clicked.
    CFindDlg* running = nullptr;
    int pumped = 0;
    // These locals start at the opposite of what is expected, so a callback that never ran would
    // fail the checks.
    bool findEnabled = true;
    bool cancelEnabled = false;
    int waiting = 0;
    QWidget* modal = nullptr;
    CFindDlg dialog(many, pane, remembered, SearchPump([&] {
        ++pumped;
        waiting = prompt.waiting;
        // The automation server serves no request while a modal window is up.
        modal = QApplication::activeModalWidget();
        findEnabled = dlgtest::RequireControl<QPushButton>(*running, kFindDlgFindId).isEnabled();
        cancelEnabled = dlgtest::RequireControl<QPushButton>(*running, kFindDlgCancelId).isEnabled();
        EXPECT_TRUE(running->IsSearching());
        QTest::keyClick(running, Qt::Key_Escape);
        // Escape during a search only asks it to stop. The dialog must outlive the callback, since
        // the search is still running beneath it, and it closes once the search has ended.
        EXPECT_TRUE(running->isVisible());
    }));
    running = &dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dlgtest::ClickControl(dialog, kFindDlgFindId);

    EXPECT_EQ(pumped, 1);
    EXPECT_FALSE(findEnabled);
    EXPECT_TRUE(cancelEnabled);
    EXPECT_EQ(waiting, 1);
    // The dialog was opened with show(), yet it counts as the active modal window while it
    // searches.
    EXPECT_EQ(modal, &dialog);
    // The wait cursor was on once during the search and is off again after the cancel, so the
    // calls are balanced.
    EXPECT_EQ(prompt.waiting, 0);
    // 1001 hits plus the summary. Hits sit at indexes 0 to 1000 in library order, so index 1000
    // holds C1000 and index 1001 the summary.
    ASSERT_EQ(pane.find.GetCount(), 1002u);
    EXPECT_EQ(pane.find.GetAt(1000).name, L"C1000");
    EXPECT_EQ(pane.find.GetAt(1001).text, L"Search canceled - 1001 matches found");
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"ClearFind", "FillFind"}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsSearching());
    EXPECT_TRUE(dlgtest::RequireControl<QPushButton>(dialog, kFindDlgFindId).isEnabled());
}

TEST_F(FindDlgTest, WideningMovesTheButtonsAndWidensTheTextAndGroups)
{
    const std::unique_ptr<CFindDlg> dialog = Open();
    struct Place {
        int id;
        QRect before;
    };
    std::vector<Place> places;
    // The order of these ids fixes the meaning of places[0] to places[4] in the checks below.
    for (int id : {kFindDlgFindWhatId, kFindDlgCompareGroupId, kFindDlgFindId, kFindDlgNameId, kFindDlgClassesId}) {
        places.push_back({id, dlgtest::RequireControl<QWidget>(*dialog, id).geometry()});
    }
    // The two amounts differ so that a mix-up of width and height would show. The extra 40 in
    // height must not move or stretch any of the five controls.
    dialog->resize(dialog->width() + 100, dialog->height() + 40);
    // Lets pending resize and layout events run before the positions are read.
    QApplication::processEvents();
    const auto now = [&](int id) { return dlgtest::RequireControl<QWidget>(*dialog, id).geometry(); };
    // adjusted() moves just the right edge, so the control grows by 100 in place; translated(),
    // used for the Find button, shifts both edges and keeps its size.
    EXPECT_EQ(now(kFindDlgFindWhatId), places[0].before.adjusted(0, 0, 100, 0));
    EXPECT_EQ(now(kFindDlgCompareGroupId), places[1].before.adjusted(0, 0, 100, 0));
    EXPECT_EQ(now(kFindDlgFindId), places[2].before.translated(100, 0));
    EXPECT_EQ(now(kFindDlgNameId), places[3].before);
    EXPECT_EQ(now(kFindDlgClassesId), places[4].before);
}

// Writes a picture of the dialog for people to look at, and is skipped unless the environment
// variable names a folder. It does not use the fixture, so the library copy, store and pane are
// made here.
TEST(UiSnapshot, FindDialog)
{
    const char* snapshots = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (snapshots == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::ScopedTempFolder folder;
    std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/search/items", folder.Path(),
                          std::filesystem::copy_options::recursive);
    CVXClassStore store;
    ASSERT_EQ(store.LoadRootLibrary(folder.WideFile("Items.vxcl")).GetRootResult(), S_OK);
    vxtest::FakeOutputPane pane;
    FindDlgState remembered;
    // A remembered expression and its ticked box make the picture show more than an untouched
    // dialog.
    remembered.history.Add(OwnedString(L"p.mp"));
    remembered.flags[static_cast<std::size_t>(FindDlgFlag::RegularExpression)] = true;
    CFindDlg dialog(store, pane, remembered);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/find.png").arg(QString::fromLocal8Bit(snapshots))));
}

} // namespace
