/*
 * Decides whether an attribute passes the text part of the search, with one method for each kind
 * of attribute. Ticked fields are tried in a fixed order and the first match ends the test, so the
 * costlier list of disciplines is fetched only when the fields before it have failed.
 */
#include "search/attributesearch/findattributecriteria.h"

#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/ownedstringarray.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"

namespace {

// A role attribute has no definitions of its own: its category is the
// association's.
const wchar_t* AttributeSearchCategoryOf(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return attribute.GetCategoryName();
    // The association may lack a primary definition; the null returned then is matched as a
    // missing text. Otherwise the pointer refers to the definition's own string and must not
    // outlive it.
    const COMAssociation* primary = attribute.GetAssociation()->GetPrimaryDefinition();
    return primary != nullptr ? primary->CategoryName.c_str() : nullptr;
}

} // namespace

bool FindAttributeCriteria::MatchClassAttribute(const CCSClassAttribute& attribute) const
{
    // With nothing ticked the pattern is ignored, and the type criteria alone decide.
    if (!AnyFieldTicked()) return true;
    if (name && Match(attribute.GetName())) return true;
    if (displayName && Match(attribute.GetDisplayName())) return true;
    if (description && Match(attribute.GetDescription())) return true;
    if (category && Match(AttributeSearchCategoryOf(attribute))) return true;
    if (disciplines) {
        OwnedStringArray names;
        attribute.GetDisciplines(names);
        if (MatchAny(names)) return true;
    }
    // Null stands for the route this kind of attribute does not have.
    return route && Match(nullptr);
}

bool FindAttributeCriteria::MatchClassViewAttribute(const CCSClassViewAttribute& attribute) const
{
    if (!AnyFieldTicked()) return true;
    if (name && Match(attribute.GetName())) return true;
    if (displayName && Match(attribute.GetDisplayName())) return true;
    if (description && Match(attribute.GetDescription())) return true;
    if (category && Match(attribute.GetCategoryName())) return true;
    // A class view attribute has no disciplines: an empty list never matches.
    return route && Match(nullptr);
}

bool FindAttributeCriteria::MatchCompositeViewAttribute(const CCSCompositeViewAttribute& attribute) const
{
    // Ticking disciplines alone gets past this test but leads to no field below, so no composite
    // view attribute matches.
    if (!AnyFieldTicked()) return true;
    if (name && Match(attribute.GetName())) return true;
    if (displayName && Match(attribute.GetDisplayName())) return true;
    if (description && Match(attribute.GetDescription())) return true;
    if (category && Match(attribute.GetCategoryName())) return true;
    return route && Match(attribute.GetRoute());
}
