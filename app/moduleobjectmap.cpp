/*
 * Keeps the class names and ids in one constant table, which ObjectMap exposes as a span and
 * ClassIdOf searches. The span stays valid for the whole run.
 */
#include "app/moduleobjectmap.h"

#include "classstore/covxbxrattributeusage.h"

namespace vxmodule {

namespace {

constexpr ModuleClass kObjectMap[] = {
    {L"CLSID_BXRApplication", {0x38000222, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}}},
    {L"CLSID_BXRDocument", {0x38000221, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}}},
    {L"CLSID_BXRAttributeUsage", CLSID_BXRAttributeUsage},
};

} // namespace

std::span<const ModuleClass> ObjectMap() { return kObjectMap; }

// The comparison is exact and case-sensitive; an unknown name gives the null id, which callers
// must check for.
vx::com::Guid ClassIdOf(std::wstring_view name)
{
    for (const ModuleClass& moduleClass : kObjectMap) {
        if (moduleClass.name == name) return moduleClass.clsid;
    }
    return vx::com::kNullGuid;
}

} // namespace vxmodule
