#pragma once

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The import walk set in a temporary folder: legacy libraries with a UOM file
// (legacy/), a working library W.vxcl (w/), another current library (merge/),
// malformed files (bad/) and small stores with node views (views/). GUIDs come
// from a counter so that saved files are stable.
class ImportWalkTest : public FixtureStoreTest {
protected:
    ImportWalkTest() : FixtureStoreTest("import_walk"), guids_(0x300), scopedGuids_(guids_) {}

    void LoadWork()
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("w/W.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }

    // The user's log level: Trace is "High", Detail "Normal".
    static void SetUserLevel(LogSeverity threshold) { CVXBXRModule::Instance().SetLogThreshold(threshold); }
    static LogSeverity UserLevel() { return CVXBXRModule::Instance().GetLogThreshold(); }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    std::wstring File(const std::string& relative) const { return set.WideFile(relative); }

    // The library saved to its file, and the bytes written.
    static std::string SavedBytes(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK);
        return ReadBytes(vx::ToNativePath(library.GetPath().view()));
    }

    static std::string Expected(const std::string& name)
    {
        return ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/import_walk/expected/" + name);
    }

    static std::string Original(const std::string& relative)
    {
        return ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/import_walk/" + relative);
    }

private:
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

// A line of that severity with exactly that text.
inline bool HasLine(const LogTranscript& log, int severity, const std::wstring& text)
{
    return log.Contains(L"[" + std::to_wstring(severity) + L"] " + text);
}

// Some line, of any severity, holds the text.
inline bool MentionsAnywhere(const LogTranscript& log, const std::wstring& text)
{
    for (const std::wstring& line : log.Lines()) {
        if (line.find(text) != std::wstring::npos) return true;
    }
    return false;
}

} // namespace vxtest
