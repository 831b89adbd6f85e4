/*
 * Tests the parts that the registration is built from, without writing files. Expansion runs on
 * the map that ModuleReplacements derives from a module identity, and the same kind of identity is
 * tested for how it splits a path. Further tables cover the two ways of quoting the program path
 * and the choice of the data folder from the environment. The object map is checked for its order
 * and for its lookup of class ids by name.
 */
#include "app/registration/desktopexec.h"
#include "app/startup/moduleidentity.h"
#include "app/automation/moduleobjectmap.h"
#include "app/registration/registrationreplacements.h"
#include "app/registration/registrationtemplate.h"
#include "app/registration/xdgdatahome.h"
#include "registrationtestsupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using vxtest::ScopedEnv;

ReplacementMap SampleReplacements()
{
    // The folder contains a space, so the quotes around MODULE matter in the expected texts.
    return ModuleReplacements(ModuleIdentity::ForProgram(L"/opt/vx tools/bin/vxbxr"));
}

struct ExpansionCase {
    const wchar_t* text;
    bool ok;
    const wchar_t* expected;  // the text when ok, a part of the fault when not
};

class TemplateExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(TemplateExpansionTest, ReplacesKnownNamesAndRefusesTheRest)
{
    const ExpansionCase c = GetParam();
    const TemplateExpansion expansion = ExpandTemplate(c.text, SampleReplacements());
    ASSERT_EQ(expansion.ok, c.ok) << expansion.fault;
    if (c.ok) {
        EXPECT_EQ(expansion.text, c.expected);
    } else {
        // A fault leaves no half-expanded text behind for a caller to use by mistake.
        EXPECT_TRUE(expansion.text.empty());
        EXPECT_NE(expansion.fault.find(c.expected), std::wstring::npos) << expansion.fault;
    }
}

// A doubled percent sign stands for one and does not open a name, so %%MajorVersion%% becomes
// %MajorVersion% and stays that way. Names are case-sensitive: %majorversion% is refused although
// %MajorVersion% is known. A percent sign without its partner is a fault, even as the last
// character, and the empty text is valid.
INSTANTIATE_TEST_SUITE_P(
    Table, TemplateExpansionTest,
    ::testing::Values(
        ExpansionCase{L"VXBXR.Application.%MajorVersion%", true, L"VXBXR.Application.380"},
        ExpansionCase{L"%MajorVersion%.%MinorVersion%", true, L"380.0"},
        ExpansionCase{L"100%% sure", true, L"100% sure"},
        ExpansionCase{L"%%MajorVersion%%", true, L"%MajorVersion%"},
        ExpansionCase{L"no names at all\n", true, L"no names at all\n"},
        ExpansionCase{L"", true, L""},
        ExpansionCase{L"Server=%MODULE% /Automation", true, L"Server=\"/opt/vx tools/bin/vxbxr\" /Automation"},
        ExpansionCase{L"%InstallDir%|%ThreadingModel%", true, L"/opt/vx tools/bin|Apartment"},
        ExpansionCase{L"%APPID% %LIBID%", true,
                      L"{38000221-C110-4D6D-8299-BF19AB8AF9F5} {38000000-C110-4D6D-8299-BF19AB8AF9F5}"},
        ExpansionCase{L"a %X% b", false, L"%X%"},
        ExpansionCase{L"%majorversion%", false, L"%majorversion%"},
        ExpansionCase{L"VXBXR.Application.%MajorVersion", false, L"closing"},
        ExpansionCase{L"trailing %", false, L"closing"}));

TEST(TemplateExpansion, InsertsValuesWithoutExpandingThemAgain)
{
    // The value of A looks like a reference to B. Expansion must copy it as it is, giving [%B%]; a
    // second pass over the result would give [never]. This keeps percent signs in an install path
    // from being taken for names.
    const ReplacementMap replacements{{L"A", L"%B%"}, {L"B", L"never"}};
    const TemplateExpansion expansion = ExpandTemplate(L"[%A%]", replacements);
    ASSERT_TRUE(expansion.ok);
    EXPECT_EQ(expansion.text, L"[%B%]");
}

