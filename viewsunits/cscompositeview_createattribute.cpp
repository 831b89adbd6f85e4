#include "viewsunits/cscompositeview.h"

#include "classstore/attributemerge.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "globalinclude/textref.h"
#include "objectmodel/guidsource.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr wchar_t kNoDefinitionTakesAttribute[] =
    L"Cannot create the attribute \"%ls\": no library of composite view %ls can be edited";
constexpr wchar_t kAttributeInLockedLibrary[] =
    L"Cannot create the attribute \"%ls\": the library \"%ls\" (%ls) cannot be edited";

// The view definition that holds the attribute's primary; null without one.
COMCompositeView* PrimaryHolderOf(const CCSCompositeViewAttribute& attribute)
{
    const COMCompositeViewAttribute* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr ? primary->Owner : nullptr;
}

// The attribute a new one follows: the position itself when after is set,
// else the one before it (null: the new one goes first). Nothing when after is
// set without a position or the position is not in the list.
std::optional<const CCSCompositeViewAttribute*> FindAnchor(const CCSCompositeView& view,
                                                           const CCSCompositeViewAttribute* position, bool after)
{
    if (position == nullptr) {
        if (after) return std::nullopt;
        return nullptr;
    }
    std::size_t at = 0;
    if (!view.IndexOfAttribute(position, at)) return std::nullopt;
    if (after) return position;
    if (at == 0) return nullptr;
    std::vector<CCSCompositeViewAttribute*> attributes;
    view.GetAttributes(attributes);
    return attributes[at - 1];
}

// A new primary with its own GUID, a scalar and no type, placed after the
// anchor's primary in the target, else at the front of the target's list.
COMCompositeViewAttribute& AddPrimaryDefinition(COMCompositeView& target, const CCSCompositeViewAttribute* anchor,
                                                const wchar_t* name)
{
    auto definition = std::make_unique<COMCompositeViewAttribute>(&target);
    definition->Name.Assign(name);
    NewItemGUID(definition->PrimaryGUID);
    definition->Multiplicity.Assign(L"1");
    const COMCompositeViewAttribute* after = anchor != nullptr ? anchor->GetPrimaryDefinition() : nullptr;
    auto& list = target.Attributes;
    auto at = std::find_if(list.begin(), list.end(), [after](const auto& owned) { return owned.get() == after; });
    at = at == list.end() ? list.begin() : at + 1;
    return **list.insert(at, std::move(definition));
}

} // namespace

CCSCompositeViewAttribute* CCSCompositeView::CreateAttribute(const CCSCompositeViewAttribute* position, bool after,
                                                             const wchar_t* name)
{
    const std::optional<const CCSCompositeViewAttribute*> anchor = FindAnchor(*this, position, after);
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
    COMCompositeViewAttribute& definition = AddPrimaryDefinition(*target, *anchor, name);
    auto attribute = std::make_unique<CCSCompositeViewAttribute>(this);
    attribute->AddDefinition(definition);
    std::size_t at = 0;
    const bool anchored = IndexOfAttribute(*anchor, at);
    CCSCompositeViewAttribute* made =
        attributes_.insert(attributes_.begin() + static_cast<std::ptrdiff_t>(anchored ? at + 1 : 0),
                           std::move(attribute))->get();
    MarkDefinitionChanged(*target);
    return made;
}

const CCSCompositeViewAttribute* CCSCompositeView::LastAttributeOfEditableDefinition() const
{
    const COMCompositeView* editable = GetExistingEditableDefinition();
    if (editable == nullptr) return nullptr;
    const auto heldByEditable = [editable](const auto& attribute) { return PrimaryHolderOf(*attribute) == editable; };
    const auto held = std::find_if(attributes_.rbegin(), attributes_.rend(), heldByEditable);
    return held != attributes_.rend() ? held->get() : nullptr;
}

CCSCompositeViewAttribute* CCSCompositeView::AppendAttribute(const wchar_t* name)
{
    const CCSCompositeViewAttribute* anchor = LastAttributeOfEditableDefinition();
    return CreateAttribute(anchor, anchor != nullptr, name);
}

bool CCSCompositeView::CanEditAttribute(const CCSCompositeViewAttribute* position, bool after) const
{
    const std::optional<const CCSCompositeViewAttribute*> anchor = FindAnchor(*this, position, after);
    if (!anchor) return false;
    if (*anchor == nullptr) return CanEdit();
    const COMVXClassLibrary* library = PrimaryLibraryOf(**anchor);
    return library != nullptr && !library->IsReadOnly();
}
