#include "app/frame/helpfilepath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HelpPathCase {
    const char* name;
    const wchar_t* program;
    const wchar_t* help;
};

class HelpFile : public ::testing::TestWithParam<HelpPathCase> {};

// The text before the first "bin/", with regard to case, is the install folder.
TEST_P(HelpFile, LiesBesideTheFirstBinFolderOfTheProgramPath)
{
    EXPECT_EQ(HelpFilePath(GetParam().program), GetParam().help);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HelpFile,
    ::testing::Values(HelpPathCase{"Installed", L"/opt/tf/bin/vxbxr", L"/opt/tf/Help/QoBXR.chm"},
                      HelpPathCase{"NoBinFolder", L"/home/u/build/vxbxr", L"Help/QoBXR.chm"},
                      HelpPathCase{"BinTwice", L"/opt/bin/tf/bin/vxbxr", L"/opt/Help/QoBXR.chm"},
                      HelpPathCase{"UpperCaseBinIsNoMatch", L"/opt/tf/Bin/vxbxr", L"Help/QoBXR.chm"},
                      HelpPathCase{"EndsInBinWithoutSlash", L"/opt/tf/bin", L"Help/QoBXR.chm"},
                      HelpPathCase{"BinInsideAName", L"/opt/cabin/vxbxr", L"/opt/caHelp/QoBXR.chm"},
                      HelpPathCase{"Empty", L"", L"Help/QoBXR.chm"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
