/*
 * Gives the registration tests a temporary folder, whole-file reading and writing, and a small INI
 * reader that also serves for desktop entries. TemporaryFolderTest sets folder_ in SetUp, so a
 * derived fixture that overrides SetUp must call the base before using it.
 */
#pragma once

#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace vxtest {

// The files that registration writes under the XDG data folder.
inline const std::vector<std::string> kOwnFiles{"mime/packages/vxbxr.xml", "applications/vxbxr.desktop",
                                                "vxbxr/automation.ini", "icons/hicolor/scalable/apps/vxbxr.svg"};

// A fresh folder for one test, named after it, removed afterwards.
class TemporaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            // The name of a parameterized test contains a slash, which would otherwise turn the
            // last part into a nested folder.
            if (c == '/') c = '-';
        }
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() / ("vxbxr-reg-" + std::to_string(getpid()) + "-" + name);
        // Clears what an aborted run with the same id and test name may have left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

// A file that cannot be opened reads as an empty string, so callers that must tell the two apart
// need a check of their own.
inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing parent folders first, as opening a stream does not. An existing file is
// replaced.
inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The groups of an INI text and their keys; comment lines are skipped.
using IniGroups = std::map<std::string, std::map<std::string, std::string>>;

inline IniGroups ParseIni(const std::string& text)
{
    IniGroups groups;
    std::string group;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            // Registers the group even if no key follows, so an empty group is visible in a
            // comparison.
            groups[group];
            continue;
        }
        const std::size_t equals = line.find('=');
        // Splits at the first equals sign, so a value may contain more of them. Spaces are kept,
        // and a repeated key keeps its last value.
        if (equals != std::string::npos) groups[group][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return groups;
}

} // namespace vxtest
