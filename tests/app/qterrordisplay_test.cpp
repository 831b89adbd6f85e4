/*
 * Checks what the user sees in the message box when an error is displayed. The descriptions go in
 * directly, come from a library writer that the file system refuses, or travel from a document's
 * Save through the error display registry. A ModalBoxCloser exists before the error is shown, and
 * its seen list is read afterwards for the text and the other properties of the box.
 */
#include "modalboxes.h"

#include "app/frame/qterrordisplay.h"
#include "globalinclude/errordisplayregistry.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "shell/librarydocument.h"
#include "support/scoped_temp_folder.h"

#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

using vxtest::ModalBoxCloser;

// The description is a chain of VXError elements separated by "\r\n", newest first. The box's text
// joins the Desc of the first and the last element with "\n"; the details keep the elements whole.
struct ErrorBoxCase {
    const char* name;
    const wchar_t* description;
    const char* text;     // the box's text: the newest error's description over the first cause
    const char* details;  // the whole chain, one element per line
};

class QtErrorBox : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(QtErrorBox, ShowsTheNewestDescriptionOverTheMainWindowWithTheChainBehindIt)
{
    QMainWindow mainWindow;
    QtErrorDisplay display(&mainWindow);
    ModalBoxCloser user;

    display.Show(GetParam().description, nullptr);

    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(user.seen[0].details, QString::fromUtf8(GetParam().details));
    EXPECT_EQ(user.seen[0].caption, QApplication::applicationDisplayName());
    EXPECT_EQ(user.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(user.seen[0].owner, &mainWindow);
}

// In ThreeDeep the middle element, "Open failed for /d/P.vxcl", shows in the details only. Equal
// first and last descriptions appear once, as in RepeatedDescription, and text without elements is
// shown as it is, with empty details.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, QtErrorBox,
    ::testing::Values(
        ErrorBoxCase{"Chain",
                     L"<VXError Desc=\"Could not write /d/P.vxcl\" HR=\"E_FAIL\" />\r\n"
                     L"<VXError Desc=\"Disk full\" HR=\"E_FAIL\" />",
                     "Could not write /d/P.vxcl\nDisk full",
                     "<VXError Desc=\"Could not write /d/P.vxcl\" HR=\"E_FAIL\" />\n"
                     "<VXError Desc=\"Disk full\" HR=\"E_FAIL\" />"},
        ErrorBoxCase{"OneElement", L"<VXError Desc=\"Unable to open document /d/P.vxcl\" />",
                     "Unable to open document /d/P.vxcl", "<VXError Desc=\"Unable to open document /d/P.vxcl\" />"},
        ErrorBoxCase{"ThreeDeep",
                     L"<VXError Desc=\"Could not save\" />\r\n<VXError Desc=\"Open failed for /d/P.vxcl\" />\r\n"
                     L"<VXError Desc=\"Is a directory\" />",
                     "Could not save\nIs a directory",
                     "<VXError Desc=\"Could not save\" />\n<VXError Desc=\"Open failed for /d/P.vxcl\" />\n"
                     "<VXError Desc=\"Is a directory\" />"},
        ErrorBoxCase{"RepeatedDescription",
                     L"<VXError Desc=\"Disk full\" />\r\n<VXError Desc=\"Disk full\" />", "Disk full",
                     "<VXError Desc=\"Disk full\" />\n<VXError Desc=\"Disk full\" />"},
        ErrorBoxCase{"PlainText", L"Out of memory", "Out of memory", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtErrorBoxEmpty, AnEmptyDescriptionShowsNothing)
{
    QtErrorDisplay display;
    ModalBoxCloser user;

    display.Show(L"", nullptr);
    // Runs the pending events, so that a box posted for later would also be seen.
    QApplication::processEvents();

    EXPECT_TRUE(user.seen.empty());
}

// A save that the system refuses: the box names the file and the system's
// reason, not only the file with the reason behind "Show Details".
struct FailedSaveCase {
    const char* name;
    // Brings the target path into the state that makes the write fail. It is a plain function
    // pointer, so the lambdas below capture nothing and get the path as an argument.
    void (*arrange)(const std::string& target);
    const char* reason;
};

class FailedSaveBox : public ::testing::TestWithParam<FailedSaveCase> {};

TEST_P(FailedSaveBox, NamesTheFileAndTheReasonInTheMainText)
{
    vxtest::ScopedTempFolder folder;
    const std::string target = folder.File("ProcessPlant.vxcl");
    GetParam().arrange(target);
    COMVXClassLibrary library;
    OMLibraryFileWriter writer;
    ASSERT_TRUE(Failed(writer.WriteLibraryFile(library, folder.WideFile("ProcessPlant.vxcl"))));
    QMainWindow mainWindow;
    QtErrorDisplay display(&mainWindow);
    ModalBoxCloser user;

    // The failed write leaves its description in the error info; the test hands it to the display
    // itself, without the registry.
    const vx::com::ComPtr<vx::com::IErrorInfo> failure = vx::com::GetErrorInfo();
    ASSERT_TRUE(failure);
    display.Show(failure->GetDescription().View(), nullptr);

    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].text, QString::fromStdString("Open failed for " + target + "\n" + GetParam().reason));
}

