#pragma once

#include "platform/guid.h"

#include <cstdint>
#include <string_view>

// The type library that describes the automation interfaces of the class store
// and its items: its id, version, locale and help string. The dispatch tables
// of those interfaces carry its DISPIDs and help strings.

// {38000000-C110-4D6D-8299-BF19AB8AF9F5}
constexpr vx::com::Guid LIBID_VXBXR{0x38000000, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
inline constexpr std::uint16_t kVXBXRMajorVersion = 380;
inline constexpr std::uint16_t kVXBXRMinorVersion = 0;
inline constexpr std::uint32_t kVXBXRLocale = 0x409;
inline constexpr std::wstring_view kVXBXRHelpString = L"VXBXR Version 38.0";
