/*
 * Tests one item against the find pattern. The four public tests share MatchTexts and accept an
 * item outright, before reading its texts, when no field is chosen.
 */
#include "search/itemsearch/finditemcriteria.h"

#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <vector>

// Each flag stands before its getter, so a text that was not chosen is not fetched.
template <class Item>
bool FindItemCriteria::MatchTexts(const Item& item) const
{
    return (fields_.name && Match(item.GetName())) || (fields_.displayName && Match(item.GetDisplayName())) ||
           (fields_.description && Match(item.GetDescription())) ||
           (fields_.category && Match(item.GetCategoryName()));
}

bool FindItemCriteria::MatchClass(const CCSClass& item) const { return !fields_.Any() || MatchTexts(item); }

bool FindItemCriteria::MatchClassView(const CCSClassView& item) const { return !fields_.Any() || MatchTexts(item); }

bool FindItemCriteria::MatchCompositeView(const CCSCompositeView& item) const
{
    return !fields_.Any() || MatchTexts(item);
}

bool FindItemCriteria::MatchEnumeration(const CCSEnumeration& item) const
{
    if (!fields_.Any() || MatchTexts(item)) return true;
    // Reached when the common texts did not match. With enumerationOptions as the only chosen
    // field, the option names alone decide.
    if (!fields_.enumerationOptions) return false;
    std::vector<COMOption*> options;
    item.GetOptions(options);
    for (const COMOption* option : options) {
        if (Match(option->Name.c_str())) return true;
    }
    return false;
}
