#pragma once

#include "platform/flatmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class CCSClass;
class OwnedString;

// The classes of a store by the names of the classes they refer to: the
// superclass names of their definitions and the class names that the primary
// definitions of their own attributes give. The rename of a class corrects
// the classes filed under its old name instead of walking every class and
// attribute of the store, and the inheritance diagram finds the subclasses of
// a class without a walk.
//
// A class is filed under a hash of each name without regard to case, so a
// lookup may answer a class whose name merely hashes alike: the callers test
// the names themselves, as the correction and the subclass test do anyway. The
// class's own list of hashes is kept here, so that it leaves exactly the
// entries it made whatever became of its definitions in between.
class ClassReferenceIndex {
public:
    enum class Reference : std::uint8_t { Superclass, AttributeType };

    ClassReferenceIndex() = default;
    ClassReferenceIndex(const ClassReferenceIndex&) = delete;
    ClassReferenceIndex& operator=(const ClassReferenceIndex&) = delete;

    // The key of one reference to the named class. A null name has a key of
    // its own: a superclass entry without a name is corrected when a class
    // without a name is renamed, as a walk comparing the names would.
    static std::uint64_t KeyOf(Reference reference, const wchar_t* name);
    static std::uint64_t KeyOf(Reference reference, const OwnedString& name);

    // Files the class under these keys and no others; a key given twice is
    // filed once. No keys take the class out.
    void File(CCSClass& item, std::vector<std::uint64_t> keys);
    void Forget(const CCSClass& item);
    // The classes filed under the key, in no particular order, until a class
    // is next filed or forgotten.
    std::span<CCSClass* const> Find(std::uint64_t key) const;
    // Starts reading where Find looks for the key.
    void Prefetch(std::uint64_t key) const { classes_.Prefetch(key); }
    // Classes filed under at least one key.
    std::size_t size() const { return keysOf_.size(); }
    // How many times a class was filed or forgotten, whether or not its keys
    // changed: a superclass renamed in another case or moved keeps its keys.
    std::uint64_t Filings() const { return filings_; }

private:
    void Unfile(const CCSClass& item, const std::vector<std::uint64_t>& keys);

    // A flat table, as the diagram asks it for the subclasses of every class it
    // shows: a key's list is found in one read of the table. A key whose last
    // class left keeps an empty list, as the names a store's classes refer to
    // come back after a rename.
    FlatMap<std::uint64_t, std::vector<CCSClass*>> classes_;
    // Sorted, each key once.
    std::unordered_map<const CCSClass*, std::vector<std::uint64_t>> keysOf_;
    std::uint64_t filings_ = 0;
};
