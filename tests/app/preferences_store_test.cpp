/*
 * Checks the XML settings store as a tree in memory and as bytes on disk: round trips, the exact
 * file layout, a missing file, damaged files and a save that fails. Trees are flattened to lists
 * of texts for comparison. A store reads its file once, in Prepare, so tests that look at saved
 * content open a second store on the same path.
 */
#include "app/settings/settingsfile.h"
#include "app/settings/settingsstore.h"
#include "preferencesfixture.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using vxtest::PreferencesTest;

// Every value of the tree as "path/name=text", children after values, so that
// two trees compare in one expectation.
void Flatten(const SettingsNode& node, const std::wstring& path, std::vector<std::wstring>& out)
{
    for (const auto& [name, text] : node.Values()) out.push_back(path + name + L"=" + text);
    for (const auto& child : node.Children()) {
        // Nodes get a line of their own, ending in a slash, so a node without values still counts
        // in the comparison.
        out.push_back(path + child->Name() + L"/");
        Flatten(*child, path + child->Name() + L"/", out);
    }
}

std::vector<std::wstring> Flat(const SettingsNode& node)
{
    std::vector<std::wstring> out;
    Flatten(node, L"", out);
    return out;
}

using SettingsStoreTest = PreferencesTest;

TEST_F(SettingsStoreTest, LivesInTheUsersConfigurationFolder)
{
    EXPECT_EQ(SettingsStore::DefaultPath(), WideStoreFile());
}

TEST_F(SettingsStoreTest, EveryTextSurvivesASaveAndAFreshRead)
{
    SettingsStore store(SettingsStore::DefaultPath());
    SettingsNode& family = store.Top().Child(store.RootName());
    SettingsNode& node = family.Child(L"VXBXR").Child(L"Preferences");
    // The texts are the ones XML handling easily loses: blanks at the ends, an empty value, markup
    // characters, line breaks and characters beyond ASCII. A parser turns a literal CR LF into LF,
    // so the carriage return survives only if the file holds it in another form.
    node.Write(L"Blanks", L"  7x ");
    node.Write(L"Empty", L"");
    node.Write(L"Markup", L"a<b>&c\"d'e");
    node.Write(L"Breaks", L"one\r\ntwo\tthree\n");
    node.Write(L"Wide", L"\u00e9\u03a9\U0001F600");
    // A second write under the same name replaces the text, and the last expectation reads
    // "replaced " with its trailing blank.
    node.Write(L"Blanks", L"replaced ");
    family.Child(L"Other product").Write(L"Key with blanks", L"x");
    store.Top().Write(L"AtTop", L"1");
    ASSERT_EQ(store.Save(), S_OK);

    SettingsStore again(SettingsStore::DefaultPath());
    ASSERT_EQ(again.Prepare(), S_OK);
    EXPECT_EQ(Flat(again.Top()), Flat(store.Top()));
    EXPECT_EQ(again.Top().FindChild(L"ProductFamily")->FindChild(L"VXBXR")->FindChild(L"Preferences")->Read(L"Blanks"),
              L"replaced ");
}

TEST_F(SettingsStoreTest, WritesTheFamilysFileFormat)
{
    SettingsStore store(SettingsStore::DefaultPath());
    SettingsNode& family = store.Top().Child(store.RootName());
    family.Child(L"VXBXR").Write(L"A", L"1 & 2");
    // Written after the VXBXR node was made, yet expected before it in the file: a node's values
    // precede its child nodes. The empty text becomes a self-closing element.
    family.Write(L"B", L"");
    ASSERT_EQ(store.Save(), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(StoreFile()),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"
              "<Settings>\r\n"
              "  <Node Name=\"ProductFamily\">\r\n"
              "    <Value Name=\"B\"/>\r\n"
              "    <Node Name=\"VXBXR\">\r\n"
              "      <Value Name=\"A\">1 &amp; 2</Value>\r\n"
              "    </Node>\r\n"
              "  </Node>\r\n"
              "</Settings>");
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndReadOnlyOnce)
{
    SettingsStore store(SettingsStore::DefaultPath());
    // A missing file is reported as S_FALSE, which is still a success code, and leaves no error
    // record on the thread.
    EXPECT_EQ(store.Prepare(), S_FALSE);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");
    EXPECT_TRUE(Flat(store.Top()).empty());

    // The file appears after the first Prepare. The second call must repeat the first result and
    // leave the tree empty instead of picking up the new content.
    WriteStore("<Settings><Value Name=\"Late\">1</Value></Settings>");
    EXPECT_EQ(store.Prepare(), S_FALSE);
    EXPECT_TRUE(Flat(store.Top()).empty());
}

struct DamagedCase {
    const char* what;
    std::string bytes;
    int line;
};

class DamagedSettingsFile : public PreferencesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsFile, ReadsAsEmptyAndNamesFileAndLine)
{
    WriteStore(GetParam().bytes);
    SettingsStore store(SettingsStore::DefaultPath());
    EXPECT_EQ(store.Prepare(), E_FAIL);
    EXPECT_TRUE(Flat(store.Top()).empty());
    const std::wstring text = vxtest::ThreadErrorDescription();
    // Only the text up to the colon is fixed. The reason after it is left open, and the length
    // check below merely demands that there is one.
    const std::wstring expected =
        L"The settings file " + WideStoreFile() + L" is damaged at line " + std::to_wstring(GetParam().line) + L": ";
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
    EXPECT_GT(text.size(), expected.size()) << "the reason is missing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    ::testing::Values(DamagedCase{"empty", "", 1}, DamagedCase{"not xml", "ShowWarnings=1\n", 1},
                      DamagedCase{"unclosed", "<Settings>\n<Node Name=\"A\">\n<Value Name=\"B\">1</Value>\n", 4},
                      DamagedCase{"other document element", "<Preferences/>", 1},
                      DamagedCase{"node without name", "<Settings>\n\n<Node>\n</Node></Settings>", 3},
                      DamagedCase{"value without name", "<Settings><Value>1</Value></Settings>", 1},
                      DamagedCase{"markup in a value", "<Settings>\n<Value Name=\"A\">1<b/></Value></Settings>", 2},
                      DamagedCase{"unknown element", "<Settings>\n<Node Name=\"A\">\n<Key/></Node></Settings>", 3},
                      DamagedCase{"second document element", "<Settings/>\n<Settings/>", 2},
                      DamagedCase{"good part then damage",
                                  "<Settings><Value Name=\"A\">1</Value>\n<Value Name=\"B\">2</Valu></Settings>", 2}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores. The cast is needed because
        // isalnum is undefined for negative char values.
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFile)
{
    WriteStore("<Settings><Value Name=\"A\">old</Value></Settings>");
    // Has to follow WriteStore, which needs the write permission this removes. Reading still
    // works, so Prepare succeeds and only the save meets the obstacle.
    MakeStoreReadOnly();
    SettingsStore store(SettingsStore::DefaultPath());
    ASSERT_EQ(store.Prepare(), S_OK);
    store.Top().Write(L"A", L"new");
    EXPECT_TRUE(Failed(store.Save()));
    EXPECT_NE(vxtest::ThreadErrorDescription(), L"(none)");
    // Comparing the bytes shows that the failed save neither truncated nor partly rewrote the
    // file.
    EXPECT_EQ(vxtest::ReadBytes(StoreFile()), "<Settings><Value Name=\"A\">old</Value></Settings>");
}

} // namespace
