/*
 * Pins where product settings live and how a text is read from them: the version group path, the
 * ini files for the user and the machine, and the result and output of ReadSettingsString. The
 * fixture redirects QSettings to a temporary folder. Tests then either store values through
 * OpenProductSettings or write the ini bytes first and open them afterwards.
 */
#include "app/settings/productsettings.h"
#include "preferencesfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using vxtest::PreferencesTest;

struct PathCase {
    QString subKey;
    QString path;
};

class ProductRegistryPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ProductRegistryPath, IsTheVersionGroupWithTheSubKey)
{
    EXPECT_EQ(GetProductRegistryPath(GetParam().subKey).toStdString(), GetParam().path.toStdString());
}

// A null and an empty sub key both give the bare group without a trailing slash. Backslashes
// become slashes, so "VXBXR\Settings\ClassColumns" ends up as "38.0/VXBXR/Settings/ClassColumns".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductRegistryPath,
    ::testing::Values(PathCase{QString(), "38.0"}, PathCase{"", "38.0"},
                      PathCase{"VXBXR\\Settings\\ClassColumns", "38.0/VXBXR/Settings/ClassColumns"},
                      PathCase{"VXBXR/FileComparisonSettings", "38.0/VXBXR/FileComparisonSettings"}));

TEST(ProductRegistryPathDefault, IsThePathWithoutSubKey)
{
    EXPECT_EQ(GetProductRegistryPath(), QStringLiteral("38.0"));
}

using ProductSettingsTest = PreferencesTest;

TEST_F(ProductSettingsTest, ArePerUserAndPerMachineFilesOfTheProduct)
{
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        auto settings = OpenProductSettings(scope);
        settings->setValue(GetProductRegistryPath("VXBXR") + "/Key", "v");
        // QSettings may hold a write back, so the sync forces it to disk before the status and the
        // files are checked.
        settings->sync();
        EXPECT_EQ(settings->status(), QSettings::NoError);
    }
    EXPECT_TRUE(std::filesystem::exists(temp_.File("Brenmark/Tolvik Ferrano.ini")));
    EXPECT_TRUE(std::filesystem::exists(temp_.File("machine/Brenmark/Tolvik Ferrano.ini")));
}

// What the user's settings file holds under the version group, as another
// run of the program or the user left it.
struct ReadCase {
    const char* what;
    std::string line;  // "" for no value
    HRESULT hr;
    std::wstring out;
};

class ReadSettingsStringTest : public PreferencesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingsStringTest, GivesTextOrLeavesOutAsItWas)
{
    std::filesystem::create_directories(temp_.File("Brenmark"));
    // The bytes must be in place before the settings are opened below. An empty case line leaves a
    // blank line, and Other keeps the group present even then.
    vxtest::WriteBytes(temp_.File("Brenmark/Tolvik Ferrano.ini"), "[38.0]\n" + GetParam().line + "\nOther=x\n");
    auto settings = OpenProductSettings();
    std::wstring out = L"before";
    EXPECT_EQ(ReadSettingsString(*settings, GetProductRegistryPath(), "Value", out), GetParam().hr);
    EXPECT_EQ(out, GetParam().out);
}

// The lookup minds case. The ini format unescapes doubled backslashes and splits at commas, so
// "first, second" arrives as a list and gives its first text. Byte arrays and rectangles are
// refused, while an empty text counts as found.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSettingsStringTest,
    ::testing::Values(ReadCase{"missing", "", E_FAIL, L"before"},
                      ReadCase{"other case", "value=x", E_FAIL, L"before"},
                      ReadCase{"text", "Value=C:\\\\Data\\\\x \xC3\xA9", S_OK, L"C:\\Data\\x \u00e9"},
                      ReadCase{"empty text", "Value=", S_OK, L""},
                      ReadCase{"number", "Value=5", S_OK, L"5"},
                      ReadCase{"list of texts", "Value=first, second", S_OK, L"first"},
                      ReadCase{"binary", "Value=@ByteArray(ab)", E_FAIL, L"before"},
                      ReadCase{"rectangle", "Value=@Rect(1 2 3 4)", E_FAIL, L"before"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) name += c == ' ' ? '_' : c;
        return name;
    });

TEST_F(ProductSettingsTest, ReadSettingsStringTakesTheKeyRelativeToTheOpenGroup)
{
    auto settings = OpenProductSettings();
    settings->setValue("38.0/VXBXR/Settings/Name", "v");
    settings->beginGroup("38.0");
    std::wstring out;
    EXPECT_EQ(ReadSettingsString(*settings, "VXBXR/Settings", "Name", out), S_OK);
    EXPECT_EQ(out, L"v");
    settings->beginGroup("VXBXR/Settings");
    // Cleared so that the second read has to fill it again. The groups nest, and the empty sub key
    // then means 38.0/VXBXR/Settings itself.
    out.clear();
    EXPECT_EQ(ReadSettingsString(*settings, "", "Name", out), S_OK);
    EXPECT_EQ(out, L"v");
    EXPECT_EQ(ReadSettingsString(*settings, "", "name", out), E_FAIL);
}

} // namespace
