// The bytes the program writes for generated library sets, held fixed: the
// library files as the generator saves them, the class store file and the
// messages of the batch compile, and every library saved again after a load.
// The expected fingerprints were taken from the program before its main road
// was made faster; any change to them is a change of output. The units file
// and the class store are one byte longer since a factor that sixteen digits
// do not give back (lb/h, 0.45359237 / 3600) is written with the digits that do.

#include "bench/librarysetgenerator.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"
#include "programrun.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Fingerprints = std::map<std::string, std::string>;

// Byte count and 64-bit FNV-1a hash, enough to tell any changed byte.
std::string Fingerprint(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%zu:%016llx", bytes.size(), static_cast<unsigned long long>(hash));
    return text;
}

Fingerprints FingerprintsOf(const fs::path& folder)
{
    Fingerprints prints;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) prints[entry.path().filename().string()] = Fingerprint(entry.path());
    }
    return prints;
}

// Pasteable into the expectations below.
std::string Listing(const Fingerprints& prints)
{
    std::string text;
    for (const auto& [name, print] : prints) text += "{\"" + name + "\", \"" + print + "\"},\n";
    return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

struct GeneratedSetCase {
    const char* name;
    LibrarySetOptions options;
    // The library files both as generated and as saved again after a load.
    Fingerprints libraries;
    std::string compiled;
};

void PrintTo(const GeneratedSetCase& set, std::ostream* out) { *out << set.name; }

class GeneratedSetBytes : public ::testing::TestWithParam<GeneratedSetCase> {
protected:
    fs::path Folder(const char* name) const
    {
        const fs::path folder = fs::path(temp_.Path()) / name;
        fs::create_directories(folder);
        return folder;
    }

    fs::path Generate() const
    {
        const fs::path folder = Folder("set");
        LibrarySet set = LibrarySetGenerator(GetParam().options).Generate();
        set.PlaceIn(folder.string());
        OMLibraryFileWriter writer;
        EXPECT_EQ(set.Save(writer), S_OK);
        return folder;
    }

    vxtest::ScopedTempFolder temp_;
};

TEST_P(GeneratedSetBytes, LibraryFilesAsGenerated)
{
    const Fingerprints generated = FingerprintsOf(Generate());
    EXPECT_EQ(generated, GetParam().libraries) << Listing(generated);
}

TEST_P(GeneratedSetBytes, BatchCompileWritesTheSameClassStoreAndMessages)
{
    const fs::path set = Generate();
    const fs::path out = Folder("out") / "Compiled.vxcs";
    ProgramRun run = RunProgram({"/Compile", (set / "GenRoot.vxcl").string(), out.string()});
    ReplaceAll(run.err, set.string(), "<set>");
    ReplaceAll(run.err, out.string(), "<out>");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Fingerprint(out), GetParam().compiled);
}

TEST_P(GeneratedSetBytes, EveryLibrarySavedAfterALoad)
{
    SequentialGuidSource guids;
    ScopedGuidSource guidScope(guids);
    const fs::path set = Generate();
    const fs::path saved = Folder("saved");
    CVXClassStore store;
    ASSERT_EQ(store.LoadRootLibrary(vx::Utf8ToWide((set / "GenRoot.vxcl").string())).GetRootResult(), S_OK);
    OMLibraryFileWriter writer;
    for (const auto& library : store.GetLibraries()) {
        const fs::path name = fs::path(vx::WideToUtf8(std::wstring(library->GetPath().view()))).filename();
        library->SetPath(vx::Utf8ToWide((saved / name).string()));
        ASSERT_EQ(library->Save(writer), S_OK) << name;
    }
    const Fingerprints prints = FingerprintsOf(saved);
    EXPECT_EQ(prints, GetParam().libraries) << Listing(prints);
}

LibrarySetOptions Options(std::int32_t classes, std::int32_t attributes)
{
    LibrarySetOptions options;
    options.classes = classes;
    options.attributes = attributes;
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, GeneratedSetBytes,
    ::testing::Values(GeneratedSetCase{"Mixed",
                                       Options(400, 0),
                                       {{"GenPart01.vxci", "234337:86da4e9cc9e3be4a"},
                                        {"GenPart02.vxci", "241264:f647b7c408ce42be"},
                                        {"GenPart03.vxci", "239343:d94aa588dfaa5706"},
                                        {"GenPart04.vxci", "246339:1a762b95412e3781"},
                                        {"GenRoot.vxcl", "251050:784c209a4ef949aa"},
                                        {"GenUnits.vxci", "12595:24941ee26498efb1"}},
                                       "1195011:a7da0c522edd8455"},
                      GeneratedSetCase{"TwentyAttributes",
                                       Options(150, 20),
                                       {{"GenPart01.vxci", "215320:8322f551b6e819f0"},
                                        {"GenPart02.vxci", "211885:6cfe642297e22c39"},
                                        {"GenPart03.vxci", "214280:9cc1635779f54914"},
                                        {"GenPart04.vxci", "213348:95cd93936badf637"},
                                        {"GenRoot.vxcl", "219758:7a21078bce538435"},
                                        {"GenUnits.vxci", "12595:08d3a51dd7a97c11"}},
                                       "1075032:9941030482c28d13"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
