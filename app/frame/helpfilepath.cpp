#include "app/frame/helpfilepath.h"

#include <cstddef>

namespace {

// The offset of the first "bin/" that is a whole component: at the start or
// after a '/'; a folder such as "robin/" does not count.
std::size_t FindBinFolder(std::wstring_view path)
{
    for (std::size_t at = path.find(L"bin/"); at != std::wstring_view::npos; at = path.find(L"bin/", at + 1)) {
        if (at == 0 || path[at - 1] == L'/') return at;
    }
    return std::wstring_view::npos;
}

} // namespace

std::wstring HelpFilePath(std::wstring_view programPath, std::wstring_view fileName)
{
    const std::size_t bin = FindBinFolder(programPath);
    std::wstring path(bin == std::wstring_view::npos ? std::wstring_view() : programPath.substr(0, bin));
    path += L"Help/";
    path += fileName;
    return path;
}