TEST(ModuleReplacements, NamesTheModuleInTheRegistrarsOrder)
{
    // MODULE already carries its quotes, so a template must not add its own around it. APPID and
    // CLSID_BXRDocument have the same value, which the object map test below also relies on.
    const ReplacementMap expected{
        {L"InstallDir", L"/opt/vx tools/bin"},
        {L"ThreadingModel", L"Apartment"},
        {L"MajorVersion", L"380"},
        {L"MinorVersion", L"0"},
        {L"APPID", L"{38000221-C110-4D6D-8299-BF19AB8AF9F5}"},
        {L"LIBID", L"{38000000-C110-4D6D-8299-BF19AB8AF9F5}"},
        {L"CLSID_BXRDocument", L"{38000221-C110-4D6D-8299-BF19AB8AF9F5}"},
        {L"CLSID_BXRApplication", L"{38000222-C110-4D6D-8299-BF19AB8AF9F5}"},
        {L"CLSID_BXRAttributeUsage", L"{38000226-C110-4D6D-8299-BF19AB8AF9F5}"},
        {L"MODULE", L"\"/opt/vx tools/bin/vxbxr\""},
    };
    EXPECT_EQ(SampleReplacements(), expected);
}

TEST(ObjectMap, HoldsApplicationDocumentAndAttributeUsageInThatOrder)
{
    // Gathered in a vector, so the order of the classes is checked as well as their names.
    std::vector<std::wstring> names;
    for (const vxmodule::ModuleClass& moduleClass : vxmodule::ObjectMap()) names.emplace_back(moduleClass.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"CLSID_BXRApplication", L"CLSID_BXRDocument",
                                                L"CLSID_BXRAttributeUsage"}));
    EXPECT_EQ(vxmodule::ClassIdOf(L"CLSID_BXRDocument"), vxmodule::kAppId);
    // An unknown name gives the null id, which a caller has to test for.
    EXPECT_TRUE(vxmodule::ClassIdOf(L"CLSID_Unknown").IsNull());
}

// One path in its two written forms. They differ because an Exec value is escaped twice, first as
// a quoted argument and then as a string of the desktop entry.
struct QuotingCase {
    const wchar_t* path;
    const wchar_t* quoted;  // as a command line holds it
    const wchar_t* exec;    // as the desktop entry's Exec key holds it
};

class ProgramQuotingTest : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(ProgramQuotingTest, KeepsThePathOneArgument)
{
    const QuotingCase c = GetParam();
    EXPECT_EQ(QuotedProgramPath(c.path), c.quoted);
    EXPECT_EQ(DesktopExecValue(c.path), c.exec);
}

// A backslash in the path becomes two on the command line and four in Exec. A quote gets one
// backslash on the command line and two in Exec. Dollar signs and backticks are escaped in Exec
// alone, and the percent sign is doubled there alone. Spaces, ampersands, apostrophes and accented
// letters need nothing beyond the surrounding quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramQuotingTest,
    ::testing::Values(QuotingCase{L"/usr/bin/vxbxr", L"\"/usr/bin/vxbxr\"", L"\"/usr/bin/vxbxr\" %f"},
                      QuotingCase{L"/opt/my tools/vxbxr", L"\"/opt/my tools/vxbxr\"", L"\"/opt/my tools/vxbxr\" %f"},
                      QuotingCase{L"/opt/100%/vxbxr", L"\"/opt/100%/vxbxr\"", L"\"/opt/100%%/vxbxr\" %f"},
                      QuotingCase{L"/opt/a\"b/vxbxr", L"\"/opt/a\\\"b/vxbxr\"", L"\"/opt/a\\\\\"b/vxbxr\" %f"},
                      QuotingCase{L"/opt/$HOME/vxbxr", L"\"/opt/$HOME/vxbxr\"", L"\"/opt/\\\\$HOME/vxbxr\" %f"},
                      QuotingCase{L"/opt/`x`/vxbxr", L"\"/opt/`x`/vxbxr\"",
                                  L"\"/opt/\\\\`x\\\\`/vxbxr\" %f"},
                      QuotingCase{L"/opt/a\\b/vxbxr", L"\"/opt/a\\\\b/vxbxr\"", L"\"/opt/a\\\\\\\\b/vxbxr\" %f"},
                      QuotingCase{L"/opt/\u00e9t\u00e9 & 'x'/vxbxr", L"\"/opt/\u00e9t\u00e9 & 'x'/vxbxr\"",
                                  L"\"/opt/\u00e9t\u00e9 & 'x'/vxbxr\" %f"}));

