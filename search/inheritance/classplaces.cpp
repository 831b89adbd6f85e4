#include "search/inheritance/classplaces.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"

#include <algorithm>

namespace {

// Superclass places are kept in blocks of this many.
constexpr std::size_t kBlockPlaces = 4096;

} // namespace

bool ClassPlaces::BuildList(const CCSClass& cls, std::vector<CCSClass*>& out) const
{
    if (!store_.FindsClassByOwnName(cls)) return false;
    if (!genericKnown_) {
        genericKnown_ = true;
        generic_ = PlaceOf(findName_(CCSClass::kGenericClassName));
    }
    // The store's items are never const.
    const std::uint32_t place = PlaceOf(const_cast<CCSClass*>(&cls));
    if (!inheritance::BuildPlaceList(*this, place, generic_, walk_)) return false;
    out.clear();
    for (const std::uint32_t at : walk_.list) out.push_back(ClassAt(at));
    return true;
}

bool ClassPlaces::IsFoundByOwnName(std::uint32_t place) const
{
    Place& at = places_[place];
    if (at.foundByOwnName < 0) at.foundByOwnName = store_.FindsClassByOwnName(*at.cls) ? 1 : 0;
    return at.foundByOwnName != 0;
}

std::span<const std::uint32_t> ClassPlaces::SuperclassesAt(std::uint32_t place) const
{
    if (!places_[place].superclassesRead) {
        read_.clear();
        inheritance::SuperclassNames names(*places_[place].cls);
        while (const OwnedString* name = names.Next()) read_.push_back(PlaceOf(findName_(name->c_str())));
        std::uint32_t* kept = Allocate(read_.size());
        std::copy(read_.begin(), read_.end(), kept);
        Place& at = places_[place];
        at.superclasses = kept;
        at.superclassCount = static_cast<std::uint32_t>(read_.size());
        at.superclassesRead = true;
    }
    const Place& at = places_[place];
    return {at.superclasses, at.superclassCount};
}

std::uint32_t ClassPlaces::PlaceOf(CCSClass* cls) const
{
    if (cls == nullptr) return kNone;
    const auto [place, made] = placeOf_.TryEmplace(cls);
    if (made) {
        *place = static_cast<std::uint32_t>(places_.size());
        places_.push_back({cls});
    }
    return *place;
}

std::uint32_t* ClassPlaces::Allocate(std::size_t count) const
{
    if (count > blockFree_) {
        const std::size_t size = std::max(count, kBlockPlaces);
        blocks_.push_back(std::make_unique<std::uint32_t[]>(size));
        blockNext_ = blocks_.back().get();
        blockFree_ = size;
    }
    std::uint32_t* allocated = blockNext_;
    blockNext_ += count;
    blockFree_ -= count;
    return allocated;
}
