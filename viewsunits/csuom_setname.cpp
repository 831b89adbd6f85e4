/*
 * Renames a unit in all its definitions and then in the quantity types that refer to it by name.
 * The checks all come before the first write, so a refused rename changes nothing.
 */
#include "viewsunits/csuom.h"

#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/unititemedits.h"

namespace {

// The placeholders take the item kind, the new name and the name of the quantity type, in this
// order.
constexpr wchar_t kUOMNameTakenInType[] = L"%ls with the name %ls already exists in the quantity type %ls";

} // namespace

EditResult CCSUOM::SetName(const wchar_t* newName)
{
    if (IsEmptyText(newName)) return RefuseEdit(E_INVALIDARG, kEmptyItemName, TextRef(GetName()).view());
    // Comes before the lock check, so giving a locked unit its present name is Unchanged and not
    // refused. A change of case alone is not written either.
    if (StringEqualNoCase(GetName(), newName)) return EditResult::Unchanged;
    if (const COMVXClassLibrary* locked = FirstLockedLibrary(GetDefinitions())) {
        return RefuseEdit(E_ACCESSDENIED, kEditInLockedLibrary, L"name", TextRef(GetName()).view(), locked->Name.view(),
                          locked->GetPath().view());
    }
    // Names need to be unique only within the quantity type, so a unit without one skips this
    // check.
    const CCSUOM* other = quantityType_ != nullptr ? quantityType_->FindOwnUOM(newName) : nullptr;
    if (other != nullptr && other != this) {
        return RefuseEdit(E_FAIL, kUOMNameTakenInType, ItemKindWithArticle(ItemUOM), newName,
                          TextRef(quantityType_->GetName()).view());
    }
    // Kept as a copy, because the references still hold the old name after the definitions and the
    // item have the new one.
    const OwnedString oldName(GetName());
    for (COMUOM* definition : GetDefinitions()) {
        definition->Name.Assign(newName);
        MarkDefinitionChanged(*definition);
    }
    SetItemName(newName);
    // RenameReferences uses quantityType_ without a test of its own and relies on this one.
    if (quantityType_ != nullptr) RenameReferences(oldName.c_str(), newName);
    return EditResult::Written;
}

// The quantity type and the types derived from it name their units in their
// defaults and display orders.
void CCSUOM::RenameReferences(const wchar_t* oldName, const wchar_t* newName)
{
    quantityType_->RenameUOMReferences(oldName, newName);
    const CVXClassStore* store = GetClassStore();
    if (store == nullptr) return;
    for (const auto& entry : store->Index<CCSQuantityType>()) {
        // Its own quantity type was already handled before the loop.
        if (entry.item.get() == quantityType_) continue;
        const COMQuantityType* primary = entry.item->GetPrimaryDefinition();
        // A type counts as derived when its primary definition names this quantity type as its
        // base, without regard to case; a base named only in an extension is not considered.
        if (primary == nullptr || !StringEqualNoCase(primary->BaseTypeName.c_str(), quantityType_->GetName())) continue;
        entry.item->RenameUOMReferences(oldName, newName);
    }
}
