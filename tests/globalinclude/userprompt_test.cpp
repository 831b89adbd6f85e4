/*
 * Checks how questions are answered with and without a user. The headless prompt writes each
 * message to a stream and picks an answer by itself. A prompt that overrides just part of the
 * interface falls back to the base class for the rest, and the registry decides which prompt the
 * program reaches at a given moment.
 */
#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/userpromptregistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class CountingPrompt final : public IUserPrompt {
public:
    void Notify(std::wstring_view) override { ++notices; }
    // Says yes whatever the default is, so an answer of true to a question with default false can
    // only come from this prompt and not from the headless one.
    bool AskYesNo(std::wstring_view, bool) override { return true; }
    int notices = 0;
};

std::string ReadAll(std::FILE* stream)
{
    // The prompt has left the position at the end of what it wrote, so reading has to go back to
    // the start. The stream stays open and the caller closes it.
    std::rewind(stream);
    std::string bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) bytes += static_cast<char>(c);
    return bytes;
}

TEST(HeadlessUserPrompt, WritesToTheStreamAndTakesTheDefault)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    HeadlessUserPrompt prompt(stream);
    prompt.Notify(L"Upgrade notice \u00e4");
    EXPECT_FALSE(prompt.AskYesNo(L"Replace it?", false));
    EXPECT_TRUE(prompt.AskYesNo(L"Go on?", true));
    EXPECT_EQ(ReadAll(stream), "Upgrade notice \xc3\xa4\nReplace it?\n(answered No)\nGo on?\n(answered Yes)\n");
    std::fclose(stream);
}

// One set of buttons, the answer expected for it and the full bytes expected on the stream.
struct HeadlessCase {
    PromptButtons buttons;
    PromptAnswer answer;
    const char* written;
};

class HeadlessAnswers : public ::testing::TestWithParam<HeadlessCase> {};

// Without a user every message takes the answer that writes and discards
// nothing, and says so on the stream.
TEST_P(HeadlessAnswers, TakeTheAnswerThatLosesNothing)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    HeadlessUserPrompt prompt(stream);
    EXPECT_EQ(prompt.Ask({L"Go on?", L"Caption", PromptIcon::Warning, GetParam().buttons}), GetParam().answer);
    EXPECT_EQ(ReadAll(stream), GetParam().written);
    std::fclose(stream);
}

// Cancel is taken wherever it is offered. YesNo has no Cancel, so the answer there is No. A
// message with Ok alone leaves nothing to choose, and no answer line is written for it.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HeadlessAnswers,
    ::testing::Values(HeadlessCase{PromptButtons::Ok, PromptAnswer::Ok, "Go on?\n"},
                      HeadlessCase{PromptButtons::YesNo, PromptAnswer::No, "Go on?\n(answered No)\n"},
                      HeadlessCase{PromptButtons::YesNoCancel, PromptAnswer::Cancel, "Go on?\n(answered Cancel)\n"},
                      HeadlessCase{PromptButtons::RetryCancel, PromptAnswer::Cancel, "Go on?\n(answered Cancel)\n"},
                      HeadlessCase{PromptButtons::OkCancel, PromptAnswer::Cancel, "Go on?\n(answered Cancel)\n"},
                      HeadlessCase{PromptButtons::OverwriteCancel, PromptAnswer::Cancel,
                                   "Go on?\n(answered Cancel)\n"}));

TEST(HeadlessUserPrompt, ChoosesNoFileAndSaysSo)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    HeadlessUserPrompt prompt(stream);
    FileChoice open;
    open.title = L"Add Existing or New Include";
    FileChoice save;
    // No title is set here, so the line on the stream falls back to the filter text.
    save.filter = L"Class Stores (*.vxcs)";
    EXPECT_EQ(prompt.ChooseFileToOpen(open), std::nullopt);
    EXPECT_EQ(prompt.ChooseFileToSave(save), std::nullopt);
    EXPECT_EQ(ReadAll(stream), "No file can be chosen without a user: Add Existing or New Include\n"
                               "No file can be chosen without a user: Class Stores (*.vxcs)\n");
    std::fclose(stream);
}

// A prompt that knows only notices and yes/no questions answers the rest as
// a headless run does, without a word.
TEST(UserPrompt, APromptWithoutMessageBoxesAnswersAsHeadless)
{
    CountingPrompt counting;
    EXPECT_EQ(counting.Ask({L"Save?", {}, PromptIcon::Question, PromptButtons::YesNoCancel}), PromptAnswer::Cancel);
    EXPECT_EQ(counting.ChooseFileToOpen({}), std::nullopt);
    counting.SetWaitCursor(true);
    counting.SetWaitCursor(false);
    // The fallback answers and the wait cursor calls must not turn into notices.
    EXPECT_EQ(counting.notices, 0);
}

TEST(UserPromptRegistry, InstalledPromptAnswersUntilRemoved)
{
    CountingPrompt counting;
    // Install hands back the prompt that was there before. Null here means none was installed, so
    // an earlier test that left its prompt behind would fail this line.
    EXPECT_EQ(UserPromptRegistry::Install(&counting), nullptr);
    UserPromptRegistry::Current().Notify(L"seen");
    EXPECT_TRUE(UserPromptRegistry::Current().AskYesNo(L"?", false));
    EXPECT_EQ(counting.notices, 1);

    // The registry was given a pointer to a local object, so the prompt has to be taken out before
    // the test ends.
    EXPECT_EQ(UserPromptRegistry::Install(nullptr), &counting);
    ::testing::internal::CaptureStderr();
    // With nothing installed Current still gives a usable prompt, one that writes to stderr and
    // takes the default.
    EXPECT_FALSE(UserPromptRegistry::Current().AskYesNo(L"Headless?", false));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Headless?\n(answered No)\n");
    EXPECT_EQ(counting.notices, 1);
}

} // namespace
