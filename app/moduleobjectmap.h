#pragma once

#include "platform/guid.h"

#include <span>
#include <string_view>

// What the server module registers: its application id, the type library it
// describes and the classes of its object map.
namespace vxmodule {

// The server's application id: the document class's id, as it always was.
constexpr vx::com::Guid kAppId{0x38000221, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
constexpr vx::com::Guid kLibId{0x38000000, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
constexpr std::wstring_view kMajorVersion = L"380";
constexpr std::wstring_view kMinorVersion = L"0";

// A class of the object map and the name its id has in the registration texts.
struct ModuleClass {
    std::wstring_view name;
    vx::com::Guid clsid;
};

// The application, the document and the attribute usage record, in that order.
std::span<const ModuleClass> ObjectMap();

// The id of the class of that name in the object map; the null GUID when none.
vx::com::Guid ClassIdOf(std::wstring_view name);

} // namespace vxmodule
