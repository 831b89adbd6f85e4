/*
 * Numbers classes as they are met and keeps what is learned of each in a table indexed by that
 * number, so that later questions need neither the store nor a name. BuildList walks those numbers
 * from superclass to superclass. On the way SuperclassesAt reads a class's superclass names on
 * first need and has PlaceOf number the classes they find, which is how the table grows during a
 * walk.
 */
#include "search/inheritance/classplaces.h"

#include "classstore/csclass.h"
#include "classstore/inheritancewalk.h"
#include "classstore/vxclassstore.h"

#include <algorithm>

namespace {

// Superclass places are kept in blocks of this many.
constexpr std::size_t kBlockPlaces = 4096;

} // namespace

// The walk of inheritance::BuildPlaceList, which holds while every class met
// is found by its own name. Whether a class is listed already is marked on
// its place, not looked for in the list: the list of a class is as long as
// its hierarchy is deep, and so was the search at every class met.
bool ClassPlaces::BuildList(const CCSClass& cls, std::vector<CCSClass*>& out, std::vector<std::uint32_t>* places,
                            std::uint32_t knownPlace) const
{
    const std::uint32_t place = knownPlace != kNone ? knownPlace : PlaceOf(&cls);
    if (!IsFoundByOwnName(place)) return false;
    // The flag is separate from generic_ because kNone is also a valid answer, for a store that
    // finds no generic class.
    if (!genericKnown_) {
        genericKnown_ = true;
        generic_ = PlaceOf(findName_(CCSClass::kGenericClassName));
    }
    // A new number unmarks every place at once. On wrapping to 0, the mark of a place never
    // listed, the old marks are cleared so that none can match a later walk.
    if (++walkNumber_ == 0) {
        for (Place& each : places_) each.listedIn = 0;
        walkNumber_ = 1;
    }
    list_.clear();
    bool holds = true;
    const auto visit = [&](std::uint32_t next) {
        // A class met again moves to the end and is not walked again, which also ends a cycle.
        // Where D names B and C, and both name A, the list grows to D, B, A, C, and meeting A
        // again leaves D, B, C, A.
        if (next != kNone && places_[next].listedIn == walkNumber_) {
            const auto at = std::find(list_.begin(), list_.end(), next);
            std::rotate(at, at + 1, list_.end());
            return;
        }
        if (ClassAt(next) == nullptr) return;
        holds = IsFoundByOwnName(next);
        if (!holds) return;
        places_[next].listedIn = walkNumber_;
        list_.push_back(next);
        stack_.emplace_back(next, 0);
    };
    list_.push_back(place);
    places_[place].listedIn = walkNumber_;
    if (place != generic_) {
        for (const std::uint32_t superclass : SuperclassesAt(place)) {
            stack_.clear();
            visit(superclass);
            while (holds && !stack_.empty()) {
                const std::span<const std::uint32_t> names = SuperclassesAt(stack_.back().first);
                // The position is advanced before visit, which may grow stack_ and move its
                // entries.
                const std::size_t next = stack_.back().second++;
                if (next == names.size()) {
                    stack_.pop_back();
                    continue;
                }
                visit(names[next]);
            }
            if (!holds) return false;
        }
        if (list_.back() != generic_ && ClassAt(generic_) != nullptr) list_.push_back(generic_);
    }
    out.clear();
    for (const std::uint32_t at : list_) out.push_back(ClassAt(at));
    if (places != nullptr) places->assign(list_.begin(), list_.end());
    lastAsked_ = &cls;
    lastPlace_ = place;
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
        // Taken only after the names are read: PlaceOf may have added to places_ and moved its
        // records.
        Place& at = places_[place];
        at.superclasses = kept;
        at.superclassCount = static_cast<std::uint32_t>(read_.size());
        at.superclassesRead = true;
    }
    const Place& at = places_[place];
    return {at.superclasses, at.superclassCount};
}

std::uint32_t ClassPlaces::PlaceOf(const CCSClass* cls) const
{
    if (cls == nullptr) return kNone;
    if (cls == lastAsked_) return lastPlace_;
    const auto [place, made] = placeOf_.TryEmplace(cls);
    if (made) {
        *place = static_cast<std::uint32_t>(places_.size());
        // The store's items are never const.
        places_.emplace_back().cls = const_cast<CCSClass*>(cls);
    }
    lastAsked_ = cls;
    lastPlace_ = *place;
    return *place;
}

// The pointer leads into places_, so it holds only until another class is numbered. An empty list
// that was kept is told from none by being non-null.
const std::span<CCSClass* const>* ClassPlaces::KnownSubClasses(std::uint32_t place) const
{
    return places_[place].subClassesKept ? &places_[place].subClasses : nullptr;
}

// Only the view is stored; the array behind it must outlive its use here.
void ClassPlaces::KeepSubClasses(std::uint32_t place, std::span<CCSClass* const> subClasses) const
{
    places_[place].subClasses = subClasses;
    places_[place].subClassesKept = true;
}

std::uint32_t* ClassPlaces::Allocate(std::size_t count) const
{
    // What is left of the old block is given up. With 1096 places free, a request for 2000 opens a
    // new block of 4096, and one for 5000 gets a block of exactly 5000.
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
