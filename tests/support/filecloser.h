#pragma once

#include <cstdio>

namespace vxtest {

// Closes a C file held by a std::unique_ptr.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace vxtest
