/*
 * Works the find and replace dialog as a user would and checks the list, the buttons, the question
 * asked at the end and what reaches the library. Find fills the list, Replace and Replace All only
 * change the values shown there, and OK writes them after a Yes. A scripted prompt stands in for
 * the user's answers and records what was asked. The fixture holds the current dialog, so its
 * helpers need an Open() first, and opening again replaces the dialog while the remembered state
 * carries on.
 */
#include "search/replace_fixture.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogcontrols.h"
#include "dialogs/findreplacedlg/findreplacedlg.h"
#include "dialogs/findreplacedlg/findreplacedlgids.h"
#include "dialogs/findreplacedlg/foundlistctrl.h"
#include "shell/qstringwide.h"
#include "support/gridlinepixels.h"
#include "support/scoped_app_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using dlgtest::ClickControl;
using dlgtest::RequireControl;

// Answers the questions from a script (none left: No) and records them.
class FrDlgScriptedPrompt final : public IUserPrompt {
public:
    // Installs itself as the prompt for its lifetime; the destructor puts back the earlier one,
    // which is not owned here.
    FrDlgScriptedPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~FrDlgScriptedPrompt() { UserPromptRegistry::Install(previous_); }
    FrDlgScriptedPrompt(const FrDlgScriptedPrompt&) = delete;
    FrDlgScriptedPrompt& operator=(const FrDlgScriptedPrompt&) = delete;

