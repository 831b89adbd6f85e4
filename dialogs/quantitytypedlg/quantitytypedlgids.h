/*
 * Gives each control of the dialog a fixed number, under which PlaceControl registers the widget
 * and AttachResizer names it again. The values must stay unique, and they have gaps, so they
 * cannot serve as indexes. A new control needs an id here, a PlaceControl call and an entry in the
 * anchor table.
 */
#pragma once

// The control ids of the quantity type dialog, which its anchors and the
// tests use.
inline constexpr int kQtDlgOkId = 1;
inline constexpr int kQtDlgCancelId = 2;
inline constexpr int kQtDlgIconId = 1091;
inline constexpr int kQtDlgNameId = 1163;
inline constexpr int kQtDlgNameLabelId = 1164;
inline constexpr int kQtDlgDescriptionLabelId = 1165;
inline constexpr int kQtDlgDescriptionId = 1166;
inline constexpr int kQtDlgCategoryId = 1167;
inline constexpr int kQtDlgCategoryLabelId = 1168;
inline constexpr int kQtDlgDisplayOrderId = 1171;
inline constexpr int kQtDlgCustomPropertiesId = 1172;
inline constexpr int kQtDlgBaseTypeLabelId = 1174;
inline constexpr int kQtDlgBaseTypeId = 1175;
inline constexpr int kQtDlgUomListId = 1177;
inline constexpr int kQtDlgEditId = 1178;
inline constexpr int kQtDlgRemoveId = 1179;
inline constexpr int kQtDlgAddId = 1180;
inline constexpr int kQtDlgUnitSetListId = 1194;
inline constexpr int kQtDlgChangeDefaultId = 1195;
inline constexpr int kQtDlgUnitSetGroupId = 1196;
inline constexpr int kQtDlgUomGroupId = 1261;
