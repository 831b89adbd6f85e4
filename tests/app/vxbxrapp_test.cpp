/*
 * Drives the application object through opening, replacing and creating library documents, with
 * real files in temporary folders. It holds one document at a time: opening another first settles
 * unsaved changes in the current one, then announces null, then the new document. The tests follow
 * this through the recorded announcements, the scripted prompt and the settings file that keeps
 * the recent files.
 */
#include "shell/documenttestsupport.h"

#include "shell/documentautomationlink.h"
#include "shell/librarydocument.h"
#include "app/startup/vxbxrapp.h"
#include "classstore/newlibraryparameters.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace doctest;
namespace fs = std::filesystem;

// Takes the place of a document's automation side and counts how often it is cut off, so that a
// test can demand exactly one cut for a closed document.
class DisconnectCounter final : public IDocumentAutomationLink {
public:
    void DisconnectDocument() override { ++disconnects; }
    int disconnects = 0;
};

// The application with its settings in a file of the test's own, and a second
// copy of the pump library to open over the first.
class ApplicationDocuments : public ::testing::Test {
protected:
    ApplicationDocuments()
        : app(std::make_unique<QSettings>(QString::fromStdString(settingsFolder.File("settings.ini")),
                                          QSettings::IniFormat))
    {
        // The folder must exist first, as copy_file makes no directories. The copies keep their
        // file names, so a document opened from them differs from the first only by its path.
        fs::create_directory(files.File("other"));
        for (const char* name : {"Pumps.vxcl", "PumpParts.vxci"}) {
            fs::copy_file(files.File(name), files.File(std::string("other/") + name));
        }
        // Records each announcement, null ones included, from construction on. Tests clear the
        // list when only later ones count.
        QObject::connect(&app, &CVXBXRApp::documentChanged, [this](LibraryDocument* d) { changes.push_back(d); });
    }

    // Reads through a QSettings of its own on the application's file, not through the application.
    // A missing key gives an empty string, which no expected path equals.
    QString Setting(const char* key) const
    {
        return QSettings(QString::fromStdString(settingsFolder.File("settings.ini")), QSettings::IniFormat)
            .value(QString::fromUtf8(key))
            .toString();
    }

    // The folder has to stay ahead of the application, whose initialiser names a file inside it;
    // members are built in the order declared here.
    vxtest::ScopedTempFolder settingsFolder;
    PumpFiles files;
    ScriptedPrompt prompt;
    CapturedErrors errors;
    CVXBXRApp app;
    std::vector<LibraryDocument*> changes;
};

TEST_F(ApplicationDocuments, OpeningAnotherLibraryClosesTheFirstThenTellsOfTheSecond)
{
    LibraryDocument* first = app.OpenDocumentFile(files.Path("Pumps.vxcl"));
    ASSERT_NE(first, nullptr);
    DisconnectCounter link;
    first->SetAutomationLink(&link);
    // Drops the announcement of the first opening, so the list compared below holds only what the
    // second one causes.
    changes.clear();

    LibraryDocument* second = app.OpenDocumentFile(files.Path("other/Pumps.vxcl"));

    ASSERT_NE(second, nullptr);
    EXPECT_EQ(changes, (std::vector<LibraryDocument*>{nullptr, second}));
    EXPECT_EQ(app.GetLibraryDocument(), second);
    EXPECT_EQ(link.disconnects, 1);
    // Both libraries have the same file name, so only the full path shows that the copy in the
    // other folder is open.
    EXPECT_EQ(second->GetPathName(), files.Path("other/Pumps.vxcl"));
    EXPECT_TRUE(prompt.asked.empty()) << "an unmodified document is closed without a question";
}

TEST_F(ApplicationDocuments, AFailedOpenLeavesNoDocument)
{
    ASSERT_NE(app.OpenDocumentFile(files.Path("Pumps.vxcl")), nullptr);
    changes.clear();

    // A failed open does not bring the first document back: the close is announced with a single
    // null, one error is shown, and the missing file does not take the head of the recent files
    // from Pumps.vxcl.
    EXPECT_EQ(app.OpenDocumentFile(files.Path("nope.vxcl")), nullptr);

    EXPECT_EQ(app.GetLibraryDocument(), nullptr);
    EXPECT_EQ(changes, std::vector<LibraryDocument*>{nullptr});
    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(Setting("38.0/VXBXR/Recent File List/File1"), QString::fromStdString(files.File("Pumps.vxcl")));
}

struct SavePromptCase {
    const char* name;
    PromptAnswer answer;
    bool writeFails;
    bool keepsFirst;  // the first document stays open
    // Names the writer was asked to write, also when the write then failed.
    std::vector<std::wstring> written;
};

// The base fixture is already a Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ApplicationSavePrompt : public ApplicationDocuments, public ::testing::WithParamInterface<SavePromptCase> {};