    // Notices go into the same list as questions, so a test that compares the list also catches an
    // unexpected notice.
    void Notify(std::wstring_view text) override { questions.emplace_back(text); }
    // Records the question but takes no answer from the script; it returns the caller's default.
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override
    {
        questions.emplace_back(text);
        return defaultAnswer;
    }
    PromptAnswer Ask(const PromptMessage& message) override
    {
        questions.emplace_back(message.text);
        icons.push_back(message.icon);
        // An empty script answers No, so a test that forgets to supply answers cannot save by
        // accident.
        if (answers.empty()) return PromptAnswer::No;
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::wstring> questions;
    // Filled by Ask() alone, so it can be shorter than `questions`.
    std::vector<PromptIcon> icons;
    std::deque<PromptAnswer> answers;

private:
    IUserPrompt* previous_;
};

// Public, so that the snapshot can drive it outside a test of its own.
class FrDlgTest : public vxtest::ReplaceFixtureTest {
public:
    // The new dialog is built before the old one is destroyed. A failed ASSERT here leaves just
    // this function, not the calling test.
    void Open()
    {
        dialog = std::make_unique<CFindReplaceDlg>(store, state);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Picks the property, sets the find text and clicks Find; the whole word and expression boxes
    // stay as they are.
    void Find(ReplaceProperty property, const wchar_t* text)
    {
        // The radio ids follow the enum values counted from the Name radio, except for Route,
        // whose radio is five after it whatever its enum value.
        const int radio = kFrNameId + (property == ReplaceProperty::Route ? 5 : static_cast<int>(property));
        RequireControl<QRadioButton>(*dialog, radio).click();
        RequireControl<QComboBox>(*dialog, kFrFindTextId).setEditText(ToQString(text));
        ClickControl(*dialog, kFrFindId);
    }

    // Needs a Find that listed rows, because the button is disabled until then. `find` may differ
    // from the text that filled the list.
    void ReplaceAll(const wchar_t* find, const wchar_t* replacement)
    {
        RequireControl<QComboBox>(*dialog, kFrFindTextId).setEditText(ToQString(find));
        RequireControl<QComboBox>(*dialog, kFrReplaceTextId).setEditText(ToQString(replacement));
        ClickControl(*dialog, kFrReplaceAllId);
    }

    void ClickValueHeader()
    {
        QHeaderView* header = List().header();
        // The middle of the Value column's header, away from the section edges, where a click
        // would be taken as resizing. Mouse events have to go to the viewport, as the header is a
        // scroll area.
        const QPoint at(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The list belongs to the current dialog, so the reference must not be kept across another
    // Open().
    CFoundListCtrl& List() { return RequireControl<CFoundListCtrl>(*dialog, kFrFoundListId); }

    // Each row as "name|in|value", in the order shown.
    std::vector<std::wstring> Shown()
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < List().topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = List().topLevelItem(i);
            rows.push_back(ToWide(item->text(1) + u'|' + item->text(2) + u'|' + item->text(3)));
        }
        return rows;
    }

    bool Enabled(int id) { return dlgtest::ExpectControl(*dialog, id)->isEnabled(); }

    std::vector<bool> ModifiedFlags() const
    {
        std::vector<bool> flags;
        for (const auto& library : store.GetLibraries()) flags.push_back(library->IsModified());
        return flags;
    }

    // Owner and attribute must exist, since neither lookup is checked. The result is a raw
    // pointer, so callers wrap it in a std::wstring to compare the text and not the address.
    const wchar_t* Description(const wchar_t* owner, const wchar_t* attribute)
    {
        return store.FindClass(owner)->FindAttribute(attribute, true)->GetDescription();
    }

    FrDlgScriptedPrompt scripted;
    FindReplaceDlgState state;
    // Declared last and so destroyed first, while the state and prompt it may use still exist.
    std::unique_ptr<CFindReplaceDlg> dialog;
};

// On a screen whose font is far larger than the one the widths were made
// for, the found list still shows its column titles whole.
TEST_F(FrDlgTest, ColumnsGrowWithTheFont)
{
    // The font has to be in place before the dialog is built, or its column widths would be worked
    // out for the normal one.
    const vxtest::ScopedAppFont large(30);
    Open();
    const QHeaderView& header = *List().header();
    for (int column = 0; column < header.count(); ++column) {
        const QString title = List().headerItem()->text(column);
        EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(title)) << title.toStdString();
    }
}

// Each property radio shows its whole text and stays inside its group, also
// once the dialog is made wider.
TEST_F(FrDlgTest, PropertyRadiosFitInsideTheirGroup)
{
    Open();
    const auto check = [&] {
        const QRect group = RequireControl<QGroupBox>(*dialog, kFrPropertyGroupId).geometry();
        for (const int id : {kFrNameId, kFrDisplayNameId, kFrDescriptionId, kFrRouteId}) {
            const auto& radio = RequireControl<QRadioButton>(*dialog, id);
            // Comparing the two rectangles directly works as long as radios and group share one
            // parent and so one coordinate system.
            EXPECT_TRUE(group.contains(radio.geometry())) << radio.text().toStdString();
            // A radio narrower than its size hint would cut off its text.
            EXPECT_GE(radio.width(), radio.sizeHint().width()) << radio.text().toStdString();
        }
    };
    check();
    dialog->resize(dialog->width() + 150, dialog->height());
    // Gives the resize and the layout that follows it time to take effect.
    QTest::qWait(20);
    check();
}

// The combo texts start empty over their histories, the remembered flags and
// property are shown, and only Find, Cancel and the criteria can be used.
TEST_F(FrDlgTest, OpensWithTheRememberedStateAndEmptyTexts)
{
    // AddRecent puts the latest text in front, so after "flow" and "pump" the first item is
    // "pump".
    AddRecent(state.findHistory, L"flow");
    AddRecent(state.findHistory, L"pump");
    AddRecent(state.replaceHistory, L"valve");
    state.property = ReplaceProperty::Description;
    state.wholeWord = true;
    Open();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find and Replace Attribute Property"));
    const auto& findText = RequireControl<QComboBox>(*dialog, kFrFindTextId);
    EXPECT_EQ(findText.currentText(), QString());
    ASSERT_EQ(findText.count(), 2);
    EXPECT_EQ(findText.itemText(0), QStringLiteral("pump"));
    const auto& replaceText = RequireControl<QComboBox>(*dialog, kFrReplaceTextId);
    EXPECT_EQ(replaceText.currentText(), QString());
    EXPECT_EQ(replaceText.count(), 1);
    EXPECT_TRUE(RequireControl<QCheckBox>(*dialog, kFrWholeWordId).isChecked());
    EXPECT_FALSE(RequireControl<QCheckBox>(*dialog, kFrRegularExpressionsId).isChecked());
    EXPECT_TRUE(RequireControl<QRadioButton>(*dialog, kFrDescriptionId).isChecked());
    for (int id : {kFrReplaceTextId, kFrReplaceId, kFrReplaceAllId, kFrRemoveId, kFrOkId}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    for (int id : {kFrFindTextId, kFrFindId, kFrCancelId, kFrRouteId}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(List().columnCount(), 4);
    EXPECT_EQ(List().headerItem()->text(3), QStringLiteral("Value"));
}

// Find fills the list and opens Replace All; a selection opens Replace and
// Remove; Replace All shows the new values and opens OK; Yes to "Save
// changes?" writes them, a refused row logged, and the flags are kept.
TEST_F(FrDlgTest, FindReplaceAllAndYesWriteTheNewValues)
{
    // One Yes, for the single question that OK asks.
    scripted.answers = {PromptAnswer::Yes};
    Open();
    Find(ReplaceProperty::Description, L"shaft");
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Seal|Pump|Shaft seal", L"Speed|Motor|Shaft speed",
                                                  L"Seal|Pump|Shaft seal"}));
    for (int id : {kFrReplaceTextId, kFrReplaceAllId, kFrFindId}) EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {kFrReplaceId, kFrRemoveId, kFrOkId}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(RequireControl<QComboBox>(*dialog, kFrFindTextId).itemText(0), QStringLiteral("shaft"));

