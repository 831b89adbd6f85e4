#pragma once

#include "platform/hresult.h"

#include <string>
#include <string_view>
#include <vector>

// The list file of the project's migration service (by default
// "LoadMappingFiles.txt"): UTF-8 text, a byte-order mark allowed, one mapping
// file path per line. Blanks and tabs around a path are dropped, empty lines
// and lines starting with "#" are passed over, a CR before the LF goes. A
// relative path is taken from the list file's folder.
//
// Fills files with the paths in their order; a list that cannot be read fails
// with the system's code, its error text naming the file.
[[nodiscard]] HRESULT ReadMappingList(std::wstring_view listPath, std::vector<std::wstring>& files);
