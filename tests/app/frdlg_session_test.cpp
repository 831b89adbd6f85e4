/*
 * Drives the find and replace dialog as a user would, from the menu command to the saved file, on
 * a scratch copy of a library set. Each test hands a callback that works the open dialog by its
 * controls, then checks what is left behind: the questions asked, the class store, the modified
 * flags, the written files or the Output pane. Answers to questions and the log threshold have to
 * be set before the command is triggered, since the test body does not get control back while the
 * dialog is being driven.
 */
#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/output/outputbar.h"
#include "app/output/outputlist.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/findreplacedlg/findreplacedlg.h"
#include "dialogs/findreplacedlg/findreplacedlgids.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/documenttestsupport.h"
#include "shell/librarydocument.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Finds a control by its object name, built from the id: 12 looks for "ctl12". findChild gives
// null when no child has both that name and the Control type, and the callers use the result
// unchecked, so the id and the type must match the dialog.
template <class Control>
Control* FrSessionControl(const QDialog& dialog, int id)
{
    return dialog.findChild<Control*>(QStringLiteral("ctl%1").arg(id));
}

// The editor with the window's own dialogs on the replace fixture set.
class FrDlgSessionTest : public vxtest::WindowDialogsSessionTest {
protected:
    void SetUp() override
    {
        // The tests save, so they work on a copy and the fixtures stay as they are. The recursive
        // option brings in the Project subfolder, which holds the libraries.
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/search/replace", set.Path(),
                              std::filesystem::copy_options::recursive);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // open document.
        ASSERT_NE(editor->GetApplication().OpenDocumentFile(set.WideFile("Project/Works.vxcl")), nullptr);
        vxtest::ShowSessionWindow(*editor);
    }

    vxtest::ScopedTempFolder set;
};

// The Edit menu's command opens the dialog; Find, Replace All and Yes change
// the store, and saving the document writes the new value to its file.
TEST_F(FrDlgSessionTest, TheCommandFindsReplacesAndWrites)
{
    // Queued ahead of the command, because the question comes up while the dialog is still being
    // handled.
    prompt.answers = {PromptAnswer::Yes};
    const bool shown = vxtest::DriveModalDialog<CFindReplaceDlg>(
        [](CFindReplaceDlg& dialog) {
            // Limits the search to descriptions. The attribute is itself named Speed, and that
            // name has to survive, since it is looked up by it below.
            FrSessionControl<QRadioButton>(dialog, kFrDescriptionId)->click();
            FrSessionControl<QComboBox>(dialog, kFrFindTextId)->setEditText(QStringLiteral("speed"));
            QTest::mouseClick(FrSessionControl<QPushButton>(dialog, kFrFindId), Qt::LeftButton);
            EXPECT_EQ(FrSessionControl<QTreeWidget>(dialog, kFrFoundListId)->topLevelItemCount(), 1);
            FrSessionControl<QComboBox>(dialog, kFrReplaceTextId)->setEditText(QStringLiteral("rate"));
            QTest::mouseClick(FrSessionControl<QPushButton>(dialog, kFrReplaceAllId), Qt::LeftButton);
            vxtest::PressOk(dialog);
        },
        [this] { vxtest::TriggerCommand(*editor, Cmd::FindReplaceAttributeProperty); });
    // Without the dialog nothing was searched or replaced, so the checks below would say nothing.
    ASSERT_TRUE(shown);

    // Compares the whole list, so a second question would fail as much as a missing one.
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Save changes?"});
    // Only the matched part changes: "speed" becomes "rate" and "Shaft " in front of it stays.
    EXPECT_EQ(std::wstring(Store().FindClass(L"Motor")->FindAttribute(L"Speed", true)->GetDescription()),
              L"Shaft rate");
    EXPECT_TRUE(editor->GetApplication().GetLibraryDocument()->IsModified());
    vxtest::TriggerCommand(*editor, Cmd::Save);
    // The opened document is Works.vxcl, but this description belongs in Parts.vxci, so the save
    // has to reach the included library's file too.
    EXPECT_NE(vxtest::ReadBytes(set.File("Project/Parts.vxci")).find("<Description>Shaft rate</Description>"),
              std::string::npos);
    EXPECT_TRUE(errors.shown.empty());
}

