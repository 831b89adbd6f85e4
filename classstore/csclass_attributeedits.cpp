/*
 * Inserts, appends and deletes a class's own attributes, keeping two lists in step: the
 * COMAttribute definitions held by a COMClass and the CCSClassAttribute objects in ownAttributes_
 * that refer to them. An insertion first resolves an anchor, which selects both the class
 * definition to edit and the position in each list. Conditions are checked before either list
 * changes, so a refused edit leaves both as they were and returns null or false through the Refuse
 * helpers. Deletion detaches the attribute from its definitions before destroying them, then hands
 * the attribute object to the store.
 */
#include "classstore/csclass.h"

#include "classstore/attributeanchor.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace {

constexpr wchar_t kNeighbourNotOwn[] =
    L"Cannot insert the attribute '%ls' into class '%ls': the neighbouring attribute is not one of its own";
constexpr wchar_t kNothingToFollow[] =
    L"Cannot insert the attribute '%ls' into class '%ls': no attribute was given to insert it after";
constexpr wchar_t kNoEditableDefinition[] =
    L"Cannot insert the attribute '%ls' into class '%ls': no definition of the class can be edited";
// The four places take attribute name, class name, library name and library path, in the order the
// caller passes them.
constexpr wchar_t kInsertLibraryNotEditable[] =
    L"Cannot insert the attribute '%ls' into class '%ls': the library '%ls' (%ls) cannot be edited";
constexpr wchar_t kDeleteNotOwn[] = L"Cannot delete the attribute '%ls': it is not an own attribute of class '%ls'";
constexpr wchar_t kDeleteLibraryNotEditable[] =
    L"Cannot delete the attribute '%ls' of class '%ls': the library '%ls' (%ls) cannot be edited";

// Leaves the reason on the thread for the caller that gets no attribute.
template <class... Args>
CCSClassAttribute* RefuseInsert(HRESULT hr, const wchar_t* format, const Args&... args)
{
    AllowRefusal(RefuseEdit(hr, format, args...));
    return nullptr;
}

template <class... Args>
bool RefuseDelete(HRESULT hr, const wchar_t* format, const Args&... args)
{
    AllowRefusal(RefuseEdit(hr, format, args...));
    return false;
}

// What every new attribute starts as: single-valued, case-fixed, not
// clone-fixed and of no type, with a primary GUID of its own.
std::unique_ptr<COMAttribute> MakeNewAttributeDefinition(COMClass& owner, const wchar_t* name)
{
    auto definition = std::make_unique<COMAttribute>(&owner);
    NewItemGUID(definition->PrimaryGUID);
    definition->Name.Assign(name);
    definition->Multiplicity.Assign(L"1");
    definition->CaseFixed = TriStateTrue;
    definition->CloneFixed = TriStateFalse;
    definition->DefaultFixed = false;
    definition->Type = AttributeTypeNotSet;
    return definition;
}

// Puts the definition right behind the given one, or first without one.
COMAttribute& PlaceDefinition(COMClass& owner, std::unique_ptr<COMAttribute> definition, const COMAttribute* behind)
{
    auto& list = owner.Attributes;
    auto at = list.begin();
    if (behind != nullptr) {
        // If the given definition is not in this list, the search yields end and the new one is
        // appended; the check below keeps end from being incremented.
        at = std::find_if(list.begin(), list.end(), [behind](const auto& held) { return held.get() == behind; });
        if (at != list.end()) ++at;
    }
    // The reference is to the definition itself, not its slot, so later growth of the list does
    // not invalidate it.
    return **list.insert(at, std::move(definition));
}

// One read-only library among the attribute's definitions is enough to block the whole deletion;
// null means none was found.
const COMVXClassLibrary* FirstReadOnlyLibrary(const CCSClassAttribute& attribute)
{
    for (const COMAttribute* definition : attribute.GetDefinitions()) {
        const COMVXClassLibrary* library = LibraryOf(*definition);
        if (IsLibraryReadOnly(library)) return library;
    }
    return nullptr;
}

} // namespace

bool CCSClass::CanInsertAttribute(const CCSClassAttribute* neighbour, bool after) const
{
    // Two levels of emptiness: no optional value means the request is invalid, while a value
    // holding null means insert at the front.
    const auto anchor = FindInsertAnchor(*this, neighbour, after);
    if (!anchor) return false;
    if (*anchor == nullptr) return IsEditable();
    const COMClass* target = PrimaryClassDefinitionOf(**anchor);
    return target != nullptr && !target->IsReadOnly();
}

