/*
 * Compares sets of custom properties and works out which pairs one definition must hold so that
 * the item ends up with a wanted set. The merge builds a separate result from the wanted pairs,
 * strikes each handled name from the others, and turns what is left there into hiding pairs. The
 * current pairs serve as the reference throughout and are replaced only as the last step.
 */
#include "classstore/custompropertyedits.h"

#include "globalinclude/stringhelpers.h"

namespace {

// The value of the name in the map; null when the map lacks it.
const wchar_t* ValueOf(const StringPairMap& map, const wchar_t* name)
{
    const SearchResult where = map.Find(name);
    return where.found ? map[where.index].value.c_str() : nullptr;
}

// The map holds the name with an empty or null value, which hides the property.
bool HidesName(const StringPairMap& map, const wchar_t* name)
{
    const SearchResult where = map.Find(name);
    return where.found && map[where.index].value.IsEmpty();
}

bool LacksSomeNameOf(const StringPairMap& wanted, const StringPairMap& current)
{
    for (const StringPair& pair : current) {
        if (!wanted.Find(pair.name.c_str()).found) return true;
    }
    return false;
}

// One wanted pair: what the result keeps of it and whether that is a change.
bool MergeWantedPair(const StringPair& pair, const StringPairMap& current, const StringPairMap& others,
                     StringPairMap& result)
{
    const wchar_t* name = pair.name.c_str();
    const wchar_t* value = pair.value.c_str();
    // The definition's own value is tested before the others' value, so a pair it already holds
    // stays even when the others give the same.
    const wchar_t* override = ValueOf(current, name);
    const bool repeatsOthers = StringEqualNoCase(value, ValueOf(others, name));
    if (override != nullptr && StringEqualNoCase(value, override)) {
        result.SetAt(name, value);
        return false;
    }
    // With 1 in current, 2 in others and 2 wanted, the pair is dropped so that the others' value
    // shows through, and the drop counts as a change. Had current lacked the name, nothing would
    // change.
    if (!repeatsOthers) result.SetAt(name, value);
    return override != nullptr || !repeatsOthers;
}

} // namespace

bool CustomPropertiesDiffer(const StringPairMap& a, const StringPairMap& b)
{
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!StringEqualNoCase(a[i].name.c_str(), b[i].name.c_str())) return true;
        if (!StringEqualNoCase(a[i].value.c_str(), b[i].value.c_str())) return true;
    }
    return false;
}

bool MergeCustomPropertyEdits(const StringPairMap& wanted, StringPairMap& current, StringPairMap& others)
{
    bool changed = LacksSomeNameOf(wanted, current);
    StringPairMap result;
    for (const StringPair& pair : wanted) {
        if (MergeWantedPair(pair, current, others, result)) changed = true;
        // Removal must follow the merge, which still looks the name up in others. Afterwards
        // others holds just the names that the wanted set lacks.
        others.Remove(pair.name.c_str());
    }
    for (const StringPair& removed : others) {
        result.SetAt(removed.name.c_str(), L"");
        if (!HidesName(current, removed.name.c_str())) changed = true;
    }
    // A result that differs only in case is discarded, so current keeps its old spelling.
    if (changed) current = std::move(result);
    return changed;
}

const wchar_t* CustomPropertyValue(const StringPairMap& map, const wchar_t* name)
{
    const SearchResult where = map.Find(name);
    return where.found && !map[where.index].value.IsEmpty() ? map[where.index].value.c_str() : nullptr;
}

namespace {

// A name of first, outside excluded, whose value second does not give.
bool GivesOtherValue(const StringPairMap& first, const StringPairMap& second, const StringPairMap& excluded)
{
    for (const StringPair& pair : first) {
        const wchar_t* name = pair.name.c_str();
        if (excluded.Find(name).found) continue;
        // A missing name and an empty value both read as null here, so they count as equal.
        if (!StringEqualNoCase(CustomPropertyValue(first, name), CustomPropertyValue(second, name))) return true;
    }
    return false;
}

} // namespace

bool CustomPropertiesDifferBesides(const StringPairMap& a, const StringPairMap& b, const StringPairMap& excluded)
{
    // One pass sees only the names of its first set; the swapped pass finds those that b alone
    // holds.
    return GivesOtherValue(a, b, excluded) || GivesOtherValue(b, a, excluded);
}
