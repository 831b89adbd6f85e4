#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/userpromptregistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class CountingPrompt final : public IUserPrompt {
public:
    void Notify(std::wstring_view) override { ++notices; }
    bool AskYesNo(std::wstring_view, bool) override { return true; }
    int notices = 0;
};

std::string ReadAll(std::FILE* stream)
{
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

TEST(UserPromptRegistry, InstalledPromptAnswersUntilRemoved)
{
    CountingPrompt counting;
    EXPECT_EQ(UserPromptRegistry::Install(&counting), nullptr);
    UserPromptRegistry::Current().Notify(L"seen");
    EXPECT_TRUE(UserPromptRegistry::Current().AskYesNo(L"?", false));
    EXPECT_EQ(counting.notices, 1);

    EXPECT_EQ(UserPromptRegistry::Install(nullptr), &counting);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(UserPromptRegistry::Current().AskYesNo(L"Headless?", false));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Headless?\n(answered No)\n");
    EXPECT_EQ(counting.notices, 1);
}

} // namespace
