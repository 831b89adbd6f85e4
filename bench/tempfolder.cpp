/*
 * Makes a uniquely named folder and deletes it on destruction.
 */
#include "bench/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <stdlib.h>

TempFolder::TempFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vxbench.XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder()
{
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
