/*
 * Completes the upgrade of one library in memory: it raises the format, moves the path and include
 * entries to the current extensions and marks the library modified. A library whose path does not
 * end in the legacy extension keeps its path and is not checked for an existing target, but the
 * other steps still apply.
 */
#include "objectmodel/omlegacyupgrade.h"

#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omlegacyupgradetargets.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "platform/nocase.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::wstring_view kLegacyExtension = L".qcl";

// The text with a final ".qcl" (any case) replaced by the extension; nothing
// when it does not end so.
std::optional<std::wstring> WithCurrentExtension(std::wstring_view text, std::wstring_view extension)
{
    // Keeps the subtraction below from wrapping around for a text shorter than four characters.
    if (text.size() < kLegacyExtension.size()) return std::nullopt;
    const std::wstring_view stem = text.substr(0, text.size() - kLegacyExtension.size());
    // For "Plant.QCL" the stem is "Plant" and the tail ".QCL" matches without regard to case, so
    // ".vxci" gives "Plant.vxci". "Plant.xml" gives nothing.
    if (!vx::EqualNoCase(text.substr(stem.size()), kLegacyExtension)) return std::nullopt;
    return std::wstring(stem) + std::wstring(extension);
}

void WarnOfExistingTarget(COMVXClassLibrary& library, LegacyUpgradeTargets& existingTargets)
{
    if (!vx::IsExistingFile(library.GetPath().view())) return;
    existingTargets.Add(library.GetPath().view());
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning,
                                        L"Warning the upgraded library \"%ls\" is to be saved as %ls, which "
                                        L"already exists; you will be asked before it is replaced\n",
                                        library.Name, library.GetPath());
}

void MoveToCurrentExtension(COMVXClassLibrary& library, LegacyUpgradeTargets& existingTargets)
{
    const std::optional<std::wstring> path =
        WithCurrentExtension(library.GetPath().view(), library.IsRoot() ? L".vxcl" : L".vxci");
    if (!path) return;
    library.SetPath(*path);
    // Has to follow SetPath, because the check reads the library's path and must see the new one.
    WarnOfExistingTarget(library, existingTargets);
}

void RenameLegacyIncludes(COMVXClassLibrary& library)
{
    for (const auto& include : library.Includes) {
        // Uses the extension that non-root libraries get in MoveToCurrentExtension, so entries and
        // renamed files continue to agree. Other file names stay as they are.
        const std::optional<std::wstring> fileName = WithCurrentExtension(include->FileName.view(), L".vxci");
        if (fileName) include->FileName = OwnedString(std::wstring_view(*fileName));
    }
}

} // namespace

void UpgradeFinalize(COMVXClassLibrary& library, LegacyUpgradeTargets& existingTargets)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Upgrade - Finalize\n");
    if (library.Format != 0) return;
    library.Format = 1;
    MoveToCurrentExtension(library, existingTargets);
    // Just logs a warning; the upgrade in memory goes on.
    if (library.IsFileReadOnly()) library.LogReadOnlyWarning();
    if (!library.IsModified()) library.SetModified(true);
    RenameLegacyIncludes(library);
}
