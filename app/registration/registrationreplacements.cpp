/*
 * Builds the name and value list that the registration texts are expanded with, from the folder
 * and path of the given program and from the constants and class ids of vxmodule. Each call makes
 * a new list with its own copies of the strings, so the list stays valid after the module identity
 * is gone.
 */
#include "app/registration/registrationreplacements.h"

#include "app/startup/moduleidentity.h"
#include "app/automation/moduleobjectmap.h"

#include <string_view>

namespace {

std::wstring ClassIdText(std::wstring_view name)
{
    // One spelling is both the template name and the key ClassIdOf looks up, so the two must
    // change together.
    return vx::com::GuidToText(vxmodule::ClassIdOf(name));
}

} // namespace

ReplacementMap ModuleReplacements(const ModuleIdentity& module)
{
    return {
        {L"InstallDir", module.folder},
        {L"ThreadingModel", L"Apartment"},
        {L"MajorVersion", std::wstring(vxmodule::kMajorVersion)},
        {L"MinorVersion", std::wstring(vxmodule::kMinorVersion)},
        {L"APPID", vx::com::GuidToText(vxmodule::kAppId)},
        {L"LIBID", vx::com::GuidToText(vxmodule::kLibId)},
        {L"CLSID_BXRDocument", ClassIdText(L"CLSID_BXRDocument")},
        {L"CLSID_BXRApplication", ClassIdText(L"CLSID_BXRApplication")},
        {L"CLSID_BXRAttributeUsage", ClassIdText(L"CLSID_BXRAttributeUsage")},
        {L"MODULE", QuotedProgramPath(module.programPath)},
    };
}

std::wstring QuotedProgramPath(std::wstring_view path)
{
    std::wstring quoted = L"\"";
    for (const wchar_t c : path) {
        // The path /opt/a"b becomes "/opt/a\"b", and an empty path becomes a bare pair of quotes.
        if (c == L'"' || c == L'\\') quoted += L'\\';
        quoted += c;
    }
    quoted += L'"';
    return quoted;
}
