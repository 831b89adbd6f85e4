/*
 * Numbers the Find and Replace dialog and its controls, so that a control can be addressed by id.
 * The ids are distinct within the dialog, but their values do not follow the order of the list.
 */
#pragma once

// The control ids of the Find and Replace dialog (128).
inline constexpr int kFindReplaceDlgId = 128;
inline constexpr int kFrFindWhatLabelId = 1311;
inline constexpr int kFrFindTextId = 1290;
inline constexpr int kFrWholeWordId = 1114;
inline constexpr int kFrRegularExpressionsId = 1116;
inline constexpr int kFrPropertyGroupId = 1312;
inline constexpr int kFrNameId = 1291;
inline constexpr int kFrDisplayNameId = 1292;
inline constexpr int kFrDescriptionId = 1293;
inline constexpr int kFrRouteId = 1296;
inline constexpr int kFrFindId = 1303;
inline constexpr int kFrReplaceGroupId = 1309;
inline constexpr int kFrReplaceWithLabelId = 1310;
inline constexpr int kFrReplaceTextId = 1120;
inline constexpr int kFrFoundListId = 1301;
inline constexpr int kFrReplaceId = 1306;
inline constexpr int kFrReplaceAllId = 1307;
inline constexpr int kFrRemoveId = 1304;
// AddOkCancelButtons gives its two buttons these same ids, 1 and 2.
inline constexpr int kFrOkId = 1;
inline constexpr int kFrCancelId = 2;
