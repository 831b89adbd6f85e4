#pragma once

#include "globalinclude/ownedstringarray.h"

#include <string>
#include <vector>

// The file names of the compiled class stores ("*.vxcs", not hidden) in the
// folders and every folder below them, sorted without regard to case. A name
// found twice, in any case, is listed once, as first found: a folder's own
// files before its sub folders, each folder's entries in sorted order, as
// include resolution looks for them. Symbolic links to folders are never
// followed, so a link loop cannot hold the scan; a link to a file counts.
std::vector<std::wstring> ScanClassStores(const OwnedStringArray& folders);
