/*
 * Provides temporary files for fuzzing: MakeFuzzFile creates one and returns its path, and
 * WriteFuzzFile replaces a file's content. The paths stay allocated until the process ends, since
 * the exit handler unlinks the files through them.
 */
#include "fuzzfiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// Plain storage, which no destructor clears before the exit handler runs.
constexpr int kMaxFiles = 8;
char* g_files[kMaxFiles] = {};
int g_fileCount = 0;

void RemoveFuzzFiles()
{
    for (int i = 0; i < g_fileCount; ++i) ::unlink(g_files[i]);
}

} // namespace

const char* MakeFuzzFile(const char* suffix)
{
    if (g_fileCount == kMaxFiles) std::abort();
    const std::size_t suffixLength = std::strlen(suffix);
    const char prefix[] = "/tmp/vxfuzzXXXXXX";
    char* path = static_cast<char*>(std::malloc(sizeof prefix + suffixLength));
    if (path == nullptr) std::abort();
    // The prefix goes without its terminator; the suffix brings the final null, which the
    // allocation already counts in sizeof prefix.
    std::memcpy(path, prefix, sizeof prefix - 1);
    std::memcpy(path + sizeof prefix - 1, suffix, suffixLength + 1);
    const int fd = ::mkstemps(path, static_cast<int>(suffixLength));
    if (fd < 0) std::abort();
    ::close(fd);
    // Registered with the first file only, so that the handler runs once for the whole table.
    if (g_fileCount == 0) std::atexit(RemoveFuzzFiles);
    g_files[g_fileCount++] = path;
    return path;
}

void WriteFuzzFile(const char* path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}
