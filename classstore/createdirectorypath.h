#pragma once

#include "platform/hresult.h"

#include <string_view>

// Makes every missing folder of the path of a file (the file name itself is
// not made), one component after the other; a folder that is there already is
// passed over. A leading "//" is the plain root. A relative path is walked from
// the working folder. Runs in a method frame: a failure is the mapped result of
// the first folder that could not be made, with its error text installed.
[[nodiscard]] HRESULT CreateDirectoryPath(std::wstring_view path);
