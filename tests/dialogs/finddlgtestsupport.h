/*
 * Gives the find dialog tests a ready environment and the gestures of a user. The fixture loads a
 * temporary copy of a library, and Open() builds a dialog on the fixture's store, pane and
 * remembered state. Type() and Tick() then work its controls, while Listed() and History() turn
 * the results into plain texts to compare. A dialog must be gone before the fixture is, since it
 * works on the fixture's objects.
 */
#pragma once

#include "dialogcontrols.h"

#include "app/fakeoutputpane.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "dialogs/finddlg/finddlg.h"
#include "dialogs/finddlg/finddlgids.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"

#include "support/scoped_temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace finddlgtest {

// A user who is shown the wait cursor: how many times it is on now.
class WaitCursorPrompt final : public IUserPrompt {
public:
    // Takes the place of the installed prompt and keeps the old one, which it does not own, to put
    // back at the end. Nested prompts therefore have to be destroyed in reverse order.
    WaitCursorPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~WaitCursorPrompt() { UserPromptRegistry::Install(previous_); }
    WaitCursorPrompt(const WaitCursorPrompt&) = delete;
    WaitCursorPrompt& operator=(const WaitCursorPrompt&) = delete;

    void Notify(std::wstring_view) override {}
    bool AskYesNo(std::wstring_view, bool defaultAnswer) override { return defaultAnswer; }
    // Counting instead of storing a flag reveals unbalanced calls: the value is zero only when
    // each switch on was matched by a switch off.
    void SetWaitCursor(bool busy) override { waiting += busy ? 1 : -1; }

    int waiting = 0;

private:
    IUserPrompt* previous_;
};

// The item search's library (tests/fixtures/search/items) loaded, the Output
// pane a recording fake, errors recorded, and the dialog's remembered state
// at its start values.
class FindDlgTest : public ::testing::Test {
protected:
    FindDlgTest()
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/search/items", folder.Path(),
                              std::filesystem::copy_options::recursive);
        // EXPECT is used because googletest's ASSERT macros do not compile in a constructor; a
        // failed load is reported and the test still runs.
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Items.vxcl")).GetRootResult(), S_OK);
    }

    std::unique_ptr<CFindDlg> Open(SearchPump pump = SearchPump())
    {
        auto dialog = std::make_unique<CFindDlg>(store, pane, remembered, std::move(pump));
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Replaces the current text by typing over the selection. An empty `text` sends no keys and
    // leaves the old text in place.
    static void Type(CFindDlg& dialog, const QString& text)
    {
        QLineEdit* edit = dlgtest::RequireControl<QComboBox>(dialog, kFindDlgFindWhatId).lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static void Tick(CFindDlg& dialog, int id, bool on)
    {
        QCheckBox& box = dlgtest::RequireControl<QCheckBox>(dialog, id);
        // A click toggles, so it is sent only when the state differs. It aims at the left edge,
        // where the box is, since the middle of a wide control may lie outside its clickable part.
        if (box.isChecked() != on) QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    }

    // The Find tab's hits as their names, then the summary's text.
    std::vector<std::wstring> Listed() const
    {
        std::vector<std::wstring> listed;
        for (const CFindEntry& entry : pane.find.GetEntries()) {
            // Kind 0 marks the summary entry, which is listed by its text; hits are listed by
            // name.
            listed.push_back(entry.kind == 0 ? entry.text : entry.name);
        }
        return listed;
    }

    std::vector<std::wstring> History() const
    {
        std::vector<std::wstring> texts;
        for (const OwnedString& text : remembered.history) texts.emplace_back(text.view());
        return texts;
    }

    // Members are destroyed in reverse order, so the folder outlives the store that was loaded
    // from it.
    vxtest::ScopedTempFolder folder;
    WaitCursorPrompt prompt;
    vxtest::RecordingErrorDisplay errors;
    vxtest::LogTranscript log;
    CVXClassStore store;
    vxtest::FakeOutputPane pane;
    FindDlgState remembered;
};

} // namespace finddlgtest
