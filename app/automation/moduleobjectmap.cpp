/*
 * Keeps the module's classes in one constant array, which ObjectMap exposes without copying and
 * ClassIdOf searches by name.
 */
#include "app/automation/moduleobjectmap.h"

#include "app/automation/covxbxrapp.h"
#include "app/automation/covxbxrdoc.h"
#include "classstore/covxbxrattributeusage.h"

namespace vxmodule {

namespace {

constexpr ModuleClass kObjectMap[] = {
    {L"CLSID_BXRApplication", CLSID_BXRApplication},
    {L"CLSID_BXRDocument", CLSID_BXRDocument},
    {L"CLSID_BXRAttributeUsage", CLSID_BXRAttributeUsage},
};

} // namespace

std::span<const ModuleClass> ObjectMap() { return kObjectMap; }

vx::com::Guid ClassIdOf(std::wstring_view name)
{
    // The match is exact, prefix and case included: "CLSID_BXRDocument" is found, "BXRDocument"
    // falls through to the null GUID.
    for (const ModuleClass& moduleClass : kObjectMap) {
        if (moduleClass.name == name) return moduleClass.clsid;
    }
    return vx::com::kNullGuid;
}

} // namespace vxmodule
