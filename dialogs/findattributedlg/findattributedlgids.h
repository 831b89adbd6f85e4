#pragma once

// The control ids of the Find Attribute dialog, which its anchors and the
// tests use.
inline constexpr int kFindAttributeFindId = 1;
inline constexpr int kFindAttributeCancelId = 2;
inline constexpr int kFindAttributeTypeGroupId = 1088;
inline constexpr int kFindAttributeDataTypeId = 1089;
inline constexpr int kFindAttributeOptionsGroupId = 1092;
inline constexpr int kFindAttributeSubObjectsId = 1093;
inline constexpr int kFindAttributeAssociationsId = 1094;
inline constexpr int kFindAttributeSubClassesId = 1095;
// The sub-object depth's field and the spin box around it with its arrows.
inline constexpr int kFindAttributeSubObjectDepthId = 1098;
inline constexpr int kFindAttributeSubObjectDepthLabelId = 1099;
inline constexpr int kFindAttributeSubObjectSpinId = 1100;
inline constexpr int kFindAttributeBrowseId = 1101;
inline constexpr int kFindAttributeTypeWholeWordId = 1103;
inline constexpr int kFindAttributeTypeRegExpId = 1104;
inline constexpr int kFindAttributeNameId = 1105;
inline constexpr int kFindAttributeDisplayNameId = 1106;
inline constexpr int kFindAttributeDescriptionId = 1107;
inline constexpr int kFindAttributeCategoryId = 1108;
inline constexpr int kFindAttributeDisciplinesId = 1109;
// The sub-class depth's field and its spin box.
inline constexpr int kFindAttributeSubClassDepthId = 1110;
inline constexpr int kFindAttributeSubClassDepthLabelId = 1111;
inline constexpr int kFindAttributeSubClassSpinId = 1112;
inline constexpr int kFindAttributeFilterId = 1113;
inline constexpr int kFindAttributeWholeWordId = 1114;
inline constexpr int kFindAttributeTypeNameId = 1115;
inline constexpr int kFindAttributeRegExpId = 1116;
inline constexpr int kFindAttributeFindWhatLabelId = 1117;
inline constexpr int kFindAttributeFindWhatId = 1118;
inline constexpr int kFindAttributeFieldsGroupId = 1119;
inline constexpr int kFindAttributeInheritanceId = 1284;
