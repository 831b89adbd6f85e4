/*
 * Compiles an opened library document into a class store file and checks what the user is asked,
 * what is written and what is refused. A scripted prompt supplies the chosen file and the answers,
 * a recording writer takes the library saves, and a callback replaces the error check. The order
 * under test is fixed: propose a name, refuse an unusable target, offer the check, compile, then
 * offer to save modified libraries. CompileInto is also called directly, past the chooser.
 */
#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace doctest;
namespace fs = std::filesystem;

struct ProposalCase {
    const wchar_t* path;
    const wchar_t* proposed;
};

class ClassStoreProposal : public ::testing::TestWithParam<ProposalCase> {};

// Only the exact lower-case library suffix becomes the class store suffix.
TEST_P(ClassStoreProposal, ReplacesTheLibrarySuffixWithRegardToCase)
{
    EXPECT_EQ(LibraryDocument::ProposeClassStoreName(GetParam().path), GetParam().proposed);
}

// P.vxcl ends in exactly .vxcl and becomes P.vxcs, while P.VXCL and P.Vxcl come back unchanged. A
// path that is nothing but the suffix is still converted, and one that already ends in .vxcs or is
// empty is returned as it is.
INSTANTIATE_TEST_SUITE_P(Paths, ClassStoreProposal,
                         ::testing::Values(ProposalCase{L"/d/P.vxcl", L"/d/P.vxcs"},
                                           ProposalCase{L"/d/P.VXCL", L"/d/P.VXCL"},
                                           ProposalCase{L"/d/P.Vxcl", L"/d/P.Vxcl"}, ProposalCase{L".vxcl", L".vxcs"},
                                           ProposalCase{L"/d/P.vxcs", L"/d/P.vxcs"}, ProposalCase{L"", L""}));

constexpr wchar_t kCheckQuestion[] = L"Do you want to check the libraries for errors before compiling the class store?";
constexpr wchar_t kWritten[] = L"Class store successfully written";
constexpr wchar_t kSaveQuestion[] = L"Do you want to save the libraries?";
constexpr wchar_t kCheckErrors[] = L"There were errors detected so the class store has not been created";
constexpr wchar_t kReadOnly[] = L"The File selected is Read-Only. Please make the file Read-Write and try again.";

// One run of Make Class Store: what the user answers and what comes of it.
struct CompileCase {
    const char* name;
    bool chooseFile;                       // false: the chooser is cancelled
    bool readOnlyTarget;                   // an existing class store file without the owner write bit
    bool modified;                         // the document has unsaved changes
    // Used up in the order the questions come. An answer left over fails the run, so a case lists
    // one for each question and none for plain messages.
    std::vector<PromptAnswer> answers;
    std::optional<bool> checkFinds;        // the check's verdict (no errors: true); none: never run
    std::vector<std::wstring> messages;    // every text shown, in order
    bool compiled;
    bool saved;
};

class MakeClassStore : public ::testing::TestWithParam<CompileCase> {};

TEST_P(MakeClassStore, AsksItsQuestionsAndCompilesOnlyWhenAllowed)
{
    const CompileCase& run = GetParam();
    PumpFiles files;
    ScriptedPrompt prompt;
    CapturedErrors errors;
    RecordingWriter writer;
    LibraryDocument document;
    ASSERT_TRUE(document.Open(files.Path("Pumps.vxcl")));
    document.SetLibraryFileWriter(&writer);
    // Empty means the check never ran, which a plain bool could not tell apart from a check that
    // found errors.
    std::optional<bool> checked;
    document.SetCheckBeforeCompile([&](CVXClassStore&) {
        // A check that was not expected still gets a verdict here, so the run goes on and the
        // has_value comparison below reports it.
        checked = run.checkFinds.value_or(true);
        return *checked;
    });
    const std::string target = files.File("Pumps.vxcs");
    if (run.readOnlyTarget) {
        // The content goes in before the write bit is taken away, because a read-only file
        // normally cannot be opened for writing. The temporary stream closes at the end of its
        // statement, so the old bytes are in place before the compile.
        std::ofstream(target) << "old";
        fs::permissions(target, fs::perms::owner_read);
    }
    if (run.modified) document.GetClassStore().GetRootLibrary()->SetModified(true);
    if (run.chooseFile) prompt.files = {Wide(target)};
    prompt.answers.assign(run.answers.begin(), run.answers.end());

    document.OnCompileClassStore();

    // Holds for the cancelled run too, because the name is proposed before the user chooses.
    EXPECT_EQ(prompt.chosenNames, std::vector<std::wstring>{Wide(target)}) << "the proposed name";
    EXPECT_EQ(prompt.chosenFilters, std::vector<std::wstring>{L"Tolvik Ferrano Class Store Files (*.vxcs)"});
    EXPECT_EQ(prompt.Texts(), run.messages);
    EXPECT_EQ(checked.has_value(), run.checkFinds.has_value());
    EXPECT_TRUE(prompt.answers.empty()) << "every scripted answer was asked for";
    EXPECT_TRUE(errors.shown.empty());
    const std::string bytes = ReadBytes(target);
    if (run.compiled) {
        EXPECT_NE(bytes.find("<VXClassStore Name=\"Pumps\""), std::string::npos);
    } else {
        // A refused run must leave the target alone: the read-only file keeps its old content, and
        // where there was no file the read is expected to give an empty string.
        EXPECT_EQ(bytes, run.readOnlyTarget ? "old" : "");
    }
    EXPECT_EQ(!writer.written.empty(), run.saved);
}

