#include "app/frame/helpfilepath.h"

std::wstring HelpFilePath(std::wstring_view programPath)
{
    const std::size_t bin = programPath.find(L"bin/");
    std::wstring path(bin == std::wstring_view::npos ? std::wstring_view() : programPath.substr(0, bin));
    path += L"Help/QoBXR.chm";
    return path;
}
