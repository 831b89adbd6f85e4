#pragma once

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vxtest {

// The path of a fixture file, wide.
inline std::wstring FixturePath(const char* relative)
{
    const std::string path = std::string(VX_FIXTURES_DIR) + "/" + relative;
    return std::wstring(path.begin(), path.end());  // the fixture paths are ASCII
}

// Loads the fixture root library with its includes and combines, the search
// path pointing into the fixture folder so that no installed library joins in.
inline void LoadFixtureRoot(CVXClassStore& store, const char* relative)
{
    store.SetModulePath(FixturePath("bin/vxbxr"));
    ASSERT_EQ(store.LoadRootLibrary(FixturePath(relative)).GetRootResult(), S_OK) << relative;
}

// One report line as text: code, severity, construct, location, message.
inline std::wstring ReportLineText(const CReportEntry& line)
{
    return vx::Format(L"%ls %d [%ls] {%d,%ls,%ls,%d} %ls", line.code, line.severity, line.constructName,
                      line.location.kind, line.location.constructName, line.location.subName, line.location.index,
                      line.message);
}

inline std::vector<std::wstring> Sorted(std::vector<std::wstring> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines from first up to end, as text, sorted.
inline std::vector<std::wstring> SortedReportLines(const CReportInfo& list, std::size_t first, std::size_t end)
{
    std::vector<std::wstring> lines;
    for (std::size_t i = first; i < end; ++i) lines.push_back(ReportLineText(list.GetAt(i)));
    return Sorted(std::move(lines));
}

} // namespace vxtest
