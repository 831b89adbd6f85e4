/*
 * Merges the options of all definitions into the effective list and makes extensions of the
 * primary.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/toplevelextension.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>

namespace {

bool HoldsOptionNamed(const std::vector<COMOption*>& options, const OwnedString& name)
{
    return std::any_of(options.begin(), options.end(),
                       [&](const COMOption* option) { return StringEqualNoCase(option->Name.c_str(), name.c_str()); });
}

} // namespace

void CCSEnumeration::GetOptions(std::vector<COMOption*>& out) const
{
    const auto& definitions = GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const bool compiled = IsInCompiledLibrary(**it);
        for (const auto& option : (*it)->Options) {
            // The search covers all of out, so a compiled option "Red" is dropped when a later
            // definition, or an earlier option of its own, is already "red"; a source option "Red"
            // is still added.
            if (!compiled || !HoldsOptionNamed(out, option->Name)) out.push_back(option.get());
        }
    }
}

COMEnumeration* CCSEnumeration::CreateExtension(const COMEnumeration& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddEnumeration(), primary, target, true);
}