// Only an enumeration option's description matches: writing it marks the
// root library modified, so that saving the document writes the new text.
TEST_F(FrDlgSessionTest, ReplacingOnlyAnOptionMarksItsLibraryAndSavesIt)
{
    prompt.answers = {PromptAnswer::Yes};
    const bool shown = vxtest::DriveModalDialog<CFindReplaceDlg>(
        [](CFindReplaceDlg& dialog) {
            FrSessionControl<QRadioButton>(dialog, kFrDescriptionId)->click();
            FrSessionControl<QComboBox>(dialog, kFrFindTextId)->setEditText(QStringLiteral("casing"));
            QTest::mouseClick(FrSessionControl<QPushButton>(dialog, kFrFindId), Qt::LeftButton);
            const QTreeWidget& found = *FrSessionControl<QTreeWidget>(dialog, kFrFoundListId);
            // Guards the row access below. A failure here leaves only the callback, not the test,
            // so the checks after it still run.
            ASSERT_EQ(found.topLevelItemCount(), 1);
            EXPECT_EQ(found.topLevelItem(0)->text(0), QStringLiteral("Enumeration Option"));
            EXPECT_EQ(found.topLevelItem(0)->text(1), QStringLiteral("Painted"));
            FrSessionControl<QComboBox>(dialog, kFrReplaceTextId)->setEditText(QStringLiteral("housing"));
            QTest::mouseClick(FrSessionControl<QPushButton>(dialog, kFrReplaceAllId), Qt::LeftButton);
            vxtest::PressOk(dialog);
        },
        [this] { vxtest::TriggerCommand(*editor, Cmd::FindReplaceAttributeProperty); });
    ASSERT_TRUE(shown);

    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Save changes?"});
    // The library's own flag and the document's are checked apart: the save at the end has to find
    // the change in the library that holds the option.
    EXPECT_TRUE(Store().GetRootLibrary()->IsModified());
    EXPECT_TRUE(editor->GetApplication().GetLibraryDocument()->IsModified());
    vxtest::TriggerCommand(*editor, Cmd::Save);
    const std::string saved = vxtest::ReadBytes(set.File("Project/Works.vxcl"));
    EXPECT_NE(saved.find("<Description>Painted pump housing</Description>"), std::string::npos);
    // Saving has to clear the flag again, or the library would still count as changed.
    EXPECT_FALSE(Store().GetRootLibrary()->IsModified());
    EXPECT_TRUE(errors.shown.empty());
}

// With every log line shown, a Find over the whole set puts in the Output
// pane the routes it follows into class views and no empty route line for
// each item searched from the libraries.
TEST_F(FrDlgSessionTest, FindShowsNoEmptyRouteLinesInTheOutputPane)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // The module is shared by the whole process, so its threshold is kept here to be put back.
    const LogSeverity threshold = module.GetLogThreshold();
    module.SetLogThreshold(LogSeverity::Trace);
    const bool shown = vxtest::DriveModalDialog<CFindReplaceDlg>(
        [](CFindReplaceDlg& dialog) {
            FrSessionControl<QRadioButton>(dialog, kFrNameId)->click();
            QTest::mouseClick(FrSessionControl<QPushButton>(dialog, kFrFindId), Qt::LeftButton);
        },
        [this] { vxtest::TriggerCommand(*editor, Cmd::FindReplaceAttributeProperty); });
    // Put back before the assertion, which leaves the test at once on failure and would otherwise
    // keep Trace on for later tests.
    module.SetLogThreshold(threshold);
    ASSERT_TRUE(shown);

    // Split into lines because contains() on the list compares whole entries: "Searching route:
    // Inlet" does not count as "Searching route: ", so only a line with nothing after the colon
    // and space fails the last check.
    const QStringList lines = editor->GetOutputBar().Log().toPlainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Searching route: Inlet")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Searching route: ")));
}

} // namespace
