/*
 * Runs UpdateRegistry against a data folder under the test's temporary folder and compares what it
 * leaves there with the texts held here. MakeSetup builds the input: the program path, dataHome_,
 * a callback that records cache refreshes in refreshed_, and a temporary stream for messages. A
 * test can therefore check the returned status, the files, the refreshes and the messages of one
 * call together. Failures run through a table of prepared obstacles, and a before-and-after
 * listing shows that nothing more was written. Calls within one test share the same folder, stream
 * and refresh list, so the counts add up from call to call.
 */
#include "app/registration/serverregistration.h"
#include "classstore/creatableclasses.h"
#include "globalinclude/capturingsinks.h"
#include "platform/guid.h"
#include "platform/utf8.h"
#include "shell/programicon.h"
#include "registrationtestsupport.h"
#include "support/filecloser.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vxtest::ReadWholeFile;
using vxtest::WriteWholeFile;

// The entry expected for the default program path of MakeSetup, "/opt/vx 100%/bin/vxbxr". Its
// space makes the quotes in Exec necessary, and its percent sign appears doubled because a single
// one begins a field code there, as in the %f at the end.
const std::string kDesktopEntry = "[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Tolvik Ferrano V12 - tolvikHUB - BXR\n"
                                  "Exec=\"/opt/vx 100%%/bin/vxbxr\" %f\n"
                                  "Icon=vxbxr\n"
                                  "Terminal=false\n"
                                  "MimeType=application/x-vxbxr-classlibrary;application/x-vxbxr-classstore;\n";

// Compared as one string, so indentation and the order of the types count as well. The third type,
// for *.vxci, has no counterpart in the MimeType key of kDesktopEntry.
const std::string kMimePackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-vxbxr-classlibrary\">\n"
    "    <sub-class-of type=\"application/xml\"/>\n"
    "    <comment>Tolvik Quorin Class Library</comment>\n"
    "    <glob pattern=\"*.vxcl\"/>\n"
    "  </mime-type>\n"
    "  <mime-type type=\"application/x-vxbxr-classstore\">\n"
    "    <sub-class-of type=\"application/xml\"/>\n"
    "    <comment>Tolvik Quorin Class Store</comment>\n"
    "    <glob pattern=\"*.vxcs\"/>\n"
    "  </mime-type>\n"
    "  <mime-type type=\"application/x-vxbxr-classlibraryinclude\">\n"
    "    <sub-class-of type=\"application/xml\"/>\n"
    "    <comment>Tolvik Quorin Library Include</comment>\n"
    "    <glob pattern=\"*.vxci\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

using vxtest::kOwnFiles;

using vxtest::FileCloser;

// Every file under the folder, as paths relative to it.
std::set<std::string> FilesUnder(const fs::path& folder)
{
    // Collected in a set, so a comparison does not depend on the order in which the iterator meets
    // the entries.
    std::set<std::string> files;
    // A missing folder or a plain file of that name gives the empty set, where the iterator below
    // would throw.
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are left out, so empty ones that stay behind after a removal do not show up in a
        // comparison.
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
    }
    return files;
}

// Holds the destinations that a RegistrationSetup points to. They live as long as the test, so
// several setups made in one test write to the same places.
class Registration : public vxtest::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        // The base must run first, because it gives folder_ its value and dataHome_ is derived
        // from it.
        TemporaryFolderTest::SetUp();
        // The path is named but not created. The registration has to make the folder itself, and a
        // test can put a plain file in its place beforehand.
        dataHome_ = folder_ / "data";
        messages_.reset(std::tmpfile());
        ASSERT_NE(messages_, nullptr);
    }

    // The setup holds a raw stream pointer and a callback that captures this fixture, so it must
    // not outlive the test. Each call returns a new setup over the same data folder, which lets a
    // test register and then unregister.
    RegistrationSetup MakeSetup(const std::wstring& programPath = L"/opt/vx 100%/bin/vxbxr")
    {
        RegistrationSetup setup;
        setup.module = ModuleIdentity::ForProgram(programPath);
        setup.dataHome = vx::Utf8ToWide(dataHome_.string());
        // Keeps the folder it is given rather than just counting, so a test can check both how
        // often the refresh ran and for which folder.
        setup.refreshDatabases = [this](const std::wstring& home) { refreshed_.push_back(home); };
        setup.messages = messages_.get();
        return setup;
    }

    // Returns what has been written since the test began, not just what is new, because each call
    // reads again from the start of the stream.
    std::string Messages()
    {
        // A stream open for both directions needs a flush or a reposition between writing and
        // reading.
        std::fflush(messages_.get());
        std::rewind(messages_.get());
        std::string text;
        // Reading up to the end of the file is also what allows a later UpdateRegistry call to
        // write to the same stream again.
        for (int c = std::fgetc(messages_.get()); c != EOF; c = std::fgetc(messages_.get())) {
            text += static_cast<char>(c);
        }
        return text;
    }

    // The index follows kOwnFiles: 0 is the MIME package, 1 the desktop entry, 2 the automation
    // file and 3 the icon.
    std::string Own(std::size_t index) { return ReadWholeFile(dataHome_ / kOwnFiles[index]); }

    fs::path dataHome_;
    std::vector<std::wstring> refreshed_;
    std::unique_ptr<std::FILE, FileCloser> messages_;
};

