#pragma once

// The control ids of the unit set dialog, which its anchors and the tests use.
inline constexpr int kUnitSetOkId = 1;
inline constexpr int kUnitSetCancelId = 2;
inline constexpr int kUnitSetIconId = 1091;
inline constexpr int kUnitSetNameId = 1163;
inline constexpr int kUnitSetNameLabelId = 1164;
inline constexpr int kUnitSetDescriptionLabelId = 1165;
inline constexpr int kUnitSetDescriptionId = 1166;
inline constexpr int kUnitSetListId = 1194;
inline constexpr int kUnitSetChangeUOMId = 1195;
inline constexpr int kUnitSetGroupId = 1196;
inline constexpr int kUnitSetCopyId = 1262;
