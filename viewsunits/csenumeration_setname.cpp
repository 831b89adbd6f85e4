/*
 * Renames an enumeration and carries the new name into the classes, class views and composite
 * views of its store, and collects the uses of the enumeration from those same three kinds of
 * item.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/typereferencerenames.h"

EditResult CCSEnumeration::SetName(const wchar_t* newName)
{
    const auto& definitions = GetDefinitions();
    // Copied before Rename, because the references are matched by the old name afterwards. With
    // definitions present, the first one's spelling is taken instead of GetName().
    const OwnedString oldName = definitions.empty() ? OwnedString(GetName()) : definitions.front()->Name;
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    CorrectTypeReferences(*store_,
                          {&CCSClass::CorrectEnumerationName, &CCSClassView::CorrectEnumerationName,
                           &CCSCompositeView::OnEnumerationRenamed},
                          oldName.c_str(), newName);
    return result;
}

void CCSEnumeration::FindUsages(CUsageInfo& usages) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->FindEnumerationUsages(GetName(), usages);
    for (const auto& entry : store_->Index<CCSClassView>()) entry.item->FindEnumerationUsages(GetName(), usages);
    for (const auto& entry : store_->Index<CCSCompositeView>()) entry.item->FindEnumerationUsages(GetName(), usages);
}
