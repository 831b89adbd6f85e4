/*
 * Changes the superclass names of a class as a whole, comparing names without regard to case for
 * what to add, keep or remove. SetSuperClasses works name by name and carries out what it can even
 * when part of the request is refused. RewriteSuperClasses puts the names, in the requested order,
 * into one editable definition and refuses before it changes any list. Names held by read-only
 * definitions stay where they are on both routes.
 */
#include "classstore/csclass.h"

#include "classstore/editrefusal.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr wchar_t kNotEditable[] = L"Class %ls is not in an editable library";

// The names once each without regard to case, in their first order; null and
// empty names are no names.
std::vector<const wchar_t*> DistinctNames(const OwnedStringArray& names)
{
    // The first spelling wins: "A", "", "a", "B" gives "A", "B". The pointers lead into the given
    // array, which has to outlive the result.
    std::vector<const wchar_t*> distinct;
    for (const OwnedString& name : names) {
        if (IsEmptyText(name.c_str())) continue;
        const auto same = [&name](const wchar_t* kept) { return StringEqualNoCase(kept, name.c_str()); };
        if (std::none_of(distinct.begin(), distinct.end(), same)) distinct.push_back(name.c_str());
    }
    return distinct;
}

bool Names(const std::vector<const wchar_t*>& names, const wchar_t* name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const wchar_t* listed) { return StringEqualNoCase(listed, name); });
}

// The names that definitions which may not be edited hold.
std::vector<const wchar_t*> LockedSuperClassNames(const CCSClass& item)
{
    std::vector<const wchar_t*> names;
    for (const COMClass* definition : item.GetDefinitions()) {
        if (!definition->IsReadOnly()) continue;
        for (const OwnedString& name : definition->Superclasses) {
            if (!IsEmptyText(name.c_str())) names.push_back(name.c_str());
        }
    }
    return names;
}

// The same names in the same order, case and null entries included.
bool SameNameList(const OwnedStringArray& first, const OwnedStringArray& second)
{
    // Case counts here, so that a request which only changes the spelling or order of a name is
    // still written.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const OwnedString& a, const OwnedString& b) {
                          return a.IsNull() == b.IsNull() && a.view() == b.view();
                      });
}

} // namespace

EditResult CCSClass::SetSuperClasses(const OwnedStringArray& names)
{
    // Asked before the first write, as the additions and removals below change what the answer
    // would be.
    const bool refused = !CanSetSuperClasses(names);
    OwnedStringArray current;
    GetSuperClassNames(current);
    const std::vector<const wchar_t*> requested = DistinctNames(names);
    bool written = false;
    for (const wchar_t* name : requested) {
        if (HasSuperClass(name)) continue;
        // The call stands before the "or", so that it is made even when an earlier name has been
        // written already; the removal below does the same.
        written = AddSuperClassName(name) == EditResult::Written || written;
    }
    // Walks the list taken at the start, since RemoveSuperClass takes entries out of the
    // definitions' own lists.
    for (const wchar_t* name : DistinctNames(current)) {
        if (!Names(requested, name)) written = RemoveSuperClass(name) || written;
    }
    // A refusal does not mean that nothing changed. With A in a read-only definition, B in an
    // editable one and a request for C alone, C is added and B removed, A stays, and the result is
    // a refusal.
    if (refused) return RefuseEdit(E_FAIL, kNotEditable, GetName());
    return written ? EditResult::Written : EditResult::Unchanged;
}

bool CCSClass::CanSetSuperClasses(const OwnedStringArray& names) const
{
    const std::vector<const wchar_t*> requested = DistinctNames(names);
    const bool addsAName =
        std::any_of(requested.begin(), requested.end(), [this](const wchar_t* name) { return !HasSuperClass(name); });
    // Names that some definition holds already need no editable definition, so a request that adds
    // nothing passes this test.
    if (addsAName && !IsEditable()) return false;
    OwnedStringArray current;
    GetSuperClassNames(current);
    for (const wchar_t* name : DistinctNames(current)) {
        if (!Names(requested, name) && !CanRemoveSuperClass(name)) return false;
    }
    return true;
}

EditResult CCSClass::RewriteSuperClasses(const OwnedStringArray& names)
{
    const std::vector<const wchar_t*> requested = DistinctNames(names);
    const std::vector<const wchar_t*> locked = LockedSuperClassNames(*this);
    const auto dropped = [&requested](const wchar_t* name) { return !Names(requested, name); };
    // A locked name missing from the request could not be removed, so the whole request is refused
    // here.
    if (std::any_of(locked.begin(), locked.end(), dropped)) return RefuseEdit(E_FAIL, kNotEditable, GetName());
    OwnedStringArray placed;
    for (const wchar_t* name : requested) {
        if (!Names(locked, name)) placed.Add(OwnedString(name));
    }
    // Asked for only when there is a name to place. Otherwise editable stays null and every
    // definition that is not read-only ends up with an empty list.
    COMClass* editable = placed.empty() ? nullptr : GetEditableDefinition(true, nullptr, false);
    if (!placed.empty() && editable == nullptr) return RefuseEdit(E_FAIL, kNotEditable, GetName());
    bool written = false;
    for (COMClass* definition : GetDefinitions()) {
        if (definition->IsReadOnly()) continue;
        // One definition takes all the names and the other writable ones are emptied, which keeps
        // the requested order. With B in the first and C in the second, a request for C, B leaves
        // C, B in the first, if that is the editable one, and nothing in the second.
        const OwnedStringArray wanted = definition == editable ? placed : OwnedStringArray();
        if (SameNameList(definition->Superclasses, wanted)) continue;
        definition->Superclasses = wanted;
        definition->SetModified(true);
        written = true;
    }
    if (written) FileReferences();
    return written ? EditResult::Written : EditResult::Unchanged;
}

// Last to first, as entries are taken out while the walk goes on.
bool CCSClass::RemoveSuperClass(const wchar_t* name)
{
    if (name == nullptr) return false;
    bool removed = false;
    for (COMClass* definition : GetDefinitions()) {
        OwnedStringArray& superclasses = definition->Superclasses;
        const bool readOnly = definition->IsReadOnly();
        for (std::size_t i = superclasses.size(); i-- > 0;) {
            // Null entries go whatever name was asked for, but do not count as a removal in the
            // result.
            const bool null = superclasses[i].IsNull();
            if (!null && (readOnly || !StringEqualNoCase(superclasses[i].c_str(), name))) continue;
            superclasses.RemoveAt(i);
            definition->SetModified(true);
            removed = removed || !null;
        }
    }
    FileReferences();
    return removed;
}

bool CCSClass::CanRemoveSuperClass(const wchar_t* name) const
{
    // One read-only definition with the name is enough for false; a name that no definition holds
    // gives true.
    for (const COMClass* definition : GetDefinitions()) {
        if (!definition->IsReadOnly()) continue;
        for (const OwnedString& superclass : definition->Superclasses) {
            if (StringEqualNoCase(superclass.c_str(), name)) return false;
        }
    }
    return true;
}
