#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CCSClass;
class CVXClassStore;
class OwnedString;

// The store's classes by name for the span of one check, answering as
// CVXClassStore::FindClass does (without regard to case, the first of
// namesakes in the index, a null name finding a class without one). The index
// search visits names all over memory for each lookup, and every class looks
// up its whole superclass chain, so a large store paid more for each class;
// one probe of this table costs the same at any size.
class ClassLookup {
public:
    explicit ClassLookup(const CVXClassStore& store);
    ClassLookup(const ClassLookup&) = delete;
    ClassLookup& operator=(const ClassLookup&) = delete;

    CCSClass* Find(const wchar_t* name) const;
    const CVXClassStore& Store() const { return store_; }

private:
    // The index entry's name; null while the slot is free.
    struct Slot {
        std::uint64_t hash = 0;
        const OwnedString* name = nullptr;
        CCSClass* item = nullptr;
    };

    // The slot of the name: the one that holds it, else the empty one where it goes.
    std::size_t SlotOf(std::wstring_view name, std::uint64_t hash) const;

    const CVXClassStore& store_;
    std::vector<Slot> slots_;
    CCSClass* unnamed_ = nullptr;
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

// The class of the name in the store: from the lookup in force for the store,
// else from its index.
CCSClass* FindClassForCheck(const CVXClassStore& store, const wchar_t* name);
