#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::FileNames;
using vxtest::LogTranscript;
using vxtest::RecordingErrorDisplay;
using vxtest::RecordingPrompt;
using vxtest::StoreFixtureCopy;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The plant set loaded into a store whose program lies in the set's Suite/bin.
class PlantLoad : public ::testing::Test {
protected:
    PlantLoad() : set("plant") { store.SetModulePath(set.ModulePath()); }

    HRESULT Load(const std::string& root) { return store.LoadRootLibrary(set.WideFile("Project/" + root)); }

    StoreFixtureCopy set;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    CVXClassStore store;
};

TEST_F(PlantLoad, TheCleanSetLogsItsLoadAndCombine)
{
    ASSERT_EQ(Load("Plant.vxcl"), S_OK);
    const std::wstring root = set.WideFile("Project/Plant.vxcl");
    EXPECT_THAT(log.Lines(),
                ElementsAre(L"[1] Library Search Path(0) = " + set.SearchFolder(), L"[2] Loading Root Library " + root,
                            L"[1] Loading Include Library Piping.vxci", L"[1] Loading Include Library Extras.vxci",
                            L"[1] Loading Include Library SystemModel.vxcs", L"[1] Loading Include Library Units.vxcs",
                            L"[1] Loading Include Library Piping.vxci", L"[1]    library already included.",
                            L"[2] Combining Class Libraries...", L"[1]     Reset CS Items",
                            L"[1]     Compute library precedence list", L"[1] Library precedence order is : ",
                            L"[1]   Plant.vxcl", L"[1]   Piping.vxci", L"[1]   SystemModel.vxcs", L"[1]   Units.vxcs",
                            L"[3]     Removing library Extras.vxci - it is no longer referenced directly or indirectly",
                            L"[1]   Processing Library Units.vxcs", L"[1]   Processing Library SystemModel.vxcs",
                            L"[1]   Processing Library Piping.vxci", L"[1]   Processing Library Plant.vxcl",
                            L"[1]     Post process items", L"[2] Combining Class Libraries...finished"));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(prompt.notices.empty());
}

} // namespace