    // Selecting and then clearing the selection shows that Replace follows it in both directions.
    List().topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(Enabled(kFrReplaceId));
    EXPECT_TRUE(Enabled(kFrRemoveId));
    List().clearSelection();
    EXPECT_FALSE(Enabled(kFrReplaceId));

    // The search ignores case, so "SHAFT" turns "Shaft speed" into "Rotor speed". So far just the
    // list shows the new values.
    ReplaceAll(L"SHAFT", L"Rotor");
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Seal|Pump|Rotor seal", L"Speed|Motor|Rotor speed",
                                                  L"Seal|Pump|Rotor seal"}));
    EXPECT_TRUE(Enabled(kFrOkId));
    // Drops the lines logged so far, so that the count below covers the writing alone.
    log.Clear();
    ClickControl(*dialog, kFrOkId);

    EXPECT_EQ(scripted.questions, std::vector<std::wstring>{L"Save changes?"});
    EXPECT_EQ(scripted.icons, std::vector<PromptIcon>{PromptIcon::Question});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(std::wstring(Description(L"Motor", L"Speed")), L"Rotor speed");
    // The list showed "Rotor seal", but the write was refused: the attribute keeps its old text,
    // and its two rows log one line each.
    EXPECT_EQ(std::wstring(Description(L"Pump", L"Seal")), L"Shaft seal");
    EXPECT_EQ(log.Lines().size(), 2u) << "one refusal per Seal row";
    EXPECT_EQ(state.property, ReplaceProperty::Description);
    EXPECT_EQ(state.replaceHistory[0].view(), L"Rotor");
}

// No, Cancel, Escape and Remove write nothing: no library is changed and the
// files stay as they were.
TEST_F(FrDlgTest, NoCancelEscapeAndRemoveLeaveTheFilesAsTheyWere)
{
    const std::vector<std::string> files = {"Works.vxcl", "Parts.vxci"};
    std::vector<std::string> before;
    for (const std::string& file : files) before.push_back(FileBytes(file));
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"no", [&] { ClickControl(*dialog, kFrOkId); }},
        {"cancel", [&] { ClickControl(*dialog, kFrCancelId); }},
        {"escape", [&] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }},
        {"remove",
         [&] {
             List().selectAll();
             ClickControl(*dialog, kFrRemoveId);
             EXPECT_TRUE(Shown().empty());
             EXPECT_FALSE(Enabled(kFrOkId));
             // With no rows left OK is disabled and the click has no effect, so Cancel is needed
             // to close the dialog.
             ClickControl(*dialog, kFrOkId);
             ClickControl(*dialog, kFrCancelId);
         }},
    };
    for (const auto& [name, end] : endings) {
        Open();
        Find(ReplaceProperty::Name, L"s");
        ReplaceAll(L"s", L"z");
        // Proves that new values are pending; without them the checks after the ending would pass
        // for no reason.
        ASSERT_TRUE(Enabled(kFrOkId)) << name;
        end();
        EXPECT_FALSE(dialog->isVisible()) << name;
        EXPECT_EQ(ModifiedFlags(), std::vector<bool>(store.GetLibraries().size(), false)) << name;
    }
    // Saving first lets a change still held in memory reach the files, where the byte comparison
    // would reveal it.
    SaveModified();
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(FileBytes(files[i]), before[i]) << files[i];
}

