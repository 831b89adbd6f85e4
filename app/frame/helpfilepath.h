#pragma once

#include <string>
#include <string_view>

inline constexpr wchar_t kProgramHelpFile[] = L"QoBXR.chm";
inline constexpr wchar_t kSupportHelpFile[] = L"Quorin.chm";

// A help file of an installed program: the program's path up to its first
// "bin/" folder (with regard to case, a whole path component), then "Help/"
// and the file. A program outside any "bin/" folder looks for "Help/<file>"
// relative to the current folder.
std::wstring HelpFilePath(std::wstring_view programPath, std::wstring_view fileName = kProgramHelpFile);
