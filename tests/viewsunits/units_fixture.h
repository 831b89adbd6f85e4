#pragma once

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "support/failingcombinesink.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// The unit and enumeration libraries of tests/fixtures/views/units, copied to
// a temporary folder so that saves and read-only marks stay there, loaded
// with GUIDs from a counter so that written files are stable.
class UnitsFixtureTest : public ::testing::Test {
protected:
    UnitsFixtureTest() : guids_(0x100), scopedGuids_(guids_)
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/views/units", folder.Path(),
                              std::filesystem::copy_options::recursive);
        store.SetModulePath(folder.WideFile("bin/vxbxr"));
    }

    void Load(const char* root)
    {
        ASSERT_EQ(store.LoadRootLibrary(folder.WideFile(root)).GetRootResult(), S_OK) << root;
    }

    std::string File(const char* name) const { return folder.File(name); }
    std::string Bytes(const char* name) const { return ReadBytes(folder.File(name)); }

    // Adds an include line to the copied root before it loads.
    void AddIncludeTo(const char* root, const char* include)
    {
        std::string bytes = Bytes(root);
        const std::string header = "  </Header>";
        bytes.insert(bytes.find(header), std::string("    <Include Library=\"") + include + "\"/>\r\n");
        WriteBytes(File(root), bytes);
    }

    void MakeReadOnly(const char* name) const { ::chmod(folder.File(name).c_str(), 0444); }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    COMVXClassLibrary& Library(const wchar_t* fileName)
    {
        COMVXClassLibrary* library = store.FindIncludedLibrary(fileName);
        EXPECT_NE(library, nullptr);
        return *library;
    }

    // The library saved to its file, and the bytes written.
    std::string SavedBytes(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK);
        return ReadBytes(vx::ToNativePath(library.GetPath().view()));
    }

    // The log lines of the given severity ("[3] ..."), in order.
    std::vector<std::wstring> LinesOfSeverity(int severity) const
    {
        const std::wstring prefix = L"[" + std::to_wstring(severity) + L"] ";
        std::vector<std::wstring> lines;
        for (const std::wstring& line : log.Lines()) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }

    ScopedTempFolder folder;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    CVXClassStore store;

private:
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

// Whether the saved bytes hold the text.
inline bool Holds(const std::string& bytes, const std::string& text) { return bytes.find(text) != std::string::npos; }

// The text between the first occurrence of start and the end marker after it.
inline std::string Between(const std::string& bytes, const std::string& start, const std::string& end)
{
    const std::size_t from = bytes.find(start);
    if (from == std::string::npos) return {};
    const std::size_t to = bytes.find(end, from);
    return bytes.substr(from, to == std::string::npos ? std::string::npos : to + end.size() - from);
}

} // namespace vxtest
