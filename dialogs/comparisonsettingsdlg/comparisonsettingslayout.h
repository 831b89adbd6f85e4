#pragma once

#include "dialogs/importlibrarylayout.h"

#include <array>
#include <string_view>

// The controls of "Comparison File Settings", by their ids in the dialog
// tables, and what they do when the dialog grows.

inline constexpr int kComparisonOk = 1;
inline constexpr int kComparisonCancel = 2;
inline constexpr int kComparisonIcon = 1091;
inline constexpr int kComparisonCompareToBrowse = 1158;
inline constexpr int kComparisonMappingsBrowse = 1159;
inline constexpr int kComparisonCompareTo = 1160;
inline constexpr int kComparisonMappings = 1161;
inline constexpr int kComparisonMappingsLabel = 1263;
// The "Compare To:" label has no id of its own in the tables; 0xFFFF is how
// they write "none", and the resizer needs some id to anchor it.
inline constexpr int kComparisonCompareToLabel = 0xFFFF;

// The settings groups below the dialog's own, one per field.
inline constexpr std::wstring_view kComparedFilesGroup = L"ComparedFiles";
inline constexpr std::wstring_view kMappingFilesGroup = L"MappingFiles";

// Linux file names regard case: each pattern is listed in both cases.
inline constexpr std::wstring_view kComparisonLibraryFilter =
    L"Class Libraries (*.vxcl *.VXCL);;Class Stores (*.vxcs *.VXCS);;All Files (*)";
inline constexpr std::wstring_view kMappingFileFilter = L"Mapping Files (*.txt *.TXT)";
inline constexpr std::wstring_view kComparisonBrowseTitle = L"Browse";

// Labels stay, the paths stretch, the rest follows the right edge; OK, Cancel
// and the icon also follow the bottom edge.
inline constexpr std::array<ControlAnchor, 9> kComparisonSettingsAnchors{{
    {kComparisonCompareToLabel, 3, 0x18},
    {kComparisonCompareTo, 6, 0x18},
    {kComparisonCompareToBrowse, 5, 0x18},
    {kComparisonMappingsLabel, 3, 0x18},
    {kComparisonMappings, 6, 0x18},
    {kComparisonMappingsBrowse, 5, 0x18},
    {kComparisonOk, 5, 0x28},
    {kComparisonCancel, 5, 0x28},
    {kComparisonIcon, 5, 0x28},
}};
