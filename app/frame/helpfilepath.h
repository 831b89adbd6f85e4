#pragma once

#include <string>
#include <string_view>

// The help file of an installed program: the program's path up to its first
// "bin/" (with regard to case), then "Help/QoBXR.chm". A program outside any
// "bin/" folder looks for "Help/QoBXR.chm" relative to the current folder.
std::wstring HelpFilePath(std::wstring_view programPath);
