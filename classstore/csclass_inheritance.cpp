/*
 * Answers which classes a class derives from and which derive from it. The links are superclass
 * names in the definitions, not pointers, and are looked up in the store when a walk needs them,
 * so a name without a class there ends its branch. Downward queries ask the store for referring
 * classes and test each one by name.
 */
#include "classstore/csclass.h"

#include "classstore/inheritancewalk.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <set>
#include <utility>

namespace {

// Every superclass name of every definition, in definition order.
std::vector<const wchar_t*> SuperClassNamesOf(const CCSClass& item)
{
    // The pointers lead into the definitions, so the list must not be used after their superclass
    // entries change.
    std::vector<const wchar_t*> names;
    for (const COMClass* definition : item.GetDefinitions()) {
        for (const OwnedString& name : definition->Superclasses) names.push_back(name.c_str());
    }
    return names;
}

CCSClass* LookUpClass(const CVXClassStore* store, const wchar_t* name)
{
    return store != nullptr ? store->FindClass(name) : nullptr;
}

} // namespace

void CCSClass::GetSuperClassNames(OwnedStringArray& out) const
{
    out.RemoveAll();
    for (const COMClass* definition : GetDefinitions()) {
        for (const OwnedString& name : definition->Superclasses) out.Add(name);
    }
}

EditResult CCSClass::AddSuperClassName(const wchar_t* name)
{
    // The name is added without a look at those already there; a caller that wants no duplicates
    // tests HasSuperClass first, as SetSuperClasses does.
    COMClass* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    definition->Superclasses.Add(OwnedString(name));
    definition->SetModified(true);
    // Without this, GetSubClasses of the named class would not be offered this class as a
    // candidate.
    FileReferences();
    return EditResult::Written;
}

bool CCSClass::HasSuperClass(const wchar_t* name) const
{
    for (const COMClass* definition : GetDefinitions()) {
        for (const OwnedString& superclass : definition->Superclasses) {
            if (StringEqualNoCase(superclass.c_str(), name)) return true;
        }
    }
    return false;
}

// Breadth first, so that each class is entered once, at the fewest steps from
// this one: a cycle cannot keep the walk going, and a class first met on a long
// path is still tested when a shorter one reaches it within the depth.
bool CCSClass::IsSubClassOf(const wchar_t* name, std::int32_t depth) const
{
    std::set<const CCSClass*> entered{this};
    std::deque<std::pair<const CCSClass*, std::int32_t>> pending{{this, 0}};
    // Depth 0 sets no limit, and 1 or less than 0 tests only the names this class holds. With
    // depth 2, lastStep is 1: the direct superclasses are still tested, but queue nothing further.
    const std::int32_t lastStep = depth > 1 ? depth - 1 : 0;
    while (!pending.empty()) {
        const auto [item, steps] = pending.front();
        pending.pop_front();
        // Tested by name before any lookup, so a superclass that the store does not have still
        // counts.
        if (item->HasSuperClass(name)) return true;
        if (depth != 0 && steps >= lastStep) continue;
        for (const wchar_t* superclass : SuperClassNamesOf(*item)) {
            const CCSClass* next = LookUpClass(store_, superclass);
            if (next != nullptr && entered.insert(next).second) pending.emplace_back(next, steps + 1);
        }
    }
    return false;
}

void CCSClass::GetSubClasses(std::vector<CCSClass*>& out) const
{
    out.clear();
    if (store_ == nullptr) return;
    // The store's answer is only a list of candidates; HasSuperClass confirms each one against its
    // current definitions.
    for (CCSClass* item : store_->FindReferringClasses(GetName(), true, false)) {
        if (item->HasSuperClass(GetName())) out.push_back(item);
    }
}

bool CCSClass::HasSubClasses() const
{
    if (store_ == nullptr) return false;
    const std::vector<CCSClass*> candidates = store_->FindReferringClasses(GetName(), true, false);
    return std::any_of(candidates.begin(), candidates.end(),
                       [this](const CCSClass* item) { return item->HasSuperClass(GetName()); });
}

void CCSClass::GetInheritanceList(std::vector<CCSClass*>& out) const
{
    // With no store no name can be resolved, so the list is the class alone.
    if (store_ == nullptr) {
        out.assign(1, const_cast<CCSClass*>(this));
        return;
    }
    inheritance::BuildList(*this, out, [this](const wchar_t* name) { return store_->FindClass(name); });
}

void CCSClass::AddToInheritanceList(std::vector<CCSClass*>& list, const wchar_t* name, const CVXClassStore& store)
{
    inheritance::AddToList(list, name, [&store](const wchar_t* name) { return store.FindClass(name); });
}
