#pragma once

// The control ids of the composite view attribute dialog, which its anchors
// and the tests use.
inline constexpr int kCvAttOkId = 1;
inline constexpr int kCvAttCancelId = 2;
inline constexpr int kCvAttCustomPropertiesId = 1034;
inline constexpr int kCvAttNameId = 1201;
inline constexpr int kCvAttMultiplicityGroupId = 1202;
inline constexpr int kCvAttSingleId = 1203;
inline constexpr int kCvAttMultipleId = 1204;
inline constexpr int kCvAttDescriptionId = 1205;
inline constexpr int kCvAttCategoryId = 1206;
inline constexpr int kCvAttTypeDetailId = 1209;
inline constexpr int kCvAttDescriptionLabelId = 1215;
inline constexpr int kCvAttTypeId = 1216;
inline constexpr int kCvAttRouteId = 1223;
inline constexpr int kCvAttRouteLabelId = 1224;
inline constexpr int kCvAttSelectId = 1226;
// The "Name:" label has no id of its own; the resizer finds it as the first
// child without one.
inline constexpr int kCvAttNoId = -1;
