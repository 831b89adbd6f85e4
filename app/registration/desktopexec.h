#pragma once

#include <string>
#include <string_view>

// The value of a desktop entry's Exec key that opens one file with the program:
// the program path as one quoted argument followed by the file field code.
// Inside the quotes '"', '`', '$' and '\' are escaped by '\'; as the key holds a
// string, every '\' is then doubled again; a literal '%' is written "%%".
std::wstring DesktopExecValue(std::wstring_view programPath);
