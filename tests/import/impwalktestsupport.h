#pragma once

#include "importstoretest.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The import walk set in a temporary folder: legacy libraries with a UOM file
// (legacy/), a working library W.vxcl (w/), another current library (merge/),
// malformed files (bad/) and small stores with node views (views/). GUIDs come
// from a counter so that saved files are stable.
class ImportWalkTest : public ImportStoreTest {
protected:
    ImportWalkTest() : ImportStoreTest("import_walk", 0x300) {}

    // The user's log level: Trace is "High", Detail "Normal".
    static void SetUserLevel(LogSeverity threshold) { CVXBXRModule::Instance().SetLogThreshold(threshold); }
    static LogSeverity UserLevel() { return CVXBXRModule::Instance().GetLogThreshold(); }

    std::wstring File(const std::string& relative) const { return set.WideFile(relative); }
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
