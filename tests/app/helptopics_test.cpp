#include "app/frame/helptopics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct HelpFolderCase {
    const char* name;
    const wchar_t* program;
    const wchar_t* folder;
};

class HelpFolderOf : public ::testing::TestWithParam<HelpFolderCase> {};

// An installed program finds its pages under share/ beside its bin/ folder;
// one in a build tree, beside itself.
TEST_P(HelpFolderOf, FollowsTheProgramsPlace)
{
    EXPECT_EQ(HelpFolder(GetParam().program), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HelpFolderOf,
    ::testing::Values(HelpFolderCase{"Installed", L"/opt/tf/bin/vxbxr", L"/opt/tf/share/vxbxr/help"},
                      HelpFolderCase{"InstalledInUsr", L"/usr/bin/vxbxr", L"/usr/share/vxbxr/help"},
                      HelpFolderCase{"InstalledAtTheRoot", L"/bin/vxbxr", L"/share/vxbxr/help"},
                      HelpFolderCase{"BuildTree", L"/w/build/dev/app/vxbxr", L"/w/build/dev/app/help"},
                      HelpFolderCase{"FolderEndingInBin", L"/home/robin/vxbxr", L"/home/robin/help"},
                      HelpFolderCase{"BinHigherUp", L"/opt/bin/tf/vxbxr", L"/opt/bin/tf/help"},
                      HelpFolderCase{"NoFolder", L"vxbxr", L"help"}),
    [](const auto& info) { return std::string(info.param.name); });

// A topic that names a page or a place the help lacks would open nothing, or
// the top of the page.
TEST(HelpTopics, EachNamesAPageAndAPlaceTheHelpHas)
{
    const std::filesystem::path pages = std::filesystem::path(VX_FIXTURES_DIR) / "../../docs/help";
    for (const HelpTopic& topic : AllHelpTopics()) {
        const std::filesystem::path page = pages / (std::wstring(topic.page) + L".html");
        std::ifstream file(page);
        ASSERT_TRUE(file.good()) << page;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (topic.anchor.empty()) continue;
        const std::string id = "id=\"" + std::string(topic.anchor.begin(), topic.anchor.end()) + "\"";
        EXPECT_NE(text.find(id), std::string::npos) << page << " has no " << id;
    }
}

} // namespace
