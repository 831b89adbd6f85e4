#pragma once

#include "classstore/checkcompilesupport.h"
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace vxtest {

// The check set: R.vxcl includes the writable B.vxci and the class store
// S.vxcs, which holds the quantity types Length, Diameter (on Length) and
// Press, the enumerations Finish and Grade, the class Pump with the composite
// view CV (an attribute of every type), the view Sheet (extended in R) and the
// view StoreOnly, both bound to CV. B holds the view Target, the view Top with
// the two-level node views Top.Node and Top.Node.SubNode, and the view Holder
// with the hidden view "Hidden.Part". R holds one view per kind of finding
// (A.B, Faults, Dup, Disabled, Triple) and the view Links bound to CV.
// Checks only read, so the fixture folder is loaded in place.
class ClassViewCheckTest : public ::testing::Test {
protected:
    ClassViewCheckTest() { store.SetClassStoreHost(&host); }

    void SetUp() override { LoadFixtureRoot(store, "views/classviewcheck/R.vxcl"); }

    CCSClassView& View(const wchar_t* name)
    {
        CCSClassView* view = store.FindItem<CCSClassView>(name);
        EXPECT_NE(view, nullptr) << "no class view " << std::string(name, name + std::wcslen(name));
        return *view;
    }
    CCSClassViewAttribute& Attribute(const wchar_t* view, const wchar_t* name)
    {
        return *View(view).FindAttribute(name);
    }
    CCSClassViewBinding& Binding(const wchar_t* name) { return *store.FindItem<CCSClassViewBinding>(name); }

    // The lines that carry a code, as ReportLineText writes them, in order.
    static std::vector<std::wstring> CodedLines(const CReportInfo& list)
    {
        std::vector<std::wstring> lines;
        for (const CReportEntry& entry : list.GetEntries()) {
            if (!entry.code.empty()) lines.push_back(ReportLineText(entry));
        }
        return lines;
    }

    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    RecordingStoreHost host;
    CVXClassStore store;
};

} // namespace vxtest