struct IdentityCase {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* displayName;
};

class ModuleIdentityTest : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(ModuleIdentityTest, SplitsAtTheLastSlash)
{
    const IdentityCase c = GetParam();
    const ModuleIdentity identity = ModuleIdentity::ForProgram(c.path);
    EXPECT_EQ(identity.programPath, c.path);
    EXPECT_EQ(identity.folder, c.folder);
    EXPECT_EQ(identity.displayName, c.displayName);
}

// A program directly under the root has an empty folder, not "/". Without a slash there is nothing
// to split, so folder and display name both hold the whole text; a backslash does not count as a
// separator.
INSTANTIATE_TEST_SUITE_P(Table, ModuleIdentityTest,
                         ::testing::Values(IdentityCase{L"/usr/local/bin/vxbxr", L"/usr/local/bin", L"vxbxr"},
                                           IdentityCase{L"/vxbxr", L"", L"vxbxr"},
                                           IdentityCase{L"vxbxr", L"vxbxr", L"vxbxr"},
                                           IdentityCase{L"C:\\bin\\vxbxr", L"C:\\bin\\vxbxr", L"C:\\bin\\vxbxr"}));

TEST(ModuleIdentity, OfTheRunningProgramNamesThisTestProgram)
{
    const ModuleIdentity identity = ModuleIdentity::OfRunningProgram();
    // This is the name of the test executable, so renaming that target means changing this test.
    EXPECT_EQ(identity.displayName, L"test_app");
    EXPECT_EQ(identity.programPath, identity.folder + L"/test_app");
    EXPECT_EQ(identity.folder.front(), L'/');
}

// The two environment variables and the folder that follows from them; an empty optional means
// that no usable folder exists.
struct DataHomeCase {
    const char* dataHome;  // null: unset
    const char* home;      // null: unset
    std::optional<std::wstring> expected;
};

class XdgDataHomeTest : public ::testing::TestWithParam<DataHomeCase> {};

TEST_P(XdgDataHomeTest, FollowsTheBaseDirectoryRules)
{
    const DataHomeCase c = GetParam();
    // Both variables are set in each case, so the environment of the person running the tests has
    // no influence on the result.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(XdgDataHome(), c.expected);
}

// An absolute XDG_DATA_HOME wins and needs no HOME. When it is unset, empty or relative, HOME with
// /.local/share takes its place. If HOME is unset or relative as well, there is no result, rather
// than a path that depends on the current folder.
INSTANTIATE_TEST_SUITE_P(
    Table, XdgDataHomeTest,
    ::testing::Values(DataHomeCase{"/data/home", "/home/u", L"/data/home"},
                      DataHomeCase{nullptr, "/home/u", L"/home/u/.local/share"},
                      DataHomeCase{"", "/home/u", L"/home/u/.local/share"},
                      DataHomeCase{"relative/data", "/home/u", L"/home/u/.local/share"},
                      DataHomeCase{"/data/home", nullptr, L"/data/home"},
                      DataHomeCase{nullptr, nullptr, std::nullopt},
                      DataHomeCase{"relative", "relative/home", std::nullopt}));

} // namespace
