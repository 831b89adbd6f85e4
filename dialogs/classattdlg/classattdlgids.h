#pragma once

// The control ids of the class attribute dialog, which its anchors and the
// tests use.
inline constexpr int kClassAttOkId = 1;
inline constexpr int kClassAttCancelId = 2;
inline constexpr int kClassAttCustomPropertiesId = 1034;
inline constexpr int kClassAttNameId = 1201;
inline constexpr int kClassAttMultiplicityGroupId = 1202;
inline constexpr int kClassAttSingleId = 1203;
inline constexpr int kClassAttMultipleId = 1204;
inline constexpr int kClassAttDescriptionId = 1205;
inline constexpr int kClassAttCategoryId = 1206;
inline constexpr int kClassAttTypeDetailId = 1209;
inline constexpr int kClassAttDescriptionLabelId = 1215;
inline constexpr int kClassAttTypeId = 1216;
inline constexpr int kClassAttTypeGroupId = 1219;
inline constexpr int kClassAttDisplayNameId = 1220;
inline constexpr int kClassAttSelectId = 1226;
inline constexpr int kClassAttDisplayNameLabelId = 1228;
inline constexpr int kClassAttDefaultValueLabelId = 1229;
inline constexpr int kClassAttDefaultValueId = 1230;
inline constexpr int kClassAttDisciplinesLabelId = 1231;
inline constexpr int kClassAttDisciplinesId = 1232;
inline constexpr int kClassAttCaseFixedId = 1233;
inline constexpr int kClassAttCloneFixedId = 1234;
inline constexpr int kClassAttEditDisciplinesId = 1235;
// The "Name:" label has no id of its own; the resizer finds it as the first
// child without one.
inline constexpr int kClassAttNoId = -1;
