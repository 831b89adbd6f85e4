/*
 * Builds a hash table from class names to places in the store's index, then flat lists of
 * superclass places and attribute name hashes by place. The constructor files the names first,
 * since a superclass name can be turned into a place only once the table is full. Find hashes a
 * name, probes to its slot and reads the class at that place from the index. Places are positions
 * in that index, so a lookup holds only while the index keeps its order.
 */
#include "classstore/classlookup.h"

#include "classstore/attributenamesakes.h"
#include "classstore/csclassattribute.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstring.h"
#include "platform/hashnocase.h"
#include "platform/nocase.h"

namespace {

// The lookup inside the innermost ScopedClassLookup, or null when there is none.
const ClassLookup* inForce = nullptr;

// A power of two that keeps the table at most about 70% full.
std::size_t LookupTableSizeFor(std::size_t count)
{
    // For 11 classes 16 * 7 = 112 is not below 110, so 16 slots do; for 12 it is below 120 and the
    // table doubles to 32. The slots left free are what ends the probe in SlotOf for an absent
    // name.
    std::size_t size = 16;
    while (size * 7 < count * 10) size *= 2;
    return size;
}

// The low bits choose the first slot of a probe, so the upper half tells apart names that start at
// the same slot.
std::uint32_t UpperHalf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

} // namespace

ClassLookup::ClassLookup(const CVXClassStore& store) : store_(store)
{
    AddNames();
    generic_ = PlaceOf(CCSClass::kGenericClassName);
    Reserve();
    const auto& index = store_.Index<CCSClass>();
    // The lists of a place run from its own bound to the next, hence the leading 0. If place 0
    // names two superclasses and place 1 has no class, the bounds are 0, 2, 2.
    firstSuperclass_.push_back(0);
    firstAttribute_.push_back(0);
    for (std::uint32_t place = 0; place < index.size(); ++place) {
        if (const CCSClass* item = index[place].item.get()) AddClass(*item, place);
        firstSuperclass_.push_back(static_cast<std::uint32_t>(superclasses_.size()));
        firstAttribute_.push_back(static_cast<std::uint32_t>(attributeHashes_.size()));
    }
}

// The room for all of the store's classes at once: grown as filled, the lists
// would hold up to twice their room, and about three times while moving.
void ClassLookup::Reserve()
{
    const auto& index = store_.Index<CCSClass>();
    std::size_t superclasses = 0;
    std::size_t attributes = 0;
    for (const auto& entry : index) {
        if (entry.item == nullptr) continue;
        for (const COMClass* definition : entry.item->GetDefinitions()) superclasses += definition->Superclasses.size();
        attributes += entry.item->GetOwnAttributes().size() + entry.item->GetRoleAttributes().size();
    }
    // Sized and not just reserved, as AddClass writes by place; a place without a class stays
    // false.
    foundByOwnName_.resize(index.size());
    firstSuperclass_.reserve(index.size() + 1);
    firstAttribute_.reserve(index.size() + 1);
    superclasses_.reserve(superclasses);
    attributeHashes_.reserve(attributes);
}

void ClassLookup::AddNames()
{
    const auto& index = store_.Index<CCSClass>();
    slots_.resize(LookupTableSizeFor(index.size()));
    for (std::uint32_t place = 0; place < index.size(); ++place) {
        const OwnedString& name = index[place].name;
        if (name.IsNull()) {
            if (unnamed_ == kNone) unnamed_ = place;
            continue;
        }
        const std::uint64_t hash = vx::HashNoCase(name.view());
        Slot& slot = slots_[SlotOf(name.view(), hash)];
        // A filled slot belongs to an earlier namesake, which keeps it.
        if (slot.place == kNone) slot = {UpperHalf(hash), place};
    }
}

void ClassLookup::AddClass(const CCSClass& item, std::uint32_t place)
{
    // With namesakes at places 3 and 7, PlaceOf answers 3 for both, so 7 gets false.
    foundByOwnName_[place] = PlaceOf(item.GetNameString()) == place;
    for (const COMClass* definition : item.GetDefinitions()) {
        for (const OwnedString& name : definition->Superclasses) superclasses_.push_back(PlaceOf(name));
    }
    for (const auto& attribute : item.GetOwnAttributes()) attributeHashes_.push_back(AttributeNameHash(attribute->GetNameString()));
    for (const auto& attribute : item.GetRoleAttributes()) attributeHashes_.push_back(AttributeNameHash(attribute->GetNameString()));
}

std::size_t ClassLookup::SlotOf(std::wstring_view name, std::uint64_t hash) const
{
    const auto& index = store_.Index<CCSClass>();
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t upper = UpperHalf(hash);
    std::size_t at = hash & mask;
    // The stored half hash is compared first, so a name is read from the index only when the
    // halves agree.
    while (slots_[at].place != kNone &&
           !(slots_[at].hash == upper && vx::EqualNoCase(index[slots_[at].place].name.view(), name))) {
        at = (at + 1) & mask;
    }
    return at;
}

std::uint32_t ClassLookup::PlaceOfText(std::wstring_view name) const
{
    // A free slot holds kNone, so an absent name needs no test of its own.
    return slots_[SlotOf(name, vx::HashNoCase(name))].place;
}

std::uint32_t ClassLookup::PlaceOf(const wchar_t* name) const
{
    return name != nullptr ? PlaceOfText(name) : unnamed_;
}

std::uint32_t ClassLookup::PlaceOf(const OwnedString& name) const
{
    return name.IsNull() ? unnamed_ : PlaceOfText(name.view());
}

CCSClass* ClassLookup::ClassAt(std::uint32_t place) const
{
    return place != kNone ? store_.Index<CCSClass>()[place].item.get() : nullptr;
}

ScopedClassLookup::ScopedClassLookup(const CVXClassStore& store) : lookup_(store), previous_(inForce)
{
    // Scopes nest like a stack: the end of an inner one puts the outer lookup back, so they must
    // end in reverse order.
    inForce = &lookup_;
}

ScopedClassLookup::~ScopedClassLookup() { inForce = previous_; }

const ClassLookup* ClassLookupFor(const CVXClassStore& store)
{
    // A lookup made for another store answers null, which sends FindClassForCheck to the index of
    // the store it was given.
    return inForce != nullptr && &inForce->Store() == &store ? inForce : nullptr;
}

CCSClass* FindClassForCheck(const CVXClassStore& store, const wchar_t* name)
{
    if (const ClassLookup* lookup = ClassLookupFor(store)) return lookup->Find(name);
    return store.FindClass(name);
}
