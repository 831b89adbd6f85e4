/*
 * Carries discipline names between a sorted set and a plain list, and compares two lists by
 * position.
 */
#include "classstore/disciplinelist.h"

#include "globalinclude/stringhelpers.h"

void CopyDisciplines(const SortedStringSet* names, OwnedStringArray& out)
{
    out.RemoveAll();
    // The list is cleared before this test, so no old names survive a null set.
    if (names == nullptr) return;
    for (const OwnedString& name : *names) out.Add(name);
}

bool SameDisciplines(const OwnedStringArray& a, const OwnedStringArray& b)
{
    // Equal counts let one index run through both lists.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!StringEqualNoCase(a[i].c_str(), b[i].c_str())) return false;
    }
    return true;
}

void AssignDisciplines(SortedStringSet& target, const OwnedStringArray& names)
{
    target.RemoveAll();
    for (const OwnedString& name : names) target.Add(name.view());
}
