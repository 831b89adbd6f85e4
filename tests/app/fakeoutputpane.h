#pragma once

#include "globalinclude/findinfo.h"

#include "shell/ioutputpane.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"

#include <string>
#include <vector>

namespace vxtest {

// The Output pane as the main window fills it: the real result lists, and a
// record of what was filled, cleared and logged, in order.
class FakeOutputPane final : public IOutputPane {
public:
    CReportInfo& GetReportInfo() override { return report; }
    CUsageInfo& GetUsageInfo() override { return usage; }
    CFindInfo& GetFindInfo() override { return find; }

    void FillReportList() override { calls.emplace_back("FillReport"); }
    void FillUsageList() override { calls.emplace_back("FillUsage"); }
    void FillFindList() override { calls.emplace_back("FillFind"); }

    void ClearReportList() override
    {
        report.RemoveAll();
        calls.emplace_back("ClearReport");
    }
    void ClearUsageList() override
    {
        usage.RemoveAll();
        calls.emplace_back("ClearUsage");
    }
    void ClearFindList() override
    {
        find.RemoveAll();
        calls.emplace_back("ClearFind");
    }

    void AppendOutput(std::wstring_view text, bool, const QTextCharFormat*) override { log += text; }
    void OutputColoredText(std::wstring_view text, bool, Rgb) override { log += text; }

    CReportInfo report;
    CUsageInfo usage;
    CFindInfo find;
    std::vector<std::string> calls;
    std::wstring log;
};

} // namespace vxtest
