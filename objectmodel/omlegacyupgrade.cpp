/*
 * Decides whether a store needs the legacy upgrade and runs its passes. Once upgraded, libraries
 * have Format 1, so a second call neither notifies nor changes them.
 */
#include "objectmodel/omlegacyupgrade.h"

#include "globalinclude/userprompt.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"

#include <algorithm>

bool OfferLegacyUpgrade(LegacyUpgradeLibraries libraries, IUserPrompt& prompt, LegacyUpgradeTargets& existingTargets)
{
    const bool anyLegacy =
        std::any_of(libraries.begin(), libraries.end(), [](const auto& library) { return library->Format < 1; });
    if (!anyLegacy) return false;
    prompt.Notify(kLegacyUpgradeNotice);
    UpgradeLegacyLibraries(libraries, existingTargets);
    return true;
}

void UpgradeLegacyLibraries(LegacyUpgradeLibraries libraries, LegacyUpgradeTargets& existingTargets)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Upgrading QCL\n");
    for (const auto& library : libraries) UpgradeCreateGUIDs(*library);
    for (const auto& library : libraries) UpgradeCreateBindings(*library);
    // Must stay the last pass: it sets Format to 1, and the other two skip a library whose Format
    // is not 0.
    for (const auto& library : libraries) UpgradeFinalize(*library, existingTargets);
}

void NewUpgradeGUID(vx::com::Guid& out) { NewItemGUID(out); }
