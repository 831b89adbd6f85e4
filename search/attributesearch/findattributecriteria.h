#pragma once

#include "search/findcriteria.h"

class CCSClassAttribute;
class CCSClassViewAttribute;
class CCSCompositeViewAttribute;

// The text rule of an attribute search: the pattern and the fields it is
// tested on. An attribute matches at the first ticked field whose text
// matches; with no field ticked every attribute does. A field an attribute
// has no text for matches only an empty pattern.
class FindAttributeCriteria : public CFindCriteria {
public:
    bool name = false;
    bool displayName = false;
    bool description = false;
    bool category = false;
    bool disciplines = false;
    // The route of a composite view attribute; other attributes have none.
    bool route = false;

    bool AnyFieldTicked() const { return name || displayName || description || category || disciplines || route; }

    bool MatchClassAttribute(const CCSClassAttribute& attribute) const;
    bool MatchClassViewAttribute(const CCSClassViewAttribute& attribute) const;
    bool MatchCompositeViewAttribute(const CCSCompositeViewAttribute& attribute) const;
};
