/*
 * Inserts new attributes into a class view and tells beforehand whether an insert is possible. The
 * given position is first turned into an anchor, the attribute that the new one will stand behind,
 * and the anchor decides which definition takes it. The new definition goes into that view
 * definition, and an attribute item built on it goes into the view's own list. Every refusal comes
 * before the first change, so a failed insert leaves both lists as they were.
 */
#include "viewsunits/csclassview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "globalinclude/textref.h"
#include "objectmodel/guidsource.h"
#include "viewsunits/viewattributelist.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr wchar_t kPositionNotInView[] =
    L"Cannot insert the attribute \"%ls\" into class view %ls: the neighbouring attribute is not one of its own";
constexpr wchar_t kNothingToFollow[] =
    L"Cannot insert the attribute \"%ls\" into class view %ls: no attribute was given to insert it after";
constexpr wchar_t kNoDefinitionTakesAttribute[] =
    L"Cannot insert the attribute \"%ls\": no library of class view %ls can be edited";
constexpr wchar_t kAttributeInLockedLibrary[] =
    L"Cannot insert the attribute \"%ls\" into class view %ls: the library \"%ls\" (%ls) cannot be edited";

// Reports the refusal and gives the null that AddAttribute returns, so each failing check there is
// one return statement.
template <class... Args>
CCSClassViewAttribute* RefuseInsert(HRESULT hr, const wchar_t* format, const Args&... args)
{
    AllowRefusal(RefuseEdit(hr, format, args...));
    return nullptr;
}

// What every new attribute starts as: a primary of its own GUID, single-valued,
// of no type, leading nowhere.
std::unique_ptr<COMClassViewAttribute> MakeNewAttributeDefinition(COMClassView& owner, const wchar_t* name)
{
    auto definition = std::make_unique<COMClassViewAttribute>(&owner);
    NewItemGUID(definition->PrimaryGUID);
    definition->Name.Assign(name);
    definition->Multiplicity.Assign(L"1");
    definition->Type = AttributeTypeNotSet;
    return definition;
}

} // namespace

CCSClassViewAttribute* CCSClassView::AddAttribute(const CCSClassViewAttribute* position, bool after,
                                                  const wchar_t* name)
{
    // Two kinds of nothing must be kept apart here: an empty optional means the position is
    // unusable, while an anchor holding null means the front of the list.
    const std::optional<const CCSClassViewAttribute*> anchor = FindInsertAnchor(attributes_, position, after);
    const std::wstring_view text = TextRef(name).view();
    const std::wstring_view viewName = TextRef(GetName()).view();
    if (!anchor) {
        return RefuseInsert(E_INVALIDARG, position == nullptr ? kNothingToFollow : kPositionNotInView, text, viewName);
    }
    const CCSClassViewAttribute* behind = *anchor;
    // Behind an existing attribute the new one goes where that attribute's primary is held, so
    // that the two stay neighbours in one definition. At the front there is no neighbour to
    // follow, and the view picks an editable definition.
    COMClassView* target = behind != nullptr ? PrimaryHolderOf(*behind) : GetEditableDefinition(true, nullptr, false);
    if (target == nullptr) return RefuseInsert(E_FAIL, kNoDefinitionTakesAttribute, text, viewName);
    // A compiled class store is never saved, and a read-only or closed library
    // must not change: the new attribute would be lost or forced in.
    if (target->IsReadOnly()) {
        return RefuseInsert(E_ACCESSDENIED, kAttributeInLockedLibrary, text, viewName, target->Library->Name.view(),
                            target->Library->GetPath().view());
    }
    // The definition is handed over to the target before the attribute item is made, since the
    // item only refers to it.
    COMClassViewAttribute& definition =
        PlaceNewDefinition(*target, MakeNewAttributeDefinition(*target, name),
                           behind != nullptr ? behind->GetPrimaryDefinition() : nullptr);
    auto attribute = std::make_unique<CCSClassViewAttribute>(this);
    attribute->AddDefinition(definition);
    // With A, B, C and B as the anchor, the position is 1 and the new attribute goes in at 2,
    // giving A, B, new, C. Without an anchor it goes in at 0.
    const std::size_t at = behind != nullptr ? PositionInList(attributes_, behind) + 1 : 0;
    CCSClassViewAttribute* made =
        attributes_.insert(attributes_.begin() + static_cast<std::ptrdiff_t>(at), std::move(attribute))->get();
    MarkDefinitionChanged(*target);
    return made;
}

CCSClassViewAttribute* CCSClassView::AppendAttribute(const wchar_t* name)
{
    // The anchor is sought among the attributes of the definition that can be edited, so the new
    // one need not end up last in the view's merged list. If there is none, "after" must be false,
    // as there is nothing to insert behind.
    const CCSClassViewAttribute* anchor = LastAttributeHeldBy(attributes_, GetExistingEditableDefinition());
    return AddAttribute(anchor, anchor != nullptr, name);
}

// Follows the same anchor as AddAttribute but changes and reports nothing. At the front no
// neighbour fixes the library, so the view as a whole is asked.
bool CCSClassView::CanInsertAttribute(const CCSClassViewAttribute* position, bool after) const
{
    const std::optional<const CCSClassViewAttribute*> anchor = FindInsertAnchor(attributes_, position, after);
    if (!anchor) return false;
    if (*anchor == nullptr) return IsEditable();
    const COMClassView* target = PrimaryHolderOf(**anchor);
    return target != nullptr && !target->IsReadOnly();
}
