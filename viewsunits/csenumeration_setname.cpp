#include "viewsunits/csenumeration.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/unitviewreferences.h"

EditResult CCSEnumeration::SetName(const wchar_t* newName)
{
    const auto& definitions = GetDefinitions();
    const OwnedString oldName = definitions.empty() ? OwnedString(GetName()) : definitions.front()->Name;
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->CorrectEnumerationName(oldName.c_str(), newName);
    CorrectViewEnumerationNames(*store_, oldName.c_str(), newName);
    return result;
}

void CCSEnumeration::FindUsages(CUsageInfo& usages) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->FindEnumerationUsages(GetName(), usages);
    FindClassViewEnumerationUsages(*store_, GetName(), usages);
    FindCompositeViewEnumerationUsages(*store_, GetName(), usages);
}
