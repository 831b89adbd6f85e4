/*
 * Checks the shell that serves runs without windows: while it lives, errors, notices, questions
 * and warnings sent through the global registries and the log end up as text in the stream it was
 * given. Its lifetime is what matters, so each test keeps it in an inner block and looks at the
 * stream or the registry after that block has ended.
 */
#include "app/headless/headlessshell.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "support/filecloser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using vxtest::FileCloser;

// Reads from the start, since the position stands at the end after writing. The character is held
// as an int so that EOF stays distinct from the byte 0xFF.
std::string Contents(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

TEST(HeadlessShell, SendsErrorsNoticesAndRedLogLinesToItsStream)
{
    // Declared outside the block so that the stream outlives the shell writing to it. tmpfile
    // gives null when it cannot create a file.
    std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    ASSERT_NE(stream, nullptr);
    {
        CHeadlessShell shell(stream.get());
        ErrorDisplayRegistry::Current()->Show(L"Could not find library include A.vxci", nullptr);
        UserPromptRegistry::Current().Notify(L"This library has not been upgraded.");
        // Nobody is there to answer: the call returns false, and the stream shows "(answered No)"
        // under the question.
        EXPECT_FALSE(UserPromptRegistry::Current().AskYesNo(L"Overwrite?", false));
        CVXBXRModule::Instance().LogText(LogSeverity::Warning, L"red line\n");
        CVXBXRModule::Instance().LogText(LogSeverity::Progress, L"progress line\n");
    }
    const std::string text = Contents(stream.get());
    EXPECT_NE(text.find("Could not find library include A.vxci\n"), std::string::npos) << text;
    EXPECT_NE(text.find("This library has not been upgraded.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Overwrite?\n(answered No)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("red line\n"), std::string::npos) << text;
    // Searched without the line break, so even a part of a longer line holding this text would
    // fail.
    EXPECT_EQ(text.find("progress line"), std::string::npos) << text;
}

TEST(HeadlessShell, PutsBackWhatItReplaced)
{
    IErrorDisplay* before = ErrorDisplayRegistry::Current();
    {
        CHeadlessShell shell(stderr);
        // Without this check, a shell that installed nothing would pass the last one.
        EXPECT_NE(ErrorDisplayRegistry::Current(), before);
    }
    EXPECT_EQ(ErrorDisplayRegistry::Current(), before);
}

} // namespace
