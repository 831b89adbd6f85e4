#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CCSClass;
class CVXClassStore;
class OwnedString;

// The store's classes by name for the span of one check, answering as
// CVXClassStore::FindClass does (without regard to case, the first of
// namesakes in the index, a null name finding a class without one). The
// index search visits names all over memory for each lookup, and every class
// looks up its whole superclass chain, so a large store paid more for each
// class; one probe of this table costs the same at any size.
//
// A class is known by its place in the index. The superclass names of every
// class are looked up once, into a list of places, and the names of its
// attributes hashed once, so that the check can walk the hierarchy of each
// class and match attribute names without reading the same names again.
class ClassLookup {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    explicit ClassLookup(const CVXClassStore& store);
    ClassLookup(const ClassLookup&) = delete;
    ClassLookup& operator=(const ClassLookup&) = delete;

    CCSClass* Find(const wchar_t* name) const { return ClassAt(PlaceOf(name)); }
    const CVXClassStore& Store() const { return store_; }

    // The place of the class that Find answers, or kNone.
    std::uint32_t PlaceOf(const wchar_t* name) const;
    std::uint32_t PlaceOf(const OwnedString& name) const;
    CCSClass* ClassAt(std::uint32_t place) const;
    // The places of the superclasses the class names, one for each name in the
    // order of its definitions, kNone for a name that finds no class.
    std::span<const std::uint32_t> SuperclassesAt(std::uint32_t place) const
    {
        return {superclasses_.data() + firstSuperclass_[place], superclasses_.data() + firstSuperclass_[place + 1]};
    }
    // AttributeNameHash of each attribute of the class, own then role
    // attributes.
    std::span<const std::uint16_t> AttributeHashesAt(std::uint32_t place) const
    {
        return {attributeHashes_.data() + firstAttribute_[place], attributeHashes_.data() + firstAttribute_[place + 1]};
    }
    // Whether Find answers the class for its own name: then a class of the
    // walk matches a name exactly when Find answers it for that name.
    bool IsFoundByOwnName(std::uint32_t place) const { return foundByOwnName_[place]; }
    // The place of the generic class that ends inheritance lists, or kNone.
    std::uint32_t GenericPlace() const { return generic_; }

private:
    // The upper half of the name's hash and the place in the index; the place
    // is kNone while the slot is free.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = kNone;
    };

    // The slot of the name: the one that holds it, else the empty one where it goes.
    std::size_t SlotOf(std::wstring_view name, std::uint64_t hash) const;
    std::uint32_t PlaceOfText(std::wstring_view name) const;
    void AddNames();
    void Reserve();
    void AddClass(const CCSClass& item, std::uint32_t place);

    const CVXClassStore& store_;
    std::vector<Slot> slots_;
    std::uint32_t unnamed_ = kNone;
    std::uint32_t generic_ = kNone;
    std::vector<std::uint32_t> firstSuperclass_;
    std::vector<std::uint32_t> superclasses_;
    std::vector<bool> foundByOwnName_;
    std::vector<std::uint32_t> firstAttribute_;
    std::vector<std::uint16_t> attributeHashes_;
};

// Puts a lookup in force for the store during a check and takes it away after.
class ScopedClassLookup {
public:
    explicit ScopedClassLookup(const CVXClassStore& store);
    ~ScopedClassLookup();
    ScopedClassLookup(const ScopedClassLookup&) = delete;
    ScopedClassLookup& operator=(const ScopedClassLookup&) = delete;

private:
    ClassLookup lookup_;
    const ClassLookup* previous_;
};

// The lookup in force for the store, or null outside a check of it.
const ClassLookup* ClassLookupFor(const CVXClassStore& store);

// The class of the name in the store: from the lookup in force for the store,
// else from its index.
CCSClass* FindClassForCheck(const CVXClassStore& store, const wchar_t* name);