// The program's icon in the resources, as the registration copies it.
std::string ProgramIconBytes()
{
    QFile icon(QString::fromWCharArray(kProgramIconResource));
    // A resource that cannot be opened gives an empty string, which the caller has to rule out
    // before comparing.
    if (!icon.open(QIODevice::ReadOnly)) return {};
    return icon.readAll().toStdString();
}

TEST_F(Registration, WritesItsFilesAndRefreshesTheCachesOnce)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);

    ASSERT_EQ(UpdateRegistry(MakeSetup(), true), S_OK) << Messages();

    // Equality of the sets also rules out extra files, such as a temporary one left beside its
    // target.
    EXPECT_EQ(FilesUnder(dataHome_), std::set<std::string>(kOwnFiles.begin(), kOwnFiles.end()));
    EXPECT_EQ(Own(0), kMimePackage);
    EXPECT_EQ(Own(1), kDesktopEntry);
    // ReadWholeFile gives an empty string for a missing file. Without this check a missing
    // resource and a missing icon would compare as equal.
    ASSERT_FALSE(ProgramIconBytes().empty());
    EXPECT_EQ(Own(3), ProgramIconBytes()) << "an image is copied as it is";
    // A vector with one element checks two things at once: a single refresh, and the data folder
    // as its argument.
    EXPECT_EQ(refreshed_, std::vector<std::wstring>{vx::Utf8ToWide(dataHome_.string())});
    EXPECT_EQ(Messages(), "");
    // One detail line is expected for each file. The count is asserted first because the next
    // check indexes into the lines.
    ASSERT_EQ(capture.debug.lines.size(), kOwnFiles.size());
    EXPECT_EQ(capture.debug.lines[1], L"Registered " + vx::Utf8ToWide((dataHome_ / kOwnFiles[1]).string()) + L"\n");
    EXPECT_TRUE(capture.pane.lines.empty());
}

TEST_F(Registration, FilesAreUtf8WithoutByteOrderMarkAndWithLineFeeds)
{
    ASSERT_EQ(UpdateRegistry(MakeSetup(), true), S_OK) << Messages();
    for (std::size_t i = 0; i < kOwnFiles.size(); ++i) {
        const std::string bytes = Own(i);
        SCOPED_TRACE(kOwnFiles[i]);
        ASSERT_FALSE(bytes.empty());
        // These three bytes are the UTF-8 form of the byte order mark.
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        // The loop takes in the icon too, so the image in the resources must itself be free of
        // carriage returns and end with a line feed.
        EXPECT_EQ(bytes.back(), '\n');
    }
}

