/*
 * Reads and writes the custom properties by which a class view is known as seeded. SetSeedMarks
 * writes them once a view is made, and the two readers use them later to choose a seeding target
 * and to pick the views to rebuild.
 */
#include "app/workspace/seeding/seedmarks.h"

#include "globalinclude/stringpairmap.h"
#include "viewsunits/csclassview.h"

#include <string_view>

namespace seedmarks {

// SetSeedMarks passes data() on as a plain string, so these must stay views of whole literals,
// which end in a zero.
constexpr std::wstring_view kThisIsSeeded = L"ThisIsSeeded";
constexpr std::wstring_view kUpdateWhenCompositeIsUpdated = L"UpdateWhenCompositeIsUpdated";
constexpr std::wstring_view kDisable = L"Disable";

// The marks are matched with regard to case, which the map's own lookup does
// not do; an absent mark reads as empty.
std::wstring_view ValueOf(const StringPairMap& properties, std::wstring_view name)
{
    // The result points into the map and lasts only as long as the pair does.
    for (const StringPair& pair : properties) {
        if (pair.name.view() == name) return pair.value.view();
    }
    return {};
}

} // namespace seedmarks

SeedTarget ClassifySeedTarget(const StringPairMap& properties)
{
    if (properties.empty()) return SeedTarget::DialogView;
    const std::wstring_view seeded = seedmarks::ValueOf(properties, seedmarks::kThisIsSeeded);
    if (seeded.empty()) return SeedTarget::NotSeeded;
    // The case counts: "true" gives MarkedNotSeeded.
    return seeded == L"True" ? SeedTarget::Seeded : SeedTarget::MarkedNotSeeded;
}

bool AsksForSeedUpdate(const StringPairMap& properties)
{
    // Any non-empty value will do here, even one that ClassifySeedTarget does not count as seeded.
    if (seedmarks::ValueOf(properties, seedmarks::kThisIsSeeded).empty()) return false;
    const std::wstring_view update = seedmarks::ValueOf(properties, seedmarks::kUpdateWhenCompositeIsUpdated);
    return !update.empty() && update != L"False";
}

void SetSeedMarks(CCSClassView& view)
{
    StringPairMap marks;
    marks.SetAt(seedmarks::kThisIsSeeded.data(), L"True");
    marks.SetAt(seedmarks::kUpdateWhenCompositeIsUpdated.data(), L"True");
    marks.SetAt(seedmarks::kDisable.data(), L"False");
    AllowRefusal(view.SetCustomProperties(marks));
}
