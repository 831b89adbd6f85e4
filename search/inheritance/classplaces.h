#pragma once

#include "platform/flatmap.h"
#include "platform/largeblocks.h"
#include "platform/prefetch.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class CCSClass;
class CVXClassStore;

// The classes of a store that the diagram's inheritance lists meet, numbered
// as they are met, with the places of each one's superclasses read from its
// names once. A list walked over places marks the classes it lists where the
// walk by names compared each name met with every class listed so far and
// read the superclass names of every class above it again, which for a
// diagram of 10^5 classes was most of its work. Like the class index that
// holds it, it reflects the store while the store's hierarchy is unchanged.
class ClassPlaces {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // findName answers as CVXClassStore::FindClass for the texts the store's
    // classes hold.
    ClassPlaces(const CVXClassStore& store, std::function<CCSClass*(const wchar_t*)> findName)
        : store_(store), findName_(std::move(findName))
    {
    }
    ClassPlaces(const ClassPlaces&) = delete;
    ClassPlaces& operator=(const ClassPlaces&) = delete;

    // As inheritance::BuildList for a class of the store; false, leaving out
    // undefined, where only the names can tell: at a class that the store
    // does not find by its own name. With places, the place of each class
    // listed beside it; the class's own place, where given, spares looking
    // it up.
    bool BuildList(const CCSClass& cls, std::vector<CCSClass*>& out, std::vector<std::uint32_t>* places = nullptr,
                   std::uint32_t place = kNone) const;

    // The number of the class, given when it is first met; kNone for null.
    // Asked of the class last asked about, it costs no lookup: a record is
    // made from its class's list, subclasses and superclasses in turn.
    std::uint32_t PlaceOf(const CCSClass* cls) const;
    // Starts reading where PlaceOf will look for the class.
    void Prefetch(const CCSClass* cls) const { placeOf_.Prefetch(cls); }
    // Starts reading what is known of the class at the place, which may
    // straddle two cache lines.
    void PrefetchPlace(std::uint32_t place) const
    {
        if (place >= places_.size()) return;
        vx::PrefetchLine(&places_[place]);
        vx::PrefetchLine(&places_[place].subClasses);
    }
    // Null for kNone.
    CCSClass* ClassAt(std::uint32_t place) const { return place < places_.size() ? places_[place].cls : nullptr; }
    // The place of the class of each superclass name, in the order of the
    // class's definitions, kNone for a name that finds none. The places stay
    // where they are while more are read.
    std::span<const std::uint32_t> SuperclassesAt(std::uint32_t place) const;
    // The subclasses kept for the class at the place, null until kept: kept
    // beside the rest of what is known of the class, as the diagram asks for
    // them with it.
    const std::span<CCSClass* const>* KnownSubClasses(std::uint32_t place) const;
    void KeepSubClasses(std::uint32_t place, std::span<CCSClass* const> subClasses) const;

    // Whether the store finds the class at the place by its own name, asked
    // of the store once.
    bool IsFoundByOwnName(std::uint32_t place) const;

private:
    struct Place {
        CCSClass* cls = nullptr;
        const std::uint32_t* superclasses = nullptr;
        std::uint32_t superclassCount = 0;
        // The number of the last walk that listed the class.
        std::uint32_t listedIn = 0;
        bool superclassesRead = false;
        // -1 until asked.
        signed char foundByOwnName = -1;
        bool subClassesKept = false;
        std::span<CCSClass* const> subClasses;
    };

    // Room for that many places, in a block that never moves.
    std::uint32_t* Allocate(std::size_t count) const;

    const CVXClassStore& store_;
    const std::function<CCSClass*(const wchar_t*)> findName_;
    mutable std::vector<Place, vx::LargeBlockAllocator<Place>> places_;
    mutable FlatMap<const CCSClass*, std::uint32_t> placeOf_;
    mutable const CCSClass* lastAsked_ = nullptr;
    mutable std::uint32_t lastPlace_ = kNone;
    mutable bool genericKnown_ = false;
    mutable std::uint32_t generic_ = kNone;
    mutable std::vector<std::unique_ptr<std::uint32_t[]>> blocks_;
    mutable std::size_t blockFree_ = 0;
    mutable std::uint32_t* blockNext_ = nullptr;
    mutable std::vector<std::uint32_t> read_;
    // Of the walk: its number, the places listed and the places whose
    // superclasses are being walked, with the next to take of each.
    mutable std::uint32_t walkNumber_ = 0;
    mutable std::vector<std::uint32_t> list_;
    mutable std::vector<std::pair<std::uint32_t, std::size_t>> stack_;
};