TEST_F(Registration, AutomationFileNamesTheProgIdsAndOnlyTheApplicationStartsTheServer)
{
    ASSERT_EQ(UpdateRegistry(MakeSetup(), true), S_OK) << Messages();
    const vxtest::IniGroups groups = vxtest::ParseIni(Own(2));

    const std::string application = "{38000222-C110-4D6D-8299-BF19AB8AF9F5}";
    // The percent sign stays single here, unlike in the desktop entry, since the doubling belongs
    // to the Exec key.
    const std::string server = "\"/opt/vx 100%/bin/vxbxr\" /Automation";
    // Maps are compared, so the order of groups and keys in the file is free, but an extra group
    // or key fails. The groups with a version in their name have no CurVer, and those of
    // AttributeUsage have no Server.
    const vxtest::IniGroups expected{
        {"VXBXR.Application",
         {{"CLSID", application},
          {"Description", "VXBXR Application Class"},
          {"CurVer", "VXBXR.Application.380"},
          {"Server", server}}},
        {"VXBXR.Application.380",
         {{"CLSID", application}, {"Description", "VXBXR Application Class"}, {"Server", server}}},
        {"VXBXR.AttributeUsage",
         {{"CLSID", "{38000226-C110-4D6D-8299-BF19AB8AF9F5}"},
          {"Description", "VXBXR AttributeUsage Class"},
          {"CurVer", "VXBXR.AttributeUsage.380"}}},
        {"VXBXR.AttributeUsage.380",
         {{"CLSID", "{38000226-C110-4D6D-8299-BF19AB8AF9F5}"}, {"Description", "VXBXR AttributeUsage Class"}}},
    };
    EXPECT_EQ(groups, expected);
}

TEST_F(Registration, AutomationFileAgreesWithTheCreatableClasses)
{
    ASSERT_EQ(UpdateRegistry(MakeSetup(), true), S_OK) << Messages();
    const vxtest::IniGroups groups = vxtest::ParseIni(Own(2));
    // Ties the file to the class table itself: a class added to CreatableClasses without matching
    // groups in the automation file fails here, even if the fixed list in the test above was not
    // extended.
    for (const vx::com::RegisteredClass& registered : CreatableClasses().Classes()) {
        for (const std::wstring_view progId : {registered.progId, registered.versionedProgId}) {
            const auto group = groups.find(vx::WideToUtf8(progId));
            // Stops the test before the iterator is used, and names the identifier that has no
            // group.
            ASSERT_NE(group, groups.end()) << vx::WideToUtf8(progId);
            EXPECT_EQ(group->second.at("CLSID"), vx::WideToUtf8(vx::com::GuidToText(registered.clsid)));
            EXPECT_EQ(group->second.at("Description"), vx::WideToUtf8(registered.description));
            // Made inside a running server, never by starting one of its own.
            EXPECT_EQ(group->second.count("Server"), 0u);
        }
        EXPECT_EQ(groups.at(vx::WideToUtf8(registered.progId)).at("CurVer"),
                  vx::WideToUtf8(registered.versionedProgId));
    }
}

TEST_F(Registration, RegisteringAgainReplacesTheFilesWhole)
{
    // The first run uses another program path, so its desktop entry differs. Equality with
    // kDesktopEntry after the second run shows that the old content was neither kept nor appended
    // to.
    ASSERT_EQ(UpdateRegistry(MakeSetup(L"/old/vxbxr"), true), S_OK) << Messages();
    ASSERT_EQ(UpdateRegistry(MakeSetup(), true), S_OK) << Messages();
    EXPECT_EQ(Own(1), kDesktopEntry);
    EXPECT_EQ(FilesUnder(dataHome_), std::set<std::string>(kOwnFiles.begin(), kOwnFiles.end()));
}

TEST_F(Registration, UnregisteringRemovesExactlyItsOwnFiles)
{
    // These are neighbours in the folders that the registration writes to, so removing a whole
    // folder instead of single files would be noticed.
    const std::vector<std::string> foreign{"mime/packages/other.xml", "applications/other.desktop",
                                           "applications/mimeapps.list", "vxbxr/notes.txt",
                                           "icons/hicolor/scalable/apps/other.svg"};
    for (const std::string& file : foreign) WriteWholeFile(dataHome_ / file, "keep\n");
    ASSERT_EQ(UpdateRegistry(MakeSetup(), true), S_OK) << Messages();
    // The capture starts after registering, so the count below covers the lines of the removal
    // alone.
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);

    ASSERT_EQ(UpdateRegistry(MakeSetup(), false), S_OK) << Messages();

    EXPECT_EQ(FilesUnder(dataHome_), std::set<std::string>(foreign.begin(), foreign.end()));
    for (const std::string& file : foreign) EXPECT_EQ(ReadWholeFile(dataHome_ / file), "keep\n");
    EXPECT_EQ(capture.debug.lines.size(), kOwnFiles.size());
    // One refresh came from registering and one from unregistering, as refreshed_ is not cleared
    // in between.
    EXPECT_EQ(refreshed_.size(), 2u);

    ASSERT_EQ(UpdateRegistry(MakeSetup(), false), S_OK) << "a second unregistration finds nothing to do";
    // The capture is still running, so an unchanged count means that the second call logged no
    // further removal.
    EXPECT_EQ(capture.debug.lines.size(), kOwnFiles.size());
    EXPECT_EQ(Messages(), "");
}

