#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/readonly.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace doctest;
namespace fs = std::filesystem;

// The pump library opened into a document whose writes are recorded.
class DocumentSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.Open(files.Path("Pumps.vxcl")));
        document.SetLibraryFileWriter(&writer);
        root = document.GetClassStore().GetPrecedenceList().at(0);
        include = document.GetClassStore().GetPrecedenceList().at(1);
    }

    void MarkModified(std::initializer_list<COMVXClassLibrary*> libraries)
    {
        for (COMVXClassLibrary* library : libraries) library->SetModified(true);
    }

    PumpFiles files;
    ScriptedPrompt prompt;
    CapturedErrors errors;
    RecordingWriter writer;
    LibraryDocument document;
    COMVXClassLibrary* root = nullptr;
    COMVXClassLibrary* include = nullptr;
};

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

struct ReadOnlyCase {
    PromptAnswer answer;
    bool saved;
};

class DocumentSaveReadOnly : public DocumentSave, public ::testing::WithParamInterface<ReadOnlyCase> {};

// The include's file lacks the owner write bit: the user is asked before any
// library is written, a No writes nothing and changes no flag, a Yes makes the
// file writable (other bits kept) and writes every modified library, root first.
TEST_P(DocumentSaveReadOnly, AsksBeforeOverwritingAReadOnlyFile)
{
    const std::string includeFile = files.File("PumpParts.vxci");
    fs::permissions(includeFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string rootBytes = ReadBytes(files.File("Pumps.vxcl"));
    MarkModified({root, include});
    prompt.answers = {GetParam().answer};

    EXPECT_EQ(document.Save(), GetParam().saved);

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, L"The following library files have been modified but are not writeable\n  " +
                                        Wide(includeFile) +
                                        L"\n\nDo you want to continue saving and overwrite these files");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompt.waitDepth, 0);
    EXPECT_TRUE(errors.shown.empty());
    if (GetParam().saved) {
        EXPECT_EQ(writer.written, (std::vector<std::wstring>{L"Pumps.vxcl", L"PumpParts.vxci"}));
        EXPECT_EQ(ModeOf(includeFile), 0644u);
        EXPECT_FALSE(root->IsModified());
        EXPECT_FALSE(include->IsModified());
        EXPECT_FALSE(document.IsModified());
    } else {
        EXPECT_TRUE(writer.written.empty());
        EXPECT_EQ(ModeOf(includeFile), 0444u);
        EXPECT_EQ(ReadBytes(files.File("Pumps.vxcl")), rootBytes);
        EXPECT_TRUE(root->IsModified());
        EXPECT_TRUE(include->IsModified());
        EXPECT_TRUE(document.IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DocumentSaveReadOnly,
                         ::testing::Values(ReadOnlyCase{PromptAnswer::No, false},
                                           ReadOnlyCase{PromptAnswer::Yes, true}));

// A file whose mode cannot be changed (a kernel file stands in for it) is
// offered again on Retry; Cancel ends the save with nothing written.
TEST_F(DocumentSave, RetryAsksAgainAndCancelEndsTheSave)
{
    const std::wstring fixedMode = L"/proc/self/stat";
    ASSERT_TRUE(vx::IsFileReadOnly(fixedMode));
    include->SetPath(fixedMode);
    MarkModified({root, include});
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Retry, PromptAnswer::Cancel};

    EXPECT_FALSE(document.Save());

    const std::wstring retry = L"Unable to make the file /proc/self/stat writeable";
    ASSERT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked[1].text, retry);
    EXPECT_EQ(prompt.asked[1].buttons, PromptButtons::RetryCancel);
    EXPECT_EQ(prompt.asked[2].text, retry);
    EXPECT_TRUE(writer.written.empty());
    EXPECT_TRUE(document.IsModified());
}

// A failed write is shown, the other libraries are still written, the failed
// one keeps its flag and its old file, and the save answers failure.
TEST_F(DocumentSave, AFailedWriteKeepsTheOldFileAndTheDocumentModified)
{
    const std::string includeBytes = ReadBytes(files.File("PumpParts.vxci"));
    MarkModified({root, include});
    writer.failFor = L"PumpParts.vxci";

    EXPECT_FALSE(document.Save());

    EXPECT_EQ(writer.written, (std::vector<std::wstring>{L"Pumps.vxcl", L"PumpParts.vxci"}));
    EXPECT_EQ(errors.shown, (std::vector<std::wstring>{L"Could not write " + files.Path("PumpParts.vxci")}));
    EXPECT_FALSE(root->IsModified());
    EXPECT_TRUE(include->IsModified());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadBytes(files.File("PumpParts.vxci")), includeBytes);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(DocumentSave, NothingModifiedWritesNothingAndClearsTheDocumentFlag)
{
    document.SetModifiedFlag(true);

    EXPECT_TRUE(document.Save());

    EXPECT_TRUE(writer.written.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_GE(prompt.waitCursors, 1);
    EXPECT_EQ(prompt.waitDepth, 0);
}

TEST_F(DocumentSave, ACompiledClassStoreIsNeverWritten)
{
    include->Compiled = true;
    MarkModified({include});

    EXPECT_TRUE(document.Save());

    EXPECT_TRUE(writer.written.empty());
    EXPECT_TRUE(errors.shown.empty());
}

// The document's flag follows the libraries' flags.
TEST_F(DocumentSave, ALibraryMarkedModifiedMarksTheDocument)
{
    EXPECT_FALSE(document.IsModified());
    include->SetModified(true);
    EXPECT_TRUE(document.IsModified());
}

// An include that was read only up to a fault holds part of its file: the
// save refuses it, shows why, and leaves its file as it was.
TEST(DocumentSavePartlyLoaded, APartlyLoadedIncludeIsNeverWritten)
{
    PumpFiles files;
    const std::string whole = ReadBytes(files.File("PumpParts.vxci"));
    std::ofstream(files.File("PumpParts.vxci"), std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() / 2);
    const std::string truncated = ReadBytes(files.File("PumpParts.vxci"));
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument document;
    ASSERT_TRUE(document.Open(files.Path("Pumps.vxcl")));
    EXPECT_FALSE(document.GetLoadOutcome().IsLoaded());
    COMVXClassLibrary* include = document.GetClassStore().GetPrecedenceList().at(1);
    ASSERT_TRUE(include->IsLoadFailed());
    errors.shown.clear();
    include->SetModified(true);

    EXPECT_FALSE(document.Save());

    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadBytes(files.File("PumpParts.vxci")), truncated);
}

} // namespace
