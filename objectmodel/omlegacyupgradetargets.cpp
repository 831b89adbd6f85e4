/*
 * Keeps a list of paths without duplicates and asks the user before a save replaces a file at one
 * of them. Paths are matched by their exact text, and a path that isn't listed passes without a
 * question.
 */
#include "objectmodel/omlegacyupgradetargets.h"

#include "globalinclude/userprompt.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"

#include <algorithm>

void LegacyUpgradeTargets::Add(std::wstring_view path)
{
    if (!Contains(path)) paths_.emplace_back(path);
}

bool LegacyUpgradeTargets::Contains(std::wstring_view path) const
{
    return std::find(paths_.begin(), paths_.end(), path) != paths_.end();
}

bool LegacyUpgradeTargets::ConfirmSave(const COMVXClassLibrary& library, IUserPrompt& prompt)
{
    const auto found = std::find(paths_.begin(), paths_.end(), library.GetPath().view());
    if (found == paths_.end()) return true;
    const std::wstring question =
        vx::Format(L"The upgraded library \"%ls\" is to be saved as %ls.\n"
                   L"That file existed before the upgrade and may hold changes made since then.\n"
                   L"Do you want to replace it?",
                   library.Name, library.GetPath());
    if (!prompt.AskYesNo(question, false)) return false;
    // Reached only after a yes. A refusal keeps the entry, so the next save to this path asks
    // again.
    paths_.erase(found);
    return true;
}