using A = PromptAnswer;

// In ModifiedSaved, No declines the check, the store is written and reported, and Yes answers the
// save question: two answers for three texts. The save question follows the compile, so declining
// it in ModifiedNotSaved still leaves a finished class store.
INSTANTIATE_TEST_SUITE_P(
    Runs, MakeClassStore,
    ::testing::Values(
        CompileCase{"Cancelled", false, false, false, {}, std::nullopt, {}, false, false},
        CompileCase{"ReadOnlyTarget", true, true, false, {}, std::nullopt, {kReadOnly}, false, false},
        CompileCase{"CheckCancelled", true, false, false, {A::Cancel}, std::nullopt, {kCheckQuestion}, false, false},
        CompileCase{"NoCheck", true, false, false, {A::No}, std::nullopt, {kCheckQuestion, kWritten}, true, false},
        CompileCase{"CheckFindsErrors", true, false, false, {A::Yes}, false, {kCheckQuestion, kCheckErrors}, false,
                    false},
        CompileCase{"CheckPasses", true, false, false, {A::Yes}, true, {kCheckQuestion, kWritten}, true, false},
        CompileCase{"ModifiedSaved", true, false, true, {A::No, A::Yes}, std::nullopt,
                    {kCheckQuestion, kWritten, kSaveQuestion}, true, true},
        CompileCase{"ModifiedNotSaved", true, false, true, {A::No, A::No}, std::nullopt,
                    {kCheckQuestion, kWritten, kSaveQuestion}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The captions that go with the questions.
TEST(MakeClassStoreCaptions, EachQuestionHasItsCaption)
{
    PumpFiles files;
    ScriptedPrompt prompt;
    LibraryDocument document;
    ASSERT_TRUE(document.Open(files.Path("Pumps.vxcl")));
    document.GetClassStore().GetRootLibrary()->SetModified(true);
    RecordingWriter writer;
    document.SetLibraryFileWriter(&writer);
    prompt.files = {files.Path("Pumps.vxcs")};
    // Two answers serve three boxes, since the completion message at index 1 is recorded but uses
    // no answer.
    prompt.answers = {PromptAnswer::No, PromptAnswer::No};

    document.OnCompileClassStore();

    ASSERT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked[0].caption, L"Check for Errors?");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(prompt.asked[1].caption, L"Class store complete");
    EXPECT_EQ(prompt.asked[2].caption, L"Save changes?");
    EXPECT_EQ(prompt.asked[2].buttons, PromptButtons::YesNoCancel);
}

// A library named in upper case is proposed as it is; compiling over it would
// destroy it, so the compile refuses before any question and the file stays.
TEST(MakeClassStoreTarget, RefusesALibraryOfTheStore)
{
    PumpFiles files;
    fs::rename(files.File("Pumps.vxcl"), files.File("P.VXCL"));
    const std::string before = ReadBytes(files.File("P.VXCL"));
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument document;
    ASSERT_TRUE(document.Open(files.Path("P.VXCL")));
    prompt.files = {files.Path("P.VXCL")};

    document.OnCompileClassStore();

    EXPECT_EQ(prompt.chosenNames, std::vector<std::wstring>{files.Path("P.VXCL")});
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"The class store file " + files.Path("P.VXCL") +
                                                       L" is one of the libraries it is compiled from"});
    EXPECT_EQ(ReadBytes(files.File("P.VXCL")), before);
}

TEST(MakeClassStoreTarget, CompileIntoRefusesEveryLibraryOfTheStoreByAnyPath)
{
    PumpFiles files;
    ScriptedPrompt prompt;
    LibraryDocument document;
    ASSERT_TRUE(document.Open(files.Path("Pumps.vxcl")));
    const std::string before = ReadBytes(files.File("PumpParts.vxci"));

    // The extra /./ names the same include in another spelling, so a plain text comparison of
    // paths would miss it and the compile would overwrite the file.
    EXPECT_EQ(document.CompileInto(Wide(files.folder.Path() + "/./PumpParts.vxci")), E_INVALIDARG);
    EXPECT_EQ(ReadBytes(files.File("PumpParts.vxci")), before);
    // The counterexample: a sibling file that is not part of the store is not refused.
    EXPECT_FALSE(document.GetClassStore().IsLibraryOfStore(files.Path("Pumps.vxcs")));
}

} // namespace
