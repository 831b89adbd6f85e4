#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace vxtest {

// A golden text kept as an ASCII file, without the line feed that ends the
// file; empty when the file cannot be read, which no golden text is.
inline std::wstring ReadGoldenText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    return std::wstring(bytes.begin(), bytes.end());
}

} // namespace vxtest
