#pragma once

#include "classstore/classlookup.h"
#include "classstore/inheritancewalk.h"
#include "platform/guid.h"

#include <cstdint>
#include <span>
#include <vector>

class CCSClass;
class CVXClassStore;

// The store's classes by GUID, by name and by the superclass they name, read
// in one pass so that a command over thousands of shown classes looks each of
// them up in tables rather than in the store's index, at the same cost at any
// size of store. Every answer is the one the store and its classes give. It
// reflects the store as it was when made: it lives for one diagram command.
class ClassIndex {
public:
    explicit ClassIndex(const CVXClassStore& store);

    CCSClass* Find(const vx::com::Guid& classGuid) const;
    // As CVXClassStore::FindClass.
    CCSClass* FindByName(const wchar_t* name) const { return lookup_.Find(name); }
    // In the store's order, each subclass once, as CCSClass::GetSubClasses
    // gives them.
    std::span<CCSClass* const> SubClassesOf(const CCSClass& cls) const;
    // As CCSClass::GetInheritanceList.
    void GetInheritanceList(const CCSClass& cls, std::vector<CCSClass*>& out) const;
    // The class of each superclass name of the class, in the order of its
    // definitions, null for a name that finds none; a class that names none,
    // other than the generic class, has the generic class as its only one.
    void GetSuperClasses(const CCSClass& cls, std::vector<CCSClass*>& out) const;
    // Whether the class, given by its GUID, names the class of the name as a
    // superclass at any depth, as CCSClass::IsSubClassOf with no depth limit
    // tells: each question after the first of a name costs one probe.
    bool IsSubClassOf(const vx::com::Guid& classGuid, const wchar_t* name) const;

private:
    // The class's place in the lookup, or ClassLookup::kNone when the lookup
    // finds another class, or none, by its name.
    std::uint32_t PlaceOf(const CCSClass& cls) const;
    void IndexGuids();
    std::uint32_t PlaceOfGuid(const vx::com::Guid& classGuid) const;
    void IndexSubClasses();
    // Marks the subclasses at any depth of the class at the place.
    void MarkDescendants(std::uint32_t place) const;

    ClassLookup lookup_;
    // The place of the class of each GUID, the first of the index for a GUID
    // two classes share, by open addressing: made without an allocation for
    // each class, and a lookup reads one slot where a node map reads two.
    struct GuidSlot {
        vx::com::Guid guid{};
        std::uint32_t place = ClassLookup::kNone;
    };
    std::vector<GuidSlot> guidSlots_;
    // The subclasses of the class at each place p, by place and as classes,
    // from firstSubClass_[p] to firstSubClass_[p + 1].
    std::vector<std::uint32_t> firstSubClass_;
    std::vector<std::uint32_t> subClassPlaces_;
    std::vector<CCSClass*> subClasses_;
    mutable inheritance::PlaceWalk walk_;
    // Of the last name IsSubClassOf was asked about: its place and the places
    // that name it at any depth.
    mutable std::uint32_t descendantsOf_ = ClassLookup::kNone;
    mutable std::vector<bool> descendants_;
};

// The class of each superclass name of the class through its store, as
// ClassIndex::GetSuperClasses gives them; none for a class outside a store.
void GetSuperClassesByName(const CCSClass& cls, std::vector<CCSClass*>& out);
