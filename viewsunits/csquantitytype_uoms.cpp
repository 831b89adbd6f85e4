/*
 * Resolves the base type and adds and deletes units, which is open to base types only. A unit
 * exists twice, as a COMUOM in a definition and as a CCSUOM item over it. Adding makes both and
 * deleting removes both, so the two stay in step without waiting for a combine.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

bool CCSQuantityType::IsBaseType() const
{
    const COMQuantityType* primary = GetPrimaryDefinition();
    return primary == nullptr || primary->BaseTypeName.IsEmpty();
}

CCSQuantityType* CCSQuantityType::GetBaseType() const
{
    const COMQuantityType* primary = GetPrimaryDefinition();
    if (primary == nullptr) return nullptr;
    if (primary->BaseTypeName.IsEmpty()) return const_cast<CCSQuantityType*>(this);
    return LookupQuantityType(primary->BaseTypeName.c_str());
}

CCSUOM* CCSQuantityType::AddUOM(const wchar_t* name)
{
    if (!IsBaseType() || FindUOM(name) != nullptr) return nullptr;
    COMQuantityType* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return nullptr;
    COMUOM& uom = definition->AddUOM();
    NewItemGUID(uom.PrimaryGUID);
    uom.Name.Assign(name);
    uom.Formula = UOMFormulaLinear;
    uom.Factor = 1.0;
    uom.Offset = 0.0;
    MarkDefinitionChanged(*definition);
    CCSUOM* item = uoms_.emplace_back(std::make_unique<CCSUOM>(this)).get();
    item->AddDefinition(uom);
    return item;
}

bool CCSQuantityType::CanEditUOM(const CCSUOM* uom) const
{
    if (uom == nullptr || uom->GetQuantityType() != this || !IsBaseType()) return false;
    return uom->AllDefinitionsEditable();
}

bool CCSQuantityType::DeleteUOM(CCSUOM* uom)
{
    if (!CanEditUOM(uom)) return false;
    const auto at = std::find_if(uoms_.begin(), uoms_.end(), [uom](const auto& owned) { return owned.get() == uom; });
    if (at == uoms_.end()) return false;
    // Copied, because RemoveDefinition changes the list that GetDefinitions() shows while the loop
    // runs.
    const std::vector<COMUOM*> definitions = uom->GetDefinitions().ToVector();
    for (COMUOM* definition : definitions) {
        // The owner is read, and the item gives up the definition, before TakeOwned takes it out
        // of the holder's list; after that the pointer may no longer be used.
        COMQuantityType* holder = definition->Owner;
        uom->RemoveDefinition(definition);
        if (holder == nullptr) continue;
        MarkDefinitionChanged(*holder);
        (void)TakeOwned(holder->UOMs, definition);
    }
    // Moved out first, because erase would destroy the item if the slot still owned it. Without a
    // store the item goes when this method returns.
    std::unique_ptr<CCSUOM> gone = std::move(*at);
    uoms_.erase(at);
    // Kept until the store goes: a wrapper or a dialog may still hold it.
    if (store_ != nullptr) store_->Retire(std::move(gone));
    return true;
}
