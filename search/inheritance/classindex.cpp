#include "search/inheritance/classindex.h"

#include "classstore/csclass.h"
#include "classstore/inheritancewalk.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/nocase.h"
#include "platform/prefetch.h"

#include <algorithm>

namespace {

// A class that names no superclass stands under the generic class.
template <class Find>
void AddGenericWhenNoneNamed(const CCSClass& cls, std::vector<CCSClass*>& out, const Find& find)
{
    if (out.empty() && !vx::EqualNoCase(cls.GetName(), CCSClass::kGenericClassName)) {
        out.push_back(find(CCSClass::kGenericClassName));
    }
}

// Candidates whose reads are asked for together.
constexpr std::size_t kCandidatesAhead = 8;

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

CCSClass* ClassIndex::Find(const vx::com::Guid& classGuid) const { return store_.FindClassByGuid(classGuid); }

CCSClass* ClassIndex::FindHeldName(const wchar_t* name) const
{
    const auto [found, added] = byName_.TryEmplace(name);
    if (added) *found = store_.FindClass(name);
    return *found;
}

std::span<CCSClass* const> ClassIndex::SubClassesOf(const CCSClass& cls) const
{
    const std::uint32_t place = places_.PlaceOf(&cls);
    if (const std::span<CCSClass* const>* known = places_.KnownSubClasses(place)) return *known;
    const std::span<CCSClass* const> found =
        cls.GetClassStore() == &store_ ? FindSubClasses(cls, place) : std::span<CCSClass* const>();
    places_.KeepSubClasses(place, found);
    return found;
}

std::span<CCSClass* const> ClassIndex::SubClassesAt(std::uint32_t place) const
{
    if (const std::span<CCSClass* const>* known = places_.KnownSubClasses(place)) return *known;
    const std::span<CCSClass* const> found = FindSubClasses(*places_.ClassAt(place), place);
    places_.KeepSubClasses(place, found);
    return found;
}

// Each candidate is a chain of reads (the class, its definition, its names, a
// name's text, where the text is filed), and a class has few candidates, so
// one stage of all of a run is asked for before the next.
void ClassIndex::AskAhead(std::span<CCSClass* const> candidates) const
{
    namespace ahead = inheritance::superclassreadahead;
    for (const CCSClass* candidate : candidates) ahead::AskItem(*candidate);
    for (const CCSClass* candidate : candidates) {
        ahead::AskDefinition(*candidate);
        vx::PrefetchLine(candidate->GetName());
    }
    for (const CCSClass* candidate : candidates) ahead::AskNames(*candidate);
    for (const CCSClass* candidate : candidates) {
        if (const wchar_t* name = ahead::FirstName(*candidate)) {
            vx::PrefetchLine(name);
            byName_.Prefetch(name);
        }
    }
}

// The classes that name this one as a superclass learn on the way what those
// names find, so that walking up from them later looks nothing up again.
std::span<CCSClass* const> ClassIndex::FindSubClasses(const CCSClass& cls, std::uint32_t place) const
{
    const NullableText name = ToNullable(cls.GetNameString());
    // The store's items are never const.
    CCSClass* named = places_.IsFoundByOwnName(place) ? const_cast<CCSClass*>(&cls) : FindHeldName(cls.GetName());
    std::vector<CCSClass*> subClasses;
    const std::span<CCSClass* const> candidates = store_.FindSubClassCandidates(cls.GetName());
    for (std::size_t at = 0; at < candidates.size(); ++at) {
        if (at % kCandidatesAhead == 0) AskAhead(candidates.subspan(at, std::min(kCandidatesAhead, candidates.size() - at)));
        CCSClass* candidate = candidates[at];
        bool names = false;
        inheritance::SuperclassNames superclasses(*candidate);
        while (const OwnedString* superclass = superclasses.Next()) {
            if (CompareNullableNoCase(ToNullable(*superclass), name) != 0) continue;
            names = true;
            const auto [held, heldAdded] = byName_.TryEmplace(superclass->c_str());
            if (heldAdded) *held = named;
        }
        if (names) subClasses.push_back(candidate);
    }
    if (subClasses.empty()) return {};
    if (subClasses.size() > 1) CVXClassStore::SortInIndexOrder(subClasses);
    // A diagram asks for the subclasses of each subclass next.
    for (const CCSClass* sub : subClasses) store_.PrefetchSubClassCandidates(sub->GetName());
    return lists_.emplace_back(std::move(subClasses));
}

void ClassIndex::PrefetchSubClassList(const CCSClass& cls) const
{
    const std::span<CCSClass* const> candidates = store_.FindSubClassCandidates(cls.GetName());
    if (!candidates.empty()) vx::PrefetchLine(candidates.data());
}

std::uint32_t ClassIndex::PlaceOf(const CCSClass& cls) const
{
    return cls.GetClassStore() == &store_ ? places_.PlaceOf(&cls) : ClassPlaces::kNone;
}

void ClassIndex::GetInheritanceList(const CCSClass& cls, std::vector<CCSClass*>& out,
                                    std::vector<std::uint32_t>* places, std::uint32_t place) const
{
    if (places != nullptr) places->clear();
    // A place is given only to a class of the store.
    if (place == ClassPlaces::kNone && cls.GetClassStore() != &store_) {
        cls.GetInheritanceList(out);
        return;
    }
    if (places_.BuildList(cls, out, places, place)) return;
    inheritance::BuildList(cls, out, [this](const wchar_t* name) { return FindHeldName(name); });
}

void ClassIndex::GetSuperClasses(const CCSClass& cls, std::vector<CCSClass*>& out,
                                 std::vector<std::uint32_t>* places) const
{
    if (places != nullptr) places->clear();
    if (cls.GetClassStore() != &store_) {
        GetSuperClassesByName(cls, out);
        return;
    }
    out.clear();
    for (const std::uint32_t place : places_.SuperclassesAt(places_.PlaceOf(&cls))) {
        out.push_back(places_.ClassAt(place));
        if (places != nullptr) places->push_back(place);
    }
    AddGenericWhenNoneNamed(cls, out, [this](const wchar_t* name) { return FindHeldName(name); });
    if (places != nullptr) places->resize(out.size(), ClassPlaces::kNone);
}

bool ClassIndex::IsSubClassOf(const CCSClass& cls, const wchar_t* name, std::uint32_t place) const
{
    const std::vector<bool>* marks = DescendantsByPlace(name);
    // A name that finds no class may still be named as a superclass: only the
    // names themselves can tell.
    if (marks == nullptr) return cls.IsSubClassOf(name, 0);
    if (place == ClassPlaces::kNone) place = places_.PlaceOf(&cls);
    return place < marks->size() && (*marks)[place];
}

const std::vector<bool>* ClassIndex::DescendantsByPlace(const wchar_t* name) const
{
    const bool sameName = descendantsName_.IsNull() ? name == nullptr
                                                    : name != nullptr && descendantsName_.view() == name;
    if (!descendantsKnown_ || !sameName) {
        descendantsKnown_ = true;
        descendantsName_ = OwnedString(name);
        const CCSClass* target = store_.FindClass(name);
        if (target != nullptr) {
            MarkDescendants(*target);
        } else {
            descendantsOf_ = nullptr;
            descendants_.clear();
        }
    }
    return descendantsOf_ != nullptr ? &descendants_ : nullptr;
}

// Down the subclass lists from the class, a level at a time: every class met
// names it, or names a class that does, at some depth. A cycle through it
// marks it too. At 10^5 classes what is known of each class, its subclass
// list and its subclasses' places lie all over memory; walked as arrays, the
// reads of the classes some way ahead are asked for first, so that they
// overlap instead of each waiting for the one before.
void ClassIndex::MarkDescendants(const CCSClass& cls) const
{
    constexpr std::size_t kAhead = vx::kPrefetchStage;
    descendantsOf_ = &cls;
    descendants_.clear();
    std::vector<std::uint32_t> level{places_.PlaceOf(&cls)};
    std::vector<const CCSClass*> met;
    while (!level.empty()) {
        met.clear();
        for (std::size_t i = 0; i < level.size(); ++i) {
            if (i + 2 * kAhead < level.size()) places_.PrefetchPlace(level[i + 2 * kAhead]);
            if (i + kAhead < level.size()) PrefetchKnownSubClasses(level[i + kAhead]);
            const std::span<CCSClass* const> subClasses = SubClassesAt(level[i]);
            met.insert(met.end(), subClasses.begin(), subClasses.end());
        }
        level.clear();
        for (std::size_t i = 0; i < met.size(); ++i) {
            if (i + kAhead < met.size()) places_.Prefetch(met[i + kAhead]);
            const std::uint32_t place = places_.PlaceOf(met[i]);
            if (place >= descendants_.size()) {
                descendants_.resize(std::max<std::size_t>(place + 1, 2 * descendants_.size()), false);
            }
            if (descendants_[place]) continue;
            descendants_[place] = true;
            level.push_back(place);
        }
    }
}

void ClassIndex::PrefetchKnownSubClasses(std::uint32_t place) const
{
    const std::span<CCSClass* const>* known = places_.KnownSubClasses(place);
    if (known != nullptr && !known->empty()) vx::PrefetchLine(known->data());
}
