#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "globalinclude/reportinfo.h"
#include "platform/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The bundled sample is what a user opens first and what run.sh compiles: its
// check must find nothing, warnings included, or the first thing a user meets
// is a list of complaints about the sample itself.

namespace {

std::wstring SamplePath(const char* name)
{
    const std::string path = std::string(VX_FIXTURES_DIR) + "/../../samples/" + name;
    return std::wstring(path.begin(), path.end());  // the sample paths are ASCII
}

std::wstring LineText(const CReportEntry& line)
{
    return vx::Format(L"%ls [%ls] %ls", line.code, line.constructName, line.message);
}

TEST(SampleCheck, FindsNeitherErrorsNorWarnings)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Warning);
    CVXClassStore store;
    store.SetModulePath(SamplePath("bin/vxbxr"));
    ASSERT_EQ(store.LoadRootLibrary(SamplePath("ProcessPlant.vxcl")).GetRootResult(), S_OK);
    CReportInfo list;
    store.RunCheck(list, true, nullptr, false);

    std::vector<std::wstring> findings;
    for (std::size_t i = 0; i + 1 < list.GetCount(); ++i) findings.push_back(LineText(list.GetAt(i)));
    EXPECT_EQ(findings, std::vector<std::wstring>{});
    ASSERT_GE(list.GetCount(), 1u);
    EXPECT_EQ(LineText(list.GetAt(list.GetCount() - 1)), L" [ProcessPlant] 0 errors found. 0 warnings");
    // The load's only empty line brings the pane to the front.
    std::vector<std::wstring> redLines;
    for (const vxtest::PaneLine& line : capture.pane.lines) {
        if (!line.text.empty()) redLines.push_back(line.text);
    }
    EXPECT_EQ(redLines, std::vector<std::wstring>{});
}

} // namespace
