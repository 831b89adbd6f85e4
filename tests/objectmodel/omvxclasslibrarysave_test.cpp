/*
 * Checks when saving a library writes its file, when it is refused, and what is left on disk in
 * each case. Save takes the writer as an argument, so a recording writer shows whether it was
 * reached and with which path, while a second one drives the XML writer into errors. A test
 * usually puts a file of known content in place, calls Save, and then compares the result, the
 * thread's error text, the file's bytes and the modified flag.
 */
#include "objectmodel/omvxclasslibrary.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/vxxmlfilewriter.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omtestsupport.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

using vxtest::ReadBytes;
using vxtest::RecordingFileWriter;
using vxtest::ScopedModuleCapture;
using vxtest::ScopedTempFolder;
using vxtest::ThreadErrorDescription;

const std::string kOldContent = "<?xml version=\"1.0\"?>\r\n<VXClassLibrary Name=\"Plant\" Format=\"1\"/>";

class SaveTest : public ::testing::Test {
protected:
    // The library starts modified but without a path; a test that needs a file has to set one, and
    // the missing file name case relies on its absence.
    SaveTest()
    {
        library.Name.Assign(L"Plant");
        library.SetModified(true);
    }

    std::wstring PutOldFile(const std::string& name, mode_t mode)
    {
        vxtest::WriteBytes(folder.File(name), kOldContent);
        EXPECT_EQ(::chmod(folder.File(name).c_str(), mode), 0);
        library.SetPath(folder.WideFile(name));
        return folder.WideFile(name);
    }

    // Counts the folder's entries, so that a temporary file left behind by a failed write shows up
    // as a count above one.
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                                      std::filesystem::directory_iterator()));
    }

    ScopedTempFolder folder;
    ScopedModuleCapture capture{LogSeverity::Detail};
    RecordingFileWriter writer{"new content"};
    COMVXClassLibrary library;
};

TEST_F(SaveTest, WritesThroughTheWriterAndLeavesTheFlagToTheCaller)
{
    const std::wstring path = PutOldFile("Plant.vxcl", 0644);

    EXPECT_EQ(library.Save(writer), S_OK);

    ASSERT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(writer.calls[0].library, &library);
    EXPECT_EQ(writer.calls[0].path, path);
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), "new content");
    // Save does not clear the flag even on success, so a caller that forgets to do so keeps a
    // library that still counts as modified.
    EXPECT_TRUE(library.IsModified());
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

// The library file writer with a misuse of the XML writer before the library
// is written.
class MisusingFileWriter final : public ILibraryFileWriter {
public:
    explicit MisusingFileWriter(std::function<void(ivxXMLFileWriter&)> misuse) : misuse_(std::move(misuse)) {}

    HRESULT WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path) override
    {
        vx::com::ComPtr<ivxXMLFileWriter> writer;
        const HRESULT opened = CreateXMLFileWriter(std::wstring(path).c_str(), 0, writer.ReleaseAndGetAddressOf());
        if (Failed(opened)) return opened;
        // The library is written after the misuse whatever came of it, and only the result of that
        // writing is passed back, so it has to carry the earlier error.
        misuse_(*writer);
        return WriteLibraryDocument(library, *writer);
    }

private:
    std::function<void(ivxXMLFileWriter&)> misuse_;
};

TEST_F(SaveTest, WriterMisuseFailsTheSaveAndKeepsTheOldFile)
{
    struct Injection {
        const char* what;
        std::function<void(ivxXMLFileWriter&)> misuse;
        const wchar_t* desc;
    };
    const Injection injections[] = {
        {"an element never ended", [](ivxXMLFileWriter& w) { EXPECT_EQ(w.StartElement(L"Stray"), S_OK); },
         L"Cannot close the file while XML elements are still open"},
        {"an end tag without its start", [](ivxXMLFileWriter& w) { EXPECT_EQ(w.EndElement(L"Stray"), E_FAIL); },
         L"Cannot close more XML elements than are currently open"},
    };
    for (const Injection& row : injections) {
        SCOPED_TRACE(row.what);
        // Each row starts from a fresh old file, so one row's damage cannot hide or cause a
        // failure in the next.
        PutOldFile("Plant.vxcl", 0644);
        MisusingFileWriter misusing(row.misuse);
        EXPECT_EQ(library.Save(misusing), E_FAIL);
        EXPECT_EQ(ThreadErrorDescription(), row.desc);
        EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(SaveTest, ACompiledLibraryIsNeverWritten)
{
    vxtest::WriteBytes(folder.File("System.vxcs"), kOldContent);
    library.SetPath(folder.WideFile("System.vxcs"));
    struct stat before {};
    ASSERT_EQ(::stat(folder.File("System.vxcs").c_str(), &before), 0);

    // Success is returned although nothing is written, so S_OK from Save does not prove that the
    // writer ran.
    EXPECT_EQ(library.Save(writer), S_OK);

    struct stat after {};
    ASSERT_EQ(::stat(folder.File("System.vxcs").c_str(), &after), 0);
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_EQ(ReadBytes(folder.File("System.vxcs")), kOldContent);
    // Equal bytes alone would not reveal a rewrite with the same content; the modification time,
    // down to nanoseconds, does.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(SaveTest, ALibraryWithoutFileNameIsRefused)
{
    EXPECT_EQ(library.Save(writer), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"Could not save library Plant, its filename has not been set");
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_TRUE(library.IsModified());
}

TEST_F(SaveTest, AReadOnlyFileIsRefusedAndKeptAlsoForRoot)
{
    const std::wstring path = PutOldFile("Plant.vxcl", 0444);

    // Under root a write to this 0444 file could succeed, so Save has to refuse on the mode bits
    // before it calls the writer.
    EXPECT_EQ(library.Save(writer), E_FAIL);

    EXPECT_EQ(ThreadErrorDescription(), L"Could not save library Plant, the file " + path + L" is read only");
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
    EXPECT_TRUE(library.IsModified());
}

TEST_F(SaveTest, APartlyLoadedLibraryIsNeverSavedOverItsFile)
{
    const std::wstring path = PutOldFile("Plant.vxcl", 0644);
    library.MarkLoadFailed();

    EXPECT_EQ(library.Save(writer), E_FAIL);

    // A failed load also makes the library read-only, but the error must name the incomplete load
    // and not the file's mode, which is 0644 here.
    EXPECT_EQ(ThreadErrorDescription(),
              L"Could not save library Plant, the file " + path + L" was not loaded completely");
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
    EXPECT_TRUE(library.IsModified());
}

TEST_F(SaveTest, AFailedWriteReturnsTheWritersErrorAndKeepsTheOldFile)
{
    PutOldFile("Plant.vxcl", 0644);
    HRESULT hr = S_OK;
    {
        // The inner block ends the simulated write failure before the checks below touch the
        // files.
        vx::ScopedWriteFailure diskFull(ENOSPC, 4);
        hr = library.Save(writer);
    }

    EXPECT_TRUE(Failed(hr));
    EXPECT_EQ(ThreadErrorDescription(), L"Can't write to file");
    // Unlike the refusals, this failure happens inside the writer, so one call is recorded.
    EXPECT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_TRUE(library.IsModified());
}

} // namespace
