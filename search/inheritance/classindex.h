#pragma once

#include "globalinclude/ownedstring.h"
#include "platform/guid.h"
#include "search/inheritance/classplaces.h"
#include "platform/flatmap.h"

#include <deque>
#include <span>
#include <vector>

class CCSClass;
class CVXClassStore;

// The store's answers about classes for the inheritance diagram, each
// question asked of the store once: the store's own lookups find classes by
// GUID and the classes that name a superclass, and what one class asks on the
// way down is kept for the classes under it. A command costs what it shows,
// whatever the size of the store. Every answer is the one the store and its
// classes give. It reflects the store as it was when made, so it is kept only
// while the store's hierarchy is unchanged; until then every text a class
// holds stays where it is, so a name is known by where it is held.
class ClassIndex {
public:
    explicit ClassIndex(const CVXClassStore& store)
        : store_(store), places_(store, [this](const wchar_t* name) { return FindHeldName(name); })
    {
    }
    ClassIndex(const ClassIndex&) = delete;
    ClassIndex& operator=(const ClassIndex&) = delete;

    // As CVXClassStore::FindClassByGuid.
    CCSClass* Find(const vx::com::Guid& classGuid) const;
    // In the store's order, each subclass once, as CCSClass::GetSubClasses
    // gives them.
    std::span<CCSClass* const> SubClassesOf(const CCSClass& cls) const;
    // The same of the class at a place PlaceOf gave.
    std::span<CCSClass* const> SubClassesAt(std::uint32_t place) const;
    // The number the index gives the class, which holds while the index is
    // in use; ClassPlaces::kNone for a class of another store.
    std::uint32_t PlaceOf(const CCSClass& cls) const;
    // Starts reading what the index will look up first of the class.
    void Prefetch(const CCSClass& cls) const { places_.Prefetch(&cls); }
    // Starts reading the list of classes that may name the class as a
    // superclass, where the store files them; the place it is filed at was
    // asked for when the class was found as a subclass.
    void PrefetchSubClassList(const CCSClass& cls) const;
    // As CCSClass::GetInheritanceList. With places, the place of each class
    // listed beside it where the index knows them all, else none; the
    // class's own place, where given, spares looking it up.
    void GetInheritanceList(const CCSClass& cls, std::vector<CCSClass*>& out,
                            std::vector<std::uint32_t>* places = nullptr,
                            std::uint32_t place = ClassPlaces::kNone) const;
    // The class of each superclass name of the class, in the order of its
    // definitions, null for a name that finds none; a class that names none,
    // other than the generic class, has the generic class as its only one.
    // With places, the place of each beside it, kNone where not known.
    void GetSuperClasses(const CCSClass& cls, std::vector<CCSClass*>& out,
                         std::vector<std::uint32_t>* places = nullptr) const;
    // Whether the class names the class of the name as a superclass at any
    // depth, as CCSClass::IsSubClassOf with no depth limit tells: each
    // question after the first of a name costs one read. The class's place,
    // where given, spares looking it up.
    bool IsSubClassOf(const CCSClass& cls, const wchar_t* name, std::uint32_t place = ClassPlaces::kNone) const;
    // What IsSubClassOf answers for the name, by the place of the class
    // asked about, for a command that asks about many classes; null where
    // only the names can tell. It holds until another name is asked about.
    const std::vector<bool>* DescendantsByPlace(const wchar_t* name) const;

private:
    // As CVXClassStore::FindClass, for a text that a class of the store holds
    // as its name or a superclass entry, or the generic class's name.
    CCSClass* FindHeldName(const wchar_t* name) const;
    // Marks the subclasses at any depth of the class.
    void MarkDescendants(const CCSClass& cls) const;
    // Starts reading the subclass list kept for the class at the place.
    void PrefetchKnownSubClasses(std::uint32_t place) const;
    // The subclasses of a class of the store, at its place, found through
    // the store's references; kept by ClassPlaces.
    std::span<CCSClass* const> FindSubClasses(const CCSClass& cls, std::uint32_t place) const;
    // Starts reading what FindSubClasses reads of the candidates.
    void AskAhead(std::span<CCSClass* const> candidates) const;

    const CVXClassStore& store_;
    // The class each name text found, by where the text is held.
    mutable FlatMap<const wchar_t*, CCSClass*> byName_;
    // The subclass lists found; they stay where they are, so what
    // SubClassesOf lends holds.
    mutable std::deque<std::vector<CCSClass*>> lists_;
    // Of the last name IsSubClassOf was asked about: the class it finds, and
    // the classes that name that class at any depth.
    mutable OwnedString descendantsName_;
    mutable bool descendantsKnown_ = false;
    mutable const CCSClass* descendantsOf_ = nullptr;
    // By place: a collapse asks about every class shown, and a mark beside
    // the others is read where a table of 10^5 classes was probed all over.
    mutable std::vector<bool> descendants_;
    ClassPlaces places_;
};

// The class of each superclass name of the class through its store, as
// ClassIndex::GetSuperClasses gives them; none for a class outside a store.
void GetSuperClassesByName(const CCSClass& cls, std::vector<CCSClass*>& out);
