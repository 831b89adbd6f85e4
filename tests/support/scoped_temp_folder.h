/*
 * Gives a test a directory of its own that lives as long as the object, and reads and writes whole
 * files byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vxtest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScopedTempFolder {
public:
    ScopedTempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. With TMPDIR=/var/tmp the pattern is
        // /var/tmp/vxtest.XXXXXX, and mkdtemp writes the unique name over the X's in place, so it
        // needs a writable buffer.
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vxtest.XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "cannot make a temporary folder";
    }
    ~ScopedTempFolder()
    {
        // With an error_code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::wstring WideFile(const std::string& name) const
    {
        const std::string narrow = File(name);
        return std::wstring(narrow.begin(), narrow.end());  // the test names are ASCII
    }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace vxtest
