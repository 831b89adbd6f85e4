/*
 * Creates composite view attributes and answers whether one may be created at a place. The
 * position is first turned into an anchor, the attribute the new one will follow; the anchor
 * decides both which view definition receives the new primary and where the item goes in the
 * merged list. Checks for a target and a writable library come before the first change, so a
 * refusal leaves the view's attributes as they were.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/attributemerge.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "globalinclude/textref.h"
#include "objectmodel/guidsource.h"
#include "viewsunits/viewattributelist.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr wchar_t kNoDefinitionTakesAttribute[] =
    L"Cannot create the attribute \"%ls\": no library of composite view %ls can be edited";
constexpr wchar_t kAttributeInLockedLibrary[] =
    L"Cannot create the attribute \"%ls\": the library \"%ls\" (%ls) cannot be edited";

// A new primary with its own GUID, a scalar and no type, placed after the
// anchor's primary in the target, else at the front of the target's list.
COMCompositeViewAttribute& AddPrimaryDefinition(COMCompositeView& target, const CCSCompositeViewAttribute* anchor,
                                                const wchar_t* name)
{
    // The definition gets its owner on construction, and its name, GUID and multiplicity before it
    // is handed to the target's list.
    auto definition = std::make_unique<COMCompositeViewAttribute>(&target);
    definition->Name.Assign(name);
    NewItemGUID(definition->PrimaryGUID);
    definition->Multiplicity.Assign(L"1");
    const COMCompositeViewAttribute* behind = anchor != nullptr ? anchor->GetPrimaryDefinition() : nullptr;
    return PlaceNewDefinition(target, std::move(definition), behind);
}

} // namespace

CCSCompositeViewAttribute* CCSCompositeView::CreateAttribute(const CCSCompositeViewAttribute* position, bool after,
                                                             const wchar_t* name)
{
    // Two kinds of nothing are kept apart: an empty optional means the position is not valid,
    // while an optional holding null means the top of the list.
    const std::optional<const CCSCompositeViewAttribute*> anchor = FindInsertAnchor(attributes_, position, after);
    if (!anchor) return nullptr;
    COMCompositeView* target =
        *anchor != nullptr ? PrimaryHolderOf(**anchor) : GetEditableDefinition(true, nullptr, false);
    if (target == nullptr) {
        AllowRefusal(RefuseEdit(E_FAIL, kNoDefinitionTakesAttribute, TextRef(name).view(), TextRef(GetName()).view()));
        return nullptr;
    }
    // The anchor's library may be a compiled class store, which is never saved.
    if (IsLibraryReadOnly(target->Library)) {
        AllowRefusal(RefuseEdit(E_ACCESSDENIED, kAttributeInLockedLibrary, TextRef(name).view(),
                                target->Library->Name.view(), target->Library->GetPath().view()));
        return nullptr;
    }
    // The library's list takes ownership of the definition; the new item merely refers to it.
    COMCompositeViewAttribute& definition = AddPrimaryDefinition(*target, *anchor, name);
    auto attribute = std::make_unique<CCSCompositeViewAttribute>(this);
    attribute->AddDefinition(definition);
    std::size_t at = 0;
    // An anchor at index 2 puts the item at index 3; a null anchor is not found, so the item goes
    // to index 0.
    const bool anchored = IndexOfAttribute(*anchor, at);
    CCSCompositeViewAttribute* made =
        attributes_.insert(attributes_.begin() + static_cast<std::ptrdiff_t>(anchored ? at + 1 : 0),
                           std::move(attribute))->get();
    MarkDefinitionChanged(*target);
    return made;
}

const CCSCompositeViewAttribute* CCSCompositeView::LastAttributeOfEditableDefinition() const
{
    return LastAttributeHeldBy(attributes_, GetExistingEditableDefinition());
}

CCSCompositeViewAttribute* CCSCompositeView::AppendAttribute(const wchar_t* name)
{
    // The after flag follows the anchor, because CreateAttribute refuses after without a position.
    // With no attribute in the editable definition, the new one goes to the top.
    const CCSCompositeViewAttribute* anchor = LastAttributeOfEditableDefinition();
    return CreateAttribute(anchor, anchor != nullptr, name);
}

bool CCSCompositeView::CanEditAttribute(const CCSCompositeViewAttribute* position, bool after) const
{
    // Uses the same anchor as CreateAttribute, so the answer concerns the library that would
    // really receive the attribute, which may differ from that of the position.
    const std::optional<const CCSCompositeViewAttribute*> anchor = FindInsertAnchor(attributes_, position, after);
    if (!anchor) return false;
    if (*anchor == nullptr) return CanEdit();
    const COMVXClassLibrary* library = PrimaryLibraryOf(**anchor);
    return library != nullptr && !library->IsReadOnly();
}
