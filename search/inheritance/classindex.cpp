#include "search/inheritance/classindex.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kNone = ClassLookup::kNone;

// A class that names no superclass stands under the generic class.
template <class Find>
void AddGenericWhenNoneNamed(const CCSClass& cls, std::vector<CCSClass*>& out, const Find& find)
{
    if (out.empty() && !vx::EqualNoCase(cls.GetName(), CCSClass::kGenericClassName)) {
        out.push_back(find(CCSClass::kGenericClassName));
    }
}

} // namespace

void GetSuperClassesByName(const CCSClass& cls, std::vector<CCSClass*>& out)
{
    out.clear();
    const CVXClassStore* store = cls.GetClassStore();
    if (store == nullptr) return;
    OwnedStringArray names;
    cls.GetSuperClassNames(names);
    for (const OwnedString& name : names) out.push_back(store->FindClass(name.c_str()));
    AddGenericWhenNoneNamed(cls, out, [store](const wchar_t* name) { return store->FindClass(name); });
}

ClassIndex::ClassIndex(const CVXClassStore& store) : lookup_(store, ClassLookup::Reads::ClassesOnly)
{
    IndexGuids();
    IndexSubClasses();
}

void ClassIndex::IndexGuids()
{
    const auto& index = lookup_.Store().Index<CCSClass>();
    // A power of two that keeps the table at most about 70% full.
    std::size_t size = 16;
    while (size * 7 < index.size() * 10) size *= 2;
    guidSlots_.resize(size);
    const std::size_t mask = size - 1;
    for (std::uint32_t place = 0; place < index.size(); ++place) {
        const CCSClass* cls = index[place].item.get();
        if (cls == nullptr) continue;
        std::size_t at = vx::com::GuidHash{}(cls->GetGUID()) & mask;
        while (guidSlots_[at].place != kNone && !(guidSlots_[at].guid == cls->GetGUID())) at = (at + 1) & mask;
        if (guidSlots_[at].place == kNone) guidSlots_[at] = {cls->GetGUID(), place};
    }
}

std::uint32_t ClassIndex::PlaceOfGuid(const vx::com::Guid& classGuid) const
{
    const std::size_t mask = guidSlots_.size() - 1;
    for (std::size_t at = vx::com::GuidHash{}(classGuid) & mask;; at = (at + 1) & mask) {
        const GuidSlot& slot = guidSlots_[at];
        if (slot.place == kNone || slot.guid == classGuid) return slot.place;
    }
}

// Two passes over the superclasses the lookup found: one to count the
// subclasses of each class, one to file them, so that each list is made at
// its size. A class naming one superclass twice is filed once.
void ClassIndex::IndexSubClasses()
{
    const std::size_t count = lookup_.Store().Index<CCSClass>().size();
    const auto forEachSuperClass = [this, count](auto visit) {
        for (std::uint32_t place = 0; place < count; ++place) {
            const std::span<const std::uint32_t> named = lookup_.SuperclassesAt(place);
            for (auto at = named.begin(); at != named.end(); ++at) {
                if (*at != kNone && std::find(named.begin(), at, *at) == at) visit(*at, place);
            }
        }
    };
    firstSubClass_.assign(count + 1, 0);
    forEachSuperClass([this](std::uint32_t superClass, std::uint32_t) { ++firstSubClass_[superClass + 1]; });
    for (std::size_t place = 0; place < count; ++place) firstSubClass_[place + 1] += firstSubClass_[place];
    std::vector<std::uint32_t> filled(firstSubClass_.begin(), firstSubClass_.end() - 1);
    subClassPlaces_.resize(firstSubClass_.back());
    subClasses_.resize(firstSubClass_.back());
    forEachSuperClass([this, &filled](std::uint32_t superClass, std::uint32_t place) {
        const std::uint32_t at = filled[superClass]++;
        subClassPlaces_[at] = place;
        subClasses_[at] = lookup_.ClassAt(place);
    });
}

CCSClass* ClassIndex::Find(const vx::com::Guid& classGuid) const { return lookup_.ClassAt(PlaceOfGuid(classGuid)); }

// By GUID first: a probe of that table reads no name.
std::uint32_t ClassIndex::PlaceOf(const CCSClass& cls) const
{
    if (cls.GetClassStore() != &lookup_.Store()) return kNone;
    const std::uint32_t byGuid = PlaceOfGuid(cls.GetGUID());
    if (byGuid != kNone && lookup_.ClassAt(byGuid) == &cls) return lookup_.IsFoundByOwnName(byGuid) ? byGuid : kNone;
    const std::uint32_t place = lookup_.PlaceOf(cls.GetNameString());
    return lookup_.ClassAt(place) == &cls ? place : kNone;
}

std::span<CCSClass* const> ClassIndex::SubClassesOf(const CCSClass& cls) const
{
    const std::uint32_t place = lookup_.PlaceOf(cls.GetNameString());
    if (place == kNone) return {};
    return {subClasses_.data() + firstSubClass_[place], subClasses_.data() + firstSubClass_[place + 1]};
}

void ClassIndex::GetInheritanceList(const CCSClass& cls, std::vector<CCSClass*>& out) const
{
    const std::uint32_t place = PlaceOf(cls);
    if (place == kNone || !inheritance::BuildPlaceList(lookup_, place, lookup_.GenericPlace(), walk_)) {
        cls.GetInheritanceList(out);
        return;
    }
    out.clear();
    for (const std::uint32_t at : walk_.list) out.push_back(lookup_.ClassAt(at));
}

void ClassIndex::GetSuperClasses(const CCSClass& cls, std::vector<CCSClass*>& out) const
{
    const std::uint32_t place = PlaceOf(cls);
    if (place == kNone) {
        GetSuperClassesByName(cls, out);
        return;
    }
    out.clear();
    for (const std::uint32_t at : lookup_.SuperclassesAt(place)) out.push_back(lookup_.ClassAt(at));
    AddGenericWhenNoneNamed(cls, out, [this](const wchar_t* name) { return lookup_.Find(name); });
}

bool ClassIndex::IsSubClassOf(const vx::com::Guid& classGuid, const wchar_t* name) const
{
    const std::uint32_t place = PlaceOfGuid(classGuid);
    if (place == kNone) return false;
    const std::uint32_t target = lookup_.PlaceOf(name);
    // A name that finds no class may still be named as a superclass: only the
    // names themselves can tell.
    if (target == kNone) return lookup_.ClassAt(place)->IsSubClassOf(name, 0);
    if (target != descendantsOf_) MarkDescendants(target);
    return descendants_[place];
}

// Down the subclass lists from the class: every class met names it, or names
// a class that does, at some depth. A cycle through it marks it too.
void ClassIndex::MarkDescendants(std::uint32_t place) const
{
    descendantsOf_ = place;
    descendants_.assign(firstSubClass_.size() - 1, false);
    std::vector<std::uint32_t> pending{place};
    while (!pending.empty()) {
        const std::uint32_t at = pending.back();
        pending.pop_back();
        for (std::uint32_t sub = firstSubClass_[at]; sub < firstSubClass_[at + 1]; ++sub) {
            const std::uint32_t subPlace = subClassPlaces_[sub];
            if (descendants_[subPlace]) continue;
            descendants_[subPlace] = true;
            pending.push_back(subPlace);
        }
    }
}
