#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/threaderror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace doctest;
using ::testing::HasSubstr;
using ::testing::Not;

// Two editors of the pump library, as the window and an automation server
// (or two servers) are: each has read the files and edits the library.
class TwoEditors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(first.Open(files.Path("Pumps.vxcl")));
        ASSERT_TRUE(second.Open(files.Path("Pumps.vxcl")));
    }

    static COMVXClassLibrary& Library(LibraryDocument& document, std::size_t index)
    {
        return *document.GetClassStore().GetPrecedenceList().at(index);
    }
    // Changes the library's author in the document; index 0 is the root, 1 its include.
    static void Edit(LibraryDocument& document, std::size_t index, const wchar_t* author)
    {
        Library(document, index).Author = OwnedString(author);
        Library(document, index).SetModified(true);
    }

    PumpFiles files;
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument first;
    LibraryDocument second;
};

// A file nobody else wrote is saved without a question, again and again.
TEST_F(TwoEditors, AFileNobodyElseWroteIsSavedWithoutAQuestion)
{
    Edit(first, 0, L"First");
    ASSERT_TRUE(first.Save());
    Edit(first, 0, L"First again");
    ASSERT_EQ(first.SaveWithoutQuestions(), S_OK) << vxtest::ThreadErrorDescription();
    Edit(first, 1, L"First's part");
    ASSERT_TRUE(first.Save());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_THAT(ReadBytes(files.File("Pumps.vxcl")), HasSubstr("<Author>First again</Author>"));
}

struct WindowCase {
    std::size_t library;  // which library both edit: 0 the root, 1 the include
    const char* file;
    PromptAnswer answer;
    bool saved;
};

class WindowSaveAfterAnotherEditor : public TwoEditors, public ::testing::WithParamInterface<WindowCase> {};

// The window asks before it overwrites the other editor's save: Cancel writes
// nothing and keeps the document modified; Overwrite writes as before.
TEST_P(WindowSaveAfterAnotherEditor, AsksBeforeOverwriting)
{
    const WindowCase& c = GetParam();
    Edit(first, c.library, L"Server edit");
    Edit(second, c.library, L"Window edit");
    ASSERT_EQ(first.SaveWithoutQuestions(), S_OK) << vxtest::ThreadErrorDescription();
    prompt.answers = {c.answer};

    EXPECT_EQ(second.Save(), c.saved);

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, L"The following library files have been changed on disk since this library "
                                    L"read or last saved them\n  " +
                                        files.Path(c.file) +
                                        L"\n\nOverwrite them? The changes made to them elsewhere will be lost");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OverwriteCancel);
    const std::string bytes = ReadBytes(files.File(c.file));
    EXPECT_THAT(bytes, HasSubstr(c.saved ? "<Author>Window edit</Author>" : "<Author>Server edit</Author>"));
    EXPECT_EQ(second.IsModified(), !c.saved);
    EXPECT_EQ(Library(second, c.library).IsModified(), !c.saved);
    EXPECT_TRUE(errors.shown.empty());
    if (!c.saved) return;
    // The window's own save is no change of someone else's.
    Edit(second, c.library, L"Window again");
    EXPECT_TRUE(second.Save());
    EXPECT_EQ(prompt.asked.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, WindowSaveAfterAnotherEditor,
                         ::testing::Values(WindowCase{0, "Pumps.vxcl", PromptAnswer::Cancel, false},
                                           WindowCase{0, "Pumps.vxcl", PromptAnswer::Overwrite, true},
                                           WindowCase{1, "PumpParts.vxci", PromptAnswer::Cancel, false},
                                           WindowCase{1, "PumpParts.vxci", PromptAnswer::Overwrite, true}));

// A client's save cannot ask anyone: it fails naming the file, and writes
// nothing, not even the libraries nobody else touched.
TEST_F(TwoEditors, AClientSaveAfterAnotherEditorFailsNamingTheFile)
{
    Edit(first, 1, L"Window edit");
    ASSERT_TRUE(first.Save());
    Edit(second, 0, L"Server edit");
    Edit(second, 1, L"Server edit");

    EXPECT_EQ(second.SaveWithoutQuestions(), E_FAIL);

    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The file " + files.Path("PumpParts.vxci") +
                  L" has been changed on disk since this library read or last saved it, so the changes cannot be "
                  L"saved without losing that change");
    EXPECT_THAT(ReadBytes(files.File("Pumps.vxcl")), Not(HasSubstr("Server edit")));
    EXPECT_THAT(ReadBytes(files.File("PumpParts.vxci")), HasSubstr("<Author>Window edit</Author>"));
    EXPECT_TRUE(second.IsModified());
    EXPECT_TRUE(prompt.asked.empty());
}

// A file that has gone holds nothing to lose: the save writes it again.
TEST_F(TwoEditors, AFileThatHasGoneIsWrittenAgain)
{
    std::filesystem::remove(files.File("PumpParts.vxci"));
    Edit(second, 1, L"Server edit");
    ASSERT_EQ(second.SaveWithoutQuestions(), S_OK) << vxtest::ThreadErrorDescription();
    EXPECT_THAT(ReadBytes(files.File("PumpParts.vxci")), HasSubstr("<Author>Server edit</Author>"));
}

} // namespace
