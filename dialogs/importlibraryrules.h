#pragma once

#include "dialogs/importlibrarybrowse.h"
#include "dialogs/importlibrarylayout.h"
#include "shell/iuidialogs.h"

#include <array>
#include <string_view>

// What the "Import 12.1 Class Library" dialog decides, apart from its widgets.
// The merge dialog shares the ids of its first row and of OK and Cancel.

inline constexpr int kImportOk = 1;
inline constexpr int kImportCancel = 2;
inline constexpr int kImportLibraryEdit = 1252;
inline constexpr int kImportUomEdit = 1254;
inline constexpr int kImportLibraryLabel = 1255;
inline constexpr int kImportUomLabel = 1256;
inline constexpr int kImportLibraryBrowse = 1257;
inline constexpr int kImportUomBrowse = 1258;

inline constexpr LibraryFileBrowse kLegacyLibraryBrowse{L"Select 12.1 Class Library", L"12.1 Class Libraries (*.qcl)",
                                                        L"qcl"};
inline constexpr LibraryFileBrowse kLegacyUomBrowse{L"Select 12.1 UOM Definitions", L"12.1 UOM Definitions (*.xml)",
                                                    L"xml"};

// Labels stay, the paths stretch, the Browse buttons follow the right edge,
// OK and Cancel the bottom.
inline constexpr std::array<ControlAnchor, 8> kImportLibraryAnchors{{
    {kImportLibraryLabel, 3, 0x18},
    {kImportUomLabel, 3, 0x18},
    {kImportLibraryEdit, 6, 0x18},
    {kImportUomEdit, 6, 0x18},
    {kImportLibraryBrowse, 5, 0x18},
    {kImportUomBrowse, 5, 0x18},
    {kImportOk, 1, 0x28},
    {kImportCancel, 1, 0x28},
}};

// OK: both texts as they stand, empty ones too; the import checks the files.
ImportLibraryChoice ImportChoiceOf(std::wstring_view libraryText, std::wstring_view uomText);