CCSClassAttribute* CCSClass::InsertAttribute(const CCSClassAttribute* neighbour, bool after, const wchar_t* name)
{
    const auto anchor = FindInsertAnchor(*this, neighbour, after);
    if (!anchor) {
        return RefuseInsert(E_INVALIDARG, neighbour == nullptr ? kNothingToFollow : kNeighbourNotOwn, name, GetName());
    }
    const CCSClassAttribute* behind = *anchor;
    // With an anchor, the new definition must go into the class definition holding the anchor's
    // primary definition, or PlaceDefinition could not find its neighbour.
    COMClass* target =
        behind != nullptr ? PrimaryClassDefinitionOf(*behind) : GetEditableDefinition(true, nullptr, false);
    if (target == nullptr) return RefuseInsert(E_ACCESSDENIED, kNoEditableDefinition, name, GetName());
    // A compiled, partly loaded, read-only or closed library must keep no new
    // definition: it would be lost at the next save or change a closed revision.
    if (target->IsReadOnly()) {
        return RefuseInsert(E_ACCESSDENIED, kInsertLibraryNotEditable, name, GetName(), target->Library->Name,
                            target->Library->GetPath());
    }
    COMAttribute& definition = PlaceDefinition(*target, MakeNewAttributeDefinition(*target, name),
                                               behind != nullptr ? behind->GetPrimaryDefinition() : nullptr);
    auto attribute = std::make_unique<CCSClassAttribute>(this);
    attribute->AddDefinition(definition);
    // Mirrors the definition's position: behind an anchor at index 2 the attribute goes to 3, and
    // without an anchor to 0.
    const std::size_t at = behind != nullptr ? OwnAttributeIndex(*this, behind) + 1 : 0;
    CCSClassAttribute& made = **ownAttributes_.insert(ownAttributes_.begin() + static_cast<std::ptrdiff_t>(at),
                                                      std::move(attribute));
    MarkDefinitionChanged(*target);
    return &made;
}

CCSClassAttribute* CCSClass::AppendAttribute(const wchar_t* name)
{
    // Without an editable anchor, after becomes false, so the request turns into an insertion at
    // the front instead of one that follows nothing.
    const CCSClassAttribute* anchor = FindEditableAnchor(*this, AnchorEnd::Last);
    return InsertAttribute(anchor, anchor != nullptr, name);
}

bool CCSClass::CanDeleteAttribute(const CCSClassAttribute* attribute) const
{
    // An index equal to the list size means not an own attribute; testing it first keeps a null
    // pointer from being dereferenced.
    return OwnAttributeIndex(*this, attribute) < ownAttributes_.size() && attribute->AreAllDefinitionsWritable();
}

bool CCSClass::DeleteAttribute(CCSClassAttribute* attribute)
{
    const std::size_t at = OwnAttributeIndex(*this, attribute);
    if (at == ownAttributes_.size()) {
        return RefuseDelete(E_INVALIDARG, kDeleteNotOwn, attribute != nullptr ? attribute->GetName() : nullptr,
                            GetName());
    }
    if (const COMVXClassLibrary* library = FirstReadOnlyLibrary(*attribute)) {
        return RefuseDelete(E_ACCESSDENIED, kDeleteLibraryNotEditable, attribute->GetName(), GetName(), library->Name,
                            library->GetPath());
    }
    // Copied because the next call empties the attribute's own list, while the loop still needs
    // every definition.
    const std::vector<COMAttribute*> definitions = attribute->GetDefinitions().ToVector();
    attribute->ClearDefinitions();
    for (COMAttribute* definition : definitions) {
        COMClass* owner = definition->Owner;
        // A definition without an owner has no class list to be removed from, so it is only
        // detached.
        if (owner == nullptr) continue;
        MarkDefinitionChanged(*owner);
        // Destroys the definition, so its owner had to be read beforehand.
        TakeOwned(owner->Attributes, definition).reset();
    }
    // Moved out before the erase, which would otherwise destroy the attribute while it is still
    // needed below.
    std::unique_ptr<CCSClassAttribute> taken = std::move(ownAttributes_[at]);
    ownAttributes_.erase(ownAttributes_.begin() + static_cast<std::ptrdiff_t>(at));
    taken->DisconnectWrappers();
    // Without a store, the attribute is destroyed when taken goes out of scope.
    if (store_ != nullptr) store_->Retire(std::move(taken));
    FileReferences();
    return true;
}
