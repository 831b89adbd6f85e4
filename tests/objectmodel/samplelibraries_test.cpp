#include "objectmodel/iincludeloader.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The bundled sample set is what the program opens first, so it must read
// cleanly and stay exactly as the writer writes it: a sample that a save
// would change, or that a load marks modified, would greet every user with a
// modified document.

namespace {

using vxtest::ReadBytes;
using vxtest::ScopedTempFolder;

const std::string kSamples = std::string(VX_FIXTURES_DIR) + "/../../samples/";

std::wstring Wide(const std::string& narrow)
{
    return std::wstring(narrow.begin(), narrow.end());  // the sample paths are ASCII
}

class RecordingIncludeLoader final : public IIncludeLoader {
public:
    void LoadInclude(COMVXClassLibrary&, std::wstring_view fileName) override { names.emplace_back(fileName); }

    std::vector<std::wstring> names;
};

class SampleLibraryTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleLibraryTest, ReadsUnmodifiedAndWritesBackTheSameBytes)
{
    const std::string path = kSamples + GetParam();
    COMVXClassLibrary library;
    ASSERT_EQ(library.Load(Wide(path)), S_OK);
    EXPECT_FALSE(library.IsModified());
    EXPECT_FALSE(library.Compiled);
    EXPECT_EQ(library.Format, 1);

    ScopedTempFolder folder;
    OMLibraryFileWriter writer;
    ASSERT_EQ(writer.WriteLibraryFile(library, folder.WideFile("written")), S_OK);
    EXPECT_EQ(ReadBytes(folder.File("written")), ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLibraryTest,
                         ::testing::Values("ProcessPlant.vxcl", "ProcessPlantBase.vxci",
                                           "systemmodel/SystemModel.vxcl"));

TEST(SampleClassStoreTest, ReadsAsACompiledLibraryHoldingItsSource)
{
    COMVXClassLibrary compiled;
    ASSERT_EQ(compiled.Load(Wide(kSamples + "SystemModel.vxcs")), S_OK);
    EXPECT_TRUE(compiled.Compiled);
    EXPECT_FALSE(compiled.IsModified());

    // The source lists its items in name order, the order of the compiled
    // sections, so both read into the same library.
    ScopedTempFolder folder;
    OMLibraryFileWriter writer;
    ASSERT_EQ(writer.WriteLibraryFile(compiled, folder.WideFile("written")), S_OK);
    EXPECT_EQ(ReadBytes(folder.File("written")), ReadBytes(kSamples + "systemmodel/SystemModel.vxcl"));
}

// The program takes a library's first revision for its current one (Library
// Properties shows it), so the samples list theirs newest first.
TEST(SampleRevisionTest, TheCurrentRevisionStandsFirst)
{
    for (const char* name : {"ProcessPlant.vxcl", "ProcessPlantBase.vxci"}) {
        COMVXClassLibrary library;
        ASSERT_EQ(library.Load(Wide(kSamples + name)), S_OK) << name;
        ASSERT_FALSE(library.Revisions.empty()) << name;
        EXPECT_EQ(library.Revisions.front()->Status.view(), L"Current") << name;
        for (std::size_t i = 1; i < library.Revisions.size(); ++i) {
            EXPECT_EQ(library.Revisions[i]->Status.view(), L"Superseded") << name << " " << i;
        }
    }
}

TEST(SampleIncludeTest, EveryIncludeLiesBesideTheRootUnderItsExactName)
{
    RecordingIncludeLoader loader;
    COMVXClassLibrary root;
    ASSERT_EQ(root.Load(Wide(kSamples + "ProcessPlant.vxcl"), &loader), S_OK);
    ASSERT_EQ(loader.names, (std::vector<std::wstring>{L"SystemModel.vxcs", L"ProcessPlantBase.vxci"}));
    for (const std::wstring& name : loader.names) {
        const std::string narrow(name.begin(), name.end());
        EXPECT_TRUE(std::filesystem::is_regular_file(kSamples + narrow)) << narrow;
    }
}

} // namespace
