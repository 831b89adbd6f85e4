#pragma once

#include "app/settings/settingsnode.h"
#include "platform/hresult.h"

#include <string>

// The file of the product family's settings:
//
//   <Settings>
//     <Node Name="ProductFamily">
//       <Node Name="VXBXR">
//         <Value Name="ShowWarnings">1</Value>
//
// The top node has no name; its values and children sit directly in Settings.
// A value's text is the element's content exactly, blanks included.

// Fills the empty node top with the tree of the file. A failure leaves top
// empty and an error text on the thread that names the file and, for damaged
// content, the line. A missing file is STG_E_FILENOTFOUND.
[[nodiscard]] HRESULT ReadSettingsFile(const std::wstring& path, SettingsNode& top);

// Replaces the file with the tree of top (safe write: the old file stays on
// any failure, whose text is left on the thread).
[[nodiscard]] HRESULT WriteSettingsFile(const std::wstring& path, const SettingsNode& top);