// Replace works on the selected rows only, from their current values, and
// the last processed row becomes current.
TEST_F(FrDlgTest, ReplaceChangesTheSelectedRowsOnly)
{
    Open();
    Find(ReplaceProperty::Description, L"shaft");
    List().topLevelItem(1)->setSelected(true);
    // The find text is still "shaft" from the search above, so only the replacement has to be set.
    RequireControl<QComboBox>(*dialog, kFrReplaceTextId).setEditText(QStringLiteral("Drive"));
    ClickControl(*dialog, kFrReplaceId);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Seal|Pump|Shaft seal", L"Speed|Motor|Drive speed",
                                                  L"Seal|Pump|Shaft seal"}));
    // The current row is the one processed last, here the single selected row.
    EXPECT_EQ(List().currentItem(), List().topLevelItem(1));
    EXPECT_TRUE(Enabled(kFrOkId));
}

// An invalid expression is shown and the list keeps its rows.
TEST_F(FrDlgTest, AnInvalidExpressionIsShownAndTheListKept)
{
    Open();
    Find(ReplaceProperty::Route, L"flow");
    // The rows come from a plain search in another property, so a list refilled by the failed
    // search would differ from them.
    const std::vector<std::wstring> rows = Shown();
    RequireControl<QCheckBox>(*dialog, kFrRegularExpressionsId).click();
    Find(ReplaceProperty::Name, L"[a-z");
    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"A closing bracket was expected"});
    EXPECT_EQ(Shown(), rows);
    // The dialog stays open after the error, so the user can correct the text.
    EXPECT_TRUE(dialog->isVisible());
}

// The found list closes its cells with grid lines, and its Type column shows
// every kind found whole, the longest too.
TEST_F(FrDlgTest, TheFoundListDrawsGridLinesAndEveryKindWhole)
{
    Open();
    Find(ReplaceProperty::Name, L"");
    CFoundListCtrl& list = List();
    QSet<QString> kinds;
    for (int i = 0; i < list.topLevelItemCount(); ++i) kinds.insert(list.topLevelItem(i)->text(0));
    // The width check means something only if the longest kind is in the list, so its presence is
    // required first.
    ASSERT_TRUE(kinds.contains(QStringLiteral("Composite View Attribute")));
    EXPECT_TRUE(vxtest::DrawsGridLines(list));
    // QTreeView makes sizeHintForColumn() protected, while it is public in QAbstractItemView; the
    // base reference makes the call possible.
    const QAbstractItemView& view = list;
    EXPECT_GE(list.columnWidth(0), view.sizeHintForColumn(0));
    for (const QString& kind : kinds) {
        // The text alone is not enough: the cell also holds a small icon, whose width is added.
        EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(kind) + list.style()->pixelMetric(QStyle::PM_SmallIconSize))
            << kind.toStdString();
    }
}

// The Value column sorts by the current value, not by the new one it shows.
TEST_F(FrDlgTest, TheValueColumnSortsByTheCurrentValue)
{
    Open();
    Find(ReplaceProperty::Description, L"shaft");
    ReplaceAll(L"seal", L"zz");
    ClickValueHeader();
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Seal|Pump|Shaft zz", L"Seal|Pump|Shaft zz",
                                                  L"Speed|Motor|Shaft speed"}));
    ClickValueHeader();
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Speed|Motor|Shaft speed", L"Seal|Pump|Shaft zz",
                                                  L"Seal|Pump|Shaft zz"}));
}

TEST(UiSnapshot, FindAndReplaceDialog)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    // The googletest base class leaves TestBody() abstract, so an empty one is needed to create
    // the fixture by hand. The framework runs no SetUp() or TearDown() for such an object; what it
    // needs must come from its constructors.
    struct FrDlgSnapshot : FrDlgTest {
        void TestBody() override {}
    } fixture;
    fixture.Open();
    fixture.Find(ReplaceProperty::Description, L"");
    fixture.ReplaceAll(L"pump", L"valve");
    // A selected row makes the picture show the highlight and the buttons that depend on a
    // selection.
    fixture.List().topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(fixture.dialog->grab().save(QStringLiteral("%1/findreplace.png").arg(QString::fromLocal8Bit(folder))));
}

} // namespace
