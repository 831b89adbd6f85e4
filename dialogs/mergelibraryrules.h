#pragma once

#include "dialogs/importlibrarybrowse.h"
#include "dialogs/importlibrarylayout.h"
#include "dialogs/importlibraryrules.h"
#include "shell/iuidialogs.h"

#include <array>
#include <string_view>

// What the "Merge Library" dialog decides, apart from its widgets.

inline constexpr int kMergePathEdit = 1313;
inline constexpr int kMergeOverwrite = 1284;

inline constexpr LibraryFileBrowse kMergeLibraryBrowse{L"Select Class Library", L"Class Libraries (*.vxcl)", L"vxcl"};

inline constexpr std::array<ControlAnchor, 6> kMergeLibraryAnchors{{
    {kImportLibraryLabel, 3, 0x18},
    {kMergePathEdit, 6, 0x18},
    {kImportLibraryBrowse, 5, 0x18},
    {kMergeOverwrite, 5, 0x18},
    {kImportOk, 1, 0x28},
    {kImportCancel, 1, 0x28},
}};

// OK: the path as it stands, empty too, and whether existing values are to be
// overwritten.
MergeLibraryChoice MergeChoiceOf(std::wstring_view pathText, bool overwriteTicked);
