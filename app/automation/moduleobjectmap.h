#pragma once

#include "app/automation/covxbxrdoc.h"
#include "classstore/vxbxrtypelibrary.h"
#include "platform/guid.h"

#include <span>
#include <string_view>

// What the server module registers: its application id, the type library it
// describes and the classes of its object map.
namespace vxmodule {

// The server's application id: the document class's id, as it always was.
constexpr vx::com::Guid kAppId = CLSID_BXRDocument;
constexpr vx::com::Guid kLibId = LIBID_VXBXR;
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