// One obstacle and the call that has to fail on it. The name becomes the last part of the test's
// name, where gtest accepts letters, digits and underscores.
struct FailureCase {
    const char* name;
    bool doRegister;
    // Runs before the listing is taken, so files it creates belong to the expected state.
    std::function<void(const fs::path& dataHome)> prepare;
    std::wstring programPath;
    const char* named;  // what the message must name, relative to the test folder ("" for none)
};

// Registration already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RegistrationFailure : public Registration, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RegistrationFailure, IsToldAndReturnedAndWritesNothingMore)
{
    const FailureCase& c = GetParam();
    c.prepare(dataHome_);
    // Lists folder_ rather than dataHome_: in the first case dataHome_ is a plain file, for which
    // FilesUnder would return the empty set before and after.
    const std::set<std::string> before = FilesUnder(folder_);

    EXPECT_TRUE(Failed(UpdateRegistry(MakeSetup(c.programPath), c.doRegister)));

    const std::string message = Messages();
    EXPECT_NE(message.find("vxbxr: "), std::string::npos);
    // The cases with a faulty program path have no file to name, so their empty string skips this
    // check.
    if (*c.named != '\0') {
        EXPECT_NE(message.find((folder_ / c.named).string()), std::string::npos) << message;
    }
    EXPECT_EQ(message.back(), '\n');
    EXPECT_EQ(FilesUnder(folder_), before);
    EXPECT_TRUE(refreshed_.empty());
}

// For cases where the program path alone is the obstacle.
void Nothing(const fs::path&) {}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistrationFailure,
    ::testing::Values(
        FailureCase{"DataHomeIsAPlainFile", true, [](const fs::path& home) { WriteWholeFile(home, "a file\n"); },
                    L"/usr/bin/vxbxr", "data"},
        FailureCase{"PackagesFolderIsAPlainFile", true,
                    [](const fs::path& home) { WriteWholeFile(home / "mime/packages", "a file\n"); },
                    L"/usr/bin/vxbxr", "data/mime/packages"},
        FailureCase{"ProgramPathWithLineBreak", true, Nothing, L"/usr/bin/vx\nbxr", ""},
        FailureCase{"ProgramPathEmpty", true, Nothing, L"", ""},
        FailureCase{"UnregisterWhereAFolderHoldsTheName", false,
                    [](const fs::path& home) {
                        // WriteWholeFile creates the parent folders, so vxbxr.xml becomes a folder
                        // with a file in it, in the place where the MIME package would be.
                        WriteWholeFile(home / "mime/packages/vxbxr.xml/inside", "x\n");
                    },
                    L"/usr/bin/vxbxr", "data/mime/packages/vxbxr.xml"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(Registration, AFailedFileLeavesTheFilesBeforeItWholeAndNoTemporaryFile)
{
    // A folder that is not empty occupies the name of the third file. The first two files of
    // kOwnFiles are therefore written, the third fails, and the icon after it is not attempted.
    // The folder x does not appear in the listing, which holds regular files.
    fs::create_directories(dataHome_ / "vxbxr/automation.ini/x");
    EXPECT_TRUE(Failed(UpdateRegistry(MakeSetup(), true)));
    EXPECT_EQ(FilesUnder(dataHome_), (std::set<std::string>{"mime/packages/vxbxr.xml", "applications/vxbxr.desktop"}));
    EXPECT_EQ(Own(0), kMimePackage);
    EXPECT_EQ(Own(1), kDesktopEntry);
}

TEST_F(Registration, UnregisteringWithADataHomeThatIsAPlainFileFindsNothingToRemove)
{
    // The same obstacle makes registering fail in the table above; for unregistering it merely
    // means that there is nothing to remove.
    WriteWholeFile(dataHome_, "a file\n");
    EXPECT_EQ(UpdateRegistry(MakeSetup(), false), S_OK) << Messages();
    EXPECT_EQ(ReadWholeFile(dataHome_), "a file\n");
}

} // namespace
