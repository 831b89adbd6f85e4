/*
 * Numbers that tie each control of the Find dialog to its row in the resize table. BuildControls
 * and BuildFlagBoxes assign them and AttachResizer uses them again, so each must stay unique
 * within the dialog. Their order says nothing about the layout.
 */
#pragma once

// The Find dialog's controls by their ids.
inline constexpr int kFindDlgFindWhatLabelId = 1117;
inline constexpr int kFindDlgFindWhatId = 1118;
inline constexpr int kFindDlgWholeWordId = 1114;
inline constexpr int kFindDlgRegularExpressionId = 1116;
inline constexpr int kFindDlgCompareGroupId = 1119;
inline constexpr int kFindDlgNameId = 1105;
inline constexpr int kFindDlgDisplayNameId = 1106;
inline constexpr int kFindDlgDescriptionId = 1107;
inline constexpr int kFindDlgCategoryId = 1108;
inline constexpr int kFindDlgEnumerationOptionsId = 1127;
inline constexpr int kFindDlgSearchForGroupId = 1126;
inline constexpr int kFindDlgClassesId = 1122;
inline constexpr int kFindDlgClassViewsId = 1123;
inline constexpr int kFindDlgCompositeViewsId = 1124;
inline constexpr int kFindDlgEnumerationsId = 1125;
inline constexpr int kFindDlgFindId = 1;
inline constexpr int kFindDlgCancelId = 2;
