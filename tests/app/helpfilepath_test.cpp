/*
 * Checks how HelpFilePath turns a program's path and a help file's name into the path of that help
 * file, using a table of inputs with the exact string expected for each. Where the path has a bin/
 * folder, the result is the text before it, then Help/ and the name; otherwise it is the relative
 * Help/ and the name. The test compares strings and creates none of the files.
 */
#include "app/frame/helpfilepath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HelpPathCase {
    const char* name;
    const wchar_t* program;
    const wchar_t* help;
    // Cases that leave this out expect QoBXR.chm; those that expect Quorin.chm must name
    // kSupportHelpFile.
    const wchar_t* file = kProgramHelpFile;
};

class HelpFile : public ::testing::TestWithParam<HelpPathCase> {};

// The text before the first "bin/" folder, with regard to case, is the
// install folder; a name that merely ends in "bin" is no such folder.
TEST_P(HelpFile, LiesBesideTheFirstBinFolderOfTheProgramPath)
{
    EXPECT_EQ(HelpFilePath(GetParam().program, GetParam().file), GetParam().help);
}

// BinTwice is cut at the first match: /opt/bin/tf/bin/vxbxr leaves /opt/, hence
// /opt/Help/QoBXR.chm and not /opt/tf/Help/QoBXR.chm.
INSTANTIATE_TEST_SUITE_P(
    Paths, HelpFile,
    ::testing::Values(HelpPathCase{"Installed", L"/opt/tf/bin/vxbxr", L"/opt/tf/Help/QoBXR.chm"},
                      HelpPathCase{"NoBinFolder", L"/home/u/build/vxbxr", L"Help/QoBXR.chm"},
                      HelpPathCase{"BinTwice", L"/opt/bin/tf/bin/vxbxr", L"/opt/Help/QoBXR.chm"},
                      HelpPathCase{"UpperCaseBinIsNoMatch", L"/opt/tf/Bin/vxbxr", L"Help/QoBXR.chm"},
                      HelpPathCase{"EndsInBinWithoutSlash", L"/opt/tf/bin", L"Help/QoBXR.chm"},
                      HelpPathCase{"BinInsideAName", L"/opt/cabin/vxbxr", L"Help/QoBXR.chm"},
                      HelpPathCase{"BinInsideANameBeforeTheBinFolder", L"/home/robin/tf/bin/vxbxr",
                                   L"/home/robin/tf/Help/Quorin.chm", kSupportHelpFile},
                      HelpPathCase{"SupportFile", L"/opt/tf/bin/vxbxr", L"/opt/tf/Help/Quorin.chm", kSupportHelpFile},
                      HelpPathCase{"SupportFileUpperCaseBin", L"/opt/tf/BIN/vxbxr", L"Help/Quorin.chm",
                                   kSupportHelpFile},
                      HelpPathCase{"SupportFileNoBin", L"/usr/local/vxbxr", L"Help/Quorin.chm", kSupportHelpFile},
                      HelpPathCase{"RelativeBinAtTheStart", L"bin/vxbxr", L"Help/QoBXR.chm"},
                      HelpPathCase{"Empty", L"", L"Help/QoBXR.chm"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