// Cancel, or a Yes whose save fails, keeps the modified document open as it
// was; No drops its changes; Yes saves them first.
TEST_P(ApplicationSavePrompt, DecidesWhetherTheModifiedDocumentCloses)
{
    const SavePromptCase& run = GetParam();
    LibraryDocument* first = app.OpenDocumentFile(files.Path("Pumps.vxcl"));
    ASSERT_NE(first, nullptr);
    RecordingWriter writer;
    if (run.writeFails) writer.failFor = L"Pumps.vxcl";
    first->SetLibraryFileWriter(&writer);
    // Marks the root library as changed without editing it, which is enough to make the close ask.
    first->GetClassStore().GetRootLibrary()->SetModified(true);
    prompt.answers = {run.answer};
    changes.clear();

    LibraryDocument* result = app.OpenDocumentFile(files.Path("other/Pumps.vxcl"));

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, L"Save changes to " + files.Path("Pumps.vxcl") + L"?");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(writer.written, run.written);
    if (run.keepsFirst) {
        // A close that does not happen is not reported as null: the caller gets the document that
        // is still open.
        EXPECT_EQ(result, first);
        EXPECT_EQ(app.GetLibraryDocument(), first);
        EXPECT_TRUE(first->IsModified());
        EXPECT_TRUE(changes.empty());
    } else {
        EXPECT_NE(result, nullptr);
        EXPECT_EQ(app.GetLibraryDocument(), result);
        EXPECT_EQ(result->GetPathName(), files.Path("other/Pumps.vxcl"));
    }
}

// When the write fails, the outcome is that of Cancel, with one difference: the writer was asked
// once, so its list holds Pumps.vxcl instead of being empty.
INSTANTIATE_TEST_SUITE_P(
    Answers, ApplicationSavePrompt,
    ::testing::Values(SavePromptCase{"Cancel", PromptAnswer::Cancel, false, true, {}},
                      SavePromptCase{"YesButTheWriteFails", PromptAnswer::Yes, true, true, {L"Pumps.vxcl"}},
                      SavePromptCase{"Yes", PromptAnswer::Yes, false, false, {L"Pumps.vxcl"}},
                      SavePromptCase{"No", PromptAnswer::No, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The upgrade of a legacy root gives it a new file name: the document carries
// it, and it heads the recent files.
TEST_F(ApplicationDocuments, TheDocumentPathFollowsAnUpgradedRoot)
{
    for (const char* name : {"Old.qcl", "OldBase.qcl"}) {
        fs::copy_file(std::string(VX_FIXTURES_DIR) + "/legacy/" + name, files.File(name));
    }

    // The path is taken at the moment of the signal. Read after the open, it would not show
    // whether the new name was already set when listeners were told.
    std::vector<std::wstring> pathsTold;
    QObject::connect(&app, &CVXBXRApp::documentChanged, [&](LibraryDocument* d) {
        if (d != nullptr) pathsTold.push_back(d->GetPathName());
    });

    LibraryDocument* document = app.OpenDocumentFile(files.Path("Old.qcl"));

    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPathName(), files.Path("Old.vxcl"));
    EXPECT_EQ(pathsTold, std::vector<std::wstring>{files.Path("Old.vxcl")}) << "the window's title names the new file";
    EXPECT_EQ(Setting("38.0/VXBXR/Recent File List/File1"), QString::fromStdString(files.File("Old.vxcl")));
    // The name that was asked for is kept as well, one place below the upgraded file.
    EXPECT_EQ(Setting("38.0/VXBXR/Recent File List/File2"), QString::fromStdString(files.File("Old.qcl")));
}

TEST_F(ApplicationDocuments, TheRecentFilesKeepTheFourNewestOnceEach)
{
    for (const char* name : {"A.vxcl", "B.vxcl", "C.vxcl", "D.vxcl", "E.vxcl"}) {
        fs::copy_file(files.File("Pumps.vxcl"), files.File(name));
    }
    // After A to E the list is E, D, C, B, and A has dropped out as the fifth. Opening C again
    // moves its entry to the head without adding one: C, E, D, B.
    for (const char* name : {"A.vxcl", "B.vxcl", "C.vxcl", "D.vxcl", "E.vxcl", "C.vxcl"}) {
        ASSERT_NE(app.OpenDocumentFile(files.Path(name)), nullptr);
    }

    std::vector<std::wstring> expected;
    for (const char* name : {"C.vxcl", "E.vxcl", "D.vxcl", "B.vxcl"}) expected.push_back(files.Path(name));
    EXPECT_EQ(app.GetRecentFileList().GetFiles(), expected);
    EXPECT_EQ(Setting("38.0/VXBXR/Recent File List/File4"), QString::fromStdString(files.File("B.vxcl")));
}

TEST_F(ApplicationDocuments, CreateNewLibraryWritesTheFileAndOpensIt)
{
    NewLibraryParameters parameters;
    parameters.Name = L"Plant";
    parameters.Path = files.Path("dm/Plant/Plant.vxcl");

    EXPECT_EQ(app.CreateNewLibrary(parameters), S_OK);

    LibraryDocument* document = app.GetLibraryDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(fs::exists(files.File("dm/Plant/Plant.vxcl")));
    EXPECT_EQ(document->GetPathName(), parameters.Path);
    // Nothing was open before, yet null is announced first, and the new document is announced
    // twice. A listener has to cope with hearing of the same document again.
    EXPECT_EQ(changes, (std::vector<LibraryDocument*>{nullptr, document, document}));
}

TEST_F(ApplicationDocuments, ACreateThatFailsKeepsTheOpenDocument)
{
    LibraryDocument* first = app.OpenDocumentFile(files.Path("Pumps.vxcl"));
    changes.clear();
    NewLibraryParameters parameters;
    parameters.Name = L"Plant";
    // The name ends in .vxcs, where the create that succeeds above uses .vxcl. The refusal must
    // come before the open document is closed, since no announcement may be made.
    parameters.Path = files.Path("Plant.vxcs");

    EXPECT_TRUE(Failed(app.CreateNewLibrary(parameters)));

    EXPECT_EQ(app.GetLibraryDocument(), first);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(fs::exists(files.File("Plant.vxcs")));
}

} // namespace
