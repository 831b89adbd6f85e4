/*
 * Registers programs whose paths contain characters special to a desktop entry, then decodes the
 * Exec value from the written file and expects the original path back. ProgramOfExec undoes the
 * layers of escaping in the reverse order of their making. The written file then goes to
 * desktop-file-validate where that tool is installed.
 */
#include "app/registration/serverregistration.h"
#include "platform/utf8.h"
#include "registrationtestsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The program path a desktop reads back from an Exec value: the string
// escapes undone, then the one quoted argument, then "%%" as '%'.
std::string ProgramOfExec(const std::string& exec)
{
    std::string unescaped;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        // Drops the backslash and keeps the character after it. For a quote in the path the file
        // holds two backslashes and a quote; this pass leaves one backslash and the quote, and the
        // loop below leaves the quote.
        if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
        unescaped += exec[i];
    }
    // Five characters is the shortest possible form: two quotes, a space and %f. The check also
    // keeps the subtraction in substr from wrapping around.
    if (unescaped.size() < 5 || unescaped.front() != '"' || unescaped.substr(unescaped.size() - 3) != " %f") {
        return "<not one quoted argument and %f: " + unescaped + ">";
    }
    std::string program;
    // Starts after the opening quote and stops before the last four characters, which are the
    // closing quote, the space and %f.
    for (std::size_t i = 1; i < unescaped.size() - 4; ++i) {
        if (unescaped[i] == '\\') {
            ++i;
        } else if (unescaped[i] == '"') {
            // A bare quote would end the argument early. The returned text cannot equal a path, so
            // the comparison fails and prints the reason.
            return "<unescaped quote in " + unescaped + ">";
        } else if (unescaped[i] == '%') {
            if (unescaped[++i] != '%') return "<lone percent in " + unescaped + ">";
        }
        program += unescaped[i];
    }
    return program;
}

class DesktopEntryExec : public vxtest::TemporaryFolderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DesktopEntryExec, ReadsBackAsTheProgramPathAndPassesTheValidator)
{
    const std::string program = GetParam();
    RegistrationSetup setup;
    setup.module = ModuleIdentity::ForProgram(vx::Utf8ToWide(program));
    setup.dataHome = vx::Utf8ToWide(folder_.string());
    // Messages go straight to the test's own output, since this test expects none.
    setup.messages = stderr;
    ASSERT_EQ(UpdateRegistry(setup, true), S_OK);

    const std::string entryPath = (folder_ / "applications/vxbxr.desktop").string();
    const vxtest::IniGroups entry = vxtest::ParseIni(vxtest::ReadWholeFile(entryPath));
    EXPECT_EQ(ProgramOfExec(entry.at("Desktop Entry").at("Exec")), program);

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The path has been compared by now, so a machine without the tool misses the second half of
    // the test alone.
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess process;
    process.start(validator, {QString::fromStdString(entryPath)});
    ASSERT_TRUE(process.waitForFinished());
    // Both streams are read, so a complaint is seen wherever the tool prints it.
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("error")) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, DesktopEntryExec,
                         ::testing::Values("/usr/bin/vxbxr", "/opt/my tools/vxbxr", "/opt/say \"hi\"/vxbxr",
                                           "/opt/100%/vxbxr", "/opt/a\\b/$HOME/`x`/vxbxr",
                                           "/opt/\xC3\xA9t\xC3\xA9 & 'x' (1);|<>*?#~/vxbxr"));

} // namespace
