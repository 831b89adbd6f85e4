/*
 * Runs the Find Attribute command in a whole editor session, from the chosen starting point
 * through the real dialog to the output pane's list. A helper triggers the command and hands the
 * modal dialog to a callback, which checks it and presses OK while it is open. The results are
 * read once the command has returned. The dialog's memory is shared by the whole program, so the
 * fixture resets it before and after each test.
 */
#include "itemdialogsession.h"

#include "app/frame/mainframerules.h"
#include "app/output/outputbar.h"
#include "dialogs/findattributedlg/findattributedlg.h"
#include "dialogs/findattributedlg/findattributedlgids.h"
#include "globalinclude/findinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The editor with the window's own dialogs on the forms' library set, and the
// program's Find Attribute memory at its start values.
class FattrSessionTest : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        // Reset before the session opens, so that a pattern left by an earlier test cannot show up
        // in the first dialog.
        ProgramFindAttributeMemory() = FindAttributeMemory{};
        vxtest::OpenFormsSession(*editor, set);
    }
    ~FattrSessionTest() override
    {
        // The session is shut down and destroyed here, while the prompt, the error capture and the
        // folder it works on still exist. The memory is reset last, after anything the editor may
        // have done to it.
        editor->ShutDown();
        editor.reset();
        ProgramFindAttributeMemory() = FindAttributeMemory{};
    }

    // Runs the command with the dialog it opens handed to drive; false when
    // none showed.
    bool WithDialog(Cmd id, const std::function<void(CFindAttributeDlg&)>& drive)
    {
        return vxtest::DriveModalDialog<CFindAttributeDlg>(drive, [&] { vxtest::TriggerCommand(*editor, id); });
    }

    // Types the pattern and presses Find, as a user does.
    static void Find(CFindAttributeDlg& dialog, const QString& pattern)
    {
        // Controls are found by object name, "ctl" followed by the control's id. The text goes
        // straight into the edit field, without key presses.
        dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(kFindAttributeFindWhatId))->setEditText(pattern);
        vxtest::PressOk(dialog);
    }

    CFindInfo& FindList() { return editor->GetOutputBar().GetFindInfo(); }
    std::vector<std::wstring> Names()
    {
        // Names come in list order and include the closing summary, so one match gives two names.
        std::vector<std::wstring> names;
        for (const CFindEntry& entry : FindList().GetEntries()) names.push_back(entry.name);
        return names;
    }
    QString Status() { return editor->GetMainFrame().GetStatusLabel(*StatusLabelIndex(0))->text(); }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false, nullptr);
};

TEST_F(FattrSessionTest, TheWorkspaceCommandSearchesFromTheSelectedClassOrLibrary)
{
    vxtest::SelectTreeNode(*editor, QStringLiteral("Pump"));
    // The checks in the callback run while the dialog is open. The outer check fails if no dialog
    // showed, in which case the inner ones would not have run at all.
    EXPECT_TRUE(WithDialog(Cmd::FindAttribute, [](CFindAttributeDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find Attribute in Pump"));
        Find(dialog, QStringLiteral("Tag"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    // One match and then the summary, which in a class search carries the name of the class.
    EXPECT_THAT(Names(), ElementsAre(L"Pump::Tag", L"Pump"));
    EXPECT_EQ(FindList().GetEntries().back().text, L"Search completed - 1 matches found");
    EXPECT_EQ(FindList().GetTitle(), L"Tag in Pump");
    EXPECT_EQ(Status(), QStringLiteral("Ready"));

    // The next opening, on the library, starts from what the last one left.
    vxtest::SelectTreeNode(*editor, QStringLiteral("Forms"));
    EXPECT_TRUE(WithDialog(Cmd::FindAttribute, [](CFindAttributeDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find Attribute in Forms"));
        const auto* includes = dialog.findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(kFindAttributeSubObjectsId));
        EXPECT_EQ(includes->text(), QStringLiteral("Search Included Libraries"));
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(kFindAttributeFindWhatId))->currentText(),
                  QStringLiteral("Tag"));
        // OK is pressed without typing, so the search below runs on the remembered pattern.
        vxtest::PressOk(dialog);
    }));
    EXPECT_EQ(FindList().GetTitle(), L"Tag in Library");
    const CFindEntry& summary = FindList().GetEntries().back();
    // A library search has no class to point at, so its summary has an empty name and kind 0.
    EXPECT_EQ(summary.name, L"");
    EXPECT_EQ(summary.kind, 0);
    // More than two entries means at least two matches besides the summary, where the search from
    // Pump found one.
    EXPECT_GT(FindList().GetCount(), 2u);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(FattrSessionTest, TheClassFormSearchesFromItsOwnClass)
{
    ASSERT_NE(vxtest::ShowClassForm(*editor, L"Pump"), nullptr);
    EXPECT_TRUE(WithDialog(Cmd::FindAttribute, [](CFindAttributeDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find Attribute in Pump"));
        Find(dialog, QStringLiteral("Weight"));
    }));
    // The name shows the path through Equipment to the attribute, while the entry's text is the
    // attribute's name alone.
    EXPECT_THAT(Names(), ElementsAre(L"Pump::Equipment::Weight", L"Pump"));
    EXPECT_EQ(FindList().GetEntries().front().text, L"Weight");
    EXPECT_EQ(FindList().GetTitle(), L"Weight in Pump");
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace
