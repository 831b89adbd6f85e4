/*
 * Compiles a class store through the application object and checks the messages, the log lines and
 * the output file. Each case first changes the library on disk; the test then opens it, sets the
 * warning preference, queues the user's answers and starts the compile. The scripted prompt and
 * the captured errors and log are set up before the application, so they see everything it
 * reports.
 */
#include "shell/documenttestsupport.h"

#include "app/startup/vxbxrapp.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace doctest;

constexpr wchar_t kCheckQuestion[] = L"Do you want to check the libraries for errors before compiling the class store?";
constexpr wchar_t kWritten[] = L"Class store successfully written";
constexpr wchar_t kCheckErrors[] = L"There were errors detected so the class store has not been created";

// The pump library with its Service attribute made a Real without a quantity
// type: a warning (W-A201), no error.
void MakeWarningOnly(const PumpFiles& files)
{
    std::string text = ReadBytes(files.File("Pumps.vxcl"));
    const std::string stringType = "Type=\"String\"";
    // The inner find moves the start to the Service attribute, so the type of an earlier attribute
    // is left alone. If that name is missing, it gives npos, and a search from there gives npos
    // too, which the assertion catches.
    const std::size_t at = text.find(stringType, text.find("Name=\"Service\""));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, stringType.size(), "Type=\"Real\"");
    vxtest::WriteBytes(files.File("Pumps.vxcl"), text);
}

void UseCheckErrors(const PumpFiles& files)
{
    std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/batch/CheckErrors.vxcl", files.File("Pumps.vxcl"),
                               std::filesystem::copy_options::overwrite_existing);
}

struct CheckCase {
    const char* name;
    // Runs before the library is opened, because it changes the file and not a loaded document.
    void (*prepare)(const PumpFiles&);
    bool showWarnings;
    std::vector<std::wstring> messages;  // every text shown, in order
    bool compiled;
    std::vector<std::wstring> logged;    // lines of the check in the log
    std::vector<std::wstring> notLogged;
};

class CompileCheck : public ::testing::TestWithParam<CheckCase> {};

// A document the application opens checks before its compile with the user's
// ShowWarnings preference: warnings are listed or not, and only errors stop
// the compile.
TEST_P(CompileCheck, ReadsShowWarningsAndStopsOnlyForErrors)
{
    const CheckCase& run = GetParam();
    vxtest::ScopedTempFolder settings;
    PumpFiles files;
    run.prepare(files);
    ScriptedPrompt prompt;
    CapturedErrors errors;
    CapturedLog log;
    CVXBXRApp app(std::make_unique<QSettings>(QString::fromStdString(settings.File("settings.ini")),
                                              QSettings::IniFormat));
    LibraryDocument* document = app.OpenDocumentFile(files.Path("Pumps.vxcl"));
    ASSERT_NE(document, nullptr);
    app.GetPreferences().showWarnings = run.showWarnings;
    // Both are queued before the compile starts, as it asks while it runs: the class store file to
    // write, and a Yes to the check question.
    prompt.files = {files.Path("Pumps.vxcs")};
    prompt.answers = {PromptAnswer::Yes};

    document->OnCompileClassStore();

    // Comparing the whole list also fails on an extra message or a changed order.
    EXPECT_EQ(prompt.Texts(), run.messages);
    EXPECT_EQ(std::filesystem::exists(files.File("Pumps.vxcs")), run.compiled);
    EXPECT_TRUE(errors.shown.empty());
    for (const std::wstring& line : run.logged) EXPECT_EQ(log.Count(line), 1) << line;
    for (const std::wstring& line : run.notLogged) EXPECT_EQ(log.Count(line), 0) << line;
}

// The first two cases use the same library and differ only in the flag: both write the class
// store, but only the first logs W-A201 and counts 1 warning. In the third the check finds an
// error, so the last message changes and no file may exist.
INSTANTIATE_TEST_SUITE_P(
    Libraries, CompileCheck,
    ::testing::Values(CheckCase{"WarningShown", MakeWarningOnly, true, {kCheckQuestion, kWritten}, true,
                                {L"W-A201: ", L"0 errors found. 1 warnings\n"}, {L"Warnings surpressed."}},
                      CheckCase{"WarningSuppressed", MakeWarningOnly, false, {kCheckQuestion, kWritten}, true,
                                {L"0 errors found. Warnings surpressed.\n"}, {L"W-A201"}},
                      CheckCase{"Error", UseCheckErrors, true, {kCheckQuestion, kCheckErrors}, false,
                                {L"E-C105: Turbomachine: The superclass 'Turbomachine' does not exist\n"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
