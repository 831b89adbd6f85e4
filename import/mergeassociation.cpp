#include "import/importcontext.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"

#include "classstore/csassociation.h"
#include "classstore/custompropertyedits.h"
#include "classstore/disciplinelist.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringpairmap.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <cstdint>

namespace {

// A source without disciplines leaves the target's alone, and so does one
// that matches them: only a change may make an extension for it.
void MergeDisciplines(const CCSAssociation& source, CCSAssociation& target)
{
    OwnedStringArray names;
    source.GetDisciplines(names);
    if (names.size() == 0) return;
    OwnedStringArray held;
    target.GetDisciplines(held);
    if (SameDisciplines(names, held)) return;
    LogMergeChange(L"Overriding the disciplines for Association %ls\n", target.GetName());
    if (GetExtensionForImport(source, target)) AllowRefusal(target.SetDisciplines(names));
}

// Of a role only the custom properties are merged: its name, class,
// multiplicity and texts stay as the target has them.
void MergeRoleCustomProperties(const CCSAssociation& source, CCSAssociation& target, std::int32_t roleIndex)
{
    const COMRole* from = source.GetRole(roleIndex);
    const COMRole* to = target.GetRole(roleIndex);
    if (from == nullptr || to == nullptr) return;
    StringPairMap merged = to->CustomProperties;
    bool added = false;
    for (const StringPair& pair : from->CustomProperties) {
        const wchar_t* held = CustomPropertyValue(merged, pair.name.c_str());
        if (held != nullptr && vx::EqualNoCase(held, pair.value.view())) continue;
        LogMergeChange(L"Adding custom property (%ls=%ls) to Association %ls, Role %ls\n", pair.name, pair.value,
                       target.GetName(), to->Name);
        merged.SetAt(pair.name.c_str(), pair.value.c_str());
        added = true;
    }
    if (added && GetExtensionForImport(source, target)) {
        AllowRefusal(target.SetRoleCustomProperties(roleIndex, merged));
    }
}

} // namespace

void MergeAssociation(const ImportContext& context, const CCSAssociation& source, CCSAssociation& target)
{
    ImportCommonProperties(context, source, target);
    MergeDisciplines(source, target);
    MergeRoleCustomProperties(source, target, 0);
    MergeRoleCustomProperties(source, target, 1);
}
