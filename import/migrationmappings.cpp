/*
 * Keeps two lookup tables whose keys are folded on insert and again on lookup, which is what makes
 * a match ignore case; the mapped texts keep their spelling.
 */
#include "import/migrationmappings.h"

#include "platform/textranks.h"

void MigrationMappings::AddClass(std::wstring_view from, std::wstring_view to)
{
    classes_.insert_or_assign(FoldedKey(from), std::wstring(to));
}

// The class is part of the key, so one old route can map differently in two classes.
void MigrationMappings::AddRoute(std::wstring_view className, std::wstring_view from, std::wstring_view to)
{
    routes_.insert_or_assign(std::make_pair(FoldedKey(className), FoldedKey(from)), std::wstring(to));
}

// The result points into the map: a later AddClass with the same key changes the text behind it.
const std::wstring* MigrationMappings::FindClass(std::wstring_view from) const
{
    const auto found = classes_.find(FoldedKey(from));
    return found == classes_.end() ? nullptr : &found->second;
}

const std::wstring* MigrationMappings::FindRoute(std::wstring_view className, std::wstring_view route) const
{
    const auto found = routes_.find(std::make_pair(FoldedKey(className), FoldedKey(route)));
    return found == routes_.end() ? nullptr : &found->second;
}