// The reasons are the system's own error texts. IntoAMissingFolder relies on the folder being
// still empty, since std::filesystem::remove does not delete a directory with content.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FailedSaveBox,
    ::testing::Values(
        FailedSaveCase{"OntoADirectory", [](const std::string& target) { std::filesystem::create_directory(target); },
                       "Is a directory"},
        FailedSaveCase{"OntoAReadOnlyFile",
                       [](const std::string& target) {
                           // The file must exist before chmod can take its write permission away.
                           vxtest::WriteBytes(target, "old");
                           ::chmod(target.c_str(), 0444);
                       },
                       "Permission denied"},
        FailedSaveCase{"IntoAMissingFolder",
                       [](const std::string& target) { std::filesystem::remove(std::filesystem::path(target).parent_path()); },
                       "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that the writer refuses, as the document's Save shows it: the box
// names the file and the item with the character that the file cannot hold,
// and the file and the document's modified state stay as they were.
TEST(FailedSaveBoxOfARefusedValue, NamesTheFileTheItemAndTheCharacter)
{
    vxtest::ScopedTempFolder folder;
    // Works on copies, because the document is told to save to the file it opened.
    for (const char* name : {"Pumps.vxcl", "PumpParts.vxci"}) {
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/batch/" + name, folder.File(name));
    }
    const std::string before = vxtest::ReadBytes(folder.File("Pumps.vxcl"));
    QMainWindow mainWindow;
    QtErrorDisplay display(&mainWindow);
    LibraryDocument document;
    ASSERT_TRUE(document.Open(folder.WideFile("Pumps.vxcl")));
    COMVXClassLibrary& root = *document.GetClassStore().GetRootLibrary();
    // The hex escape ends at the "p", which is no hex digit, so the string holds the single
    // character U+0001 between the two words.
    root.Classes.front()->Description.Assign(L"Raises\x01pressure");
    // The change above goes straight into the member, so the test sets the modified state
    // explicitly; the last check expects it to survive the refused save.
    root.SetModified(true);
    ModalBoxCloser user;

    // Save reports through the registry, so the display is installed for this one call. The
    // previous one goes back before any check runs: display is a local, and the registry must not
    // keep its address after the test ends.
    IErrorDisplay* const previous = ErrorDisplayRegistry::Install(&display);
    const bool saved = document.Save();
    ErrorDisplayRegistry::Install(previous);

    EXPECT_FALSE(saved);

    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].text, QString::fromStdString("Could not save the library file " + folder.File("Pumps.vxcl") +
                                                        "\nCannot write Class 'Pump' in Library 'Pumps': its "
                                                        "Description holds the character U+0001, which the file "
                                                        "cannot hold"));
    EXPECT_EQ(vxtest::ReadBytes(folder.File("Pumps.vxcl")), before);
    EXPECT_TRUE(document.IsModified());
}

} // namespace
