#pragma once

#include "objectmodel/omtypes.h"
#include "search/findcriteria.h"

class CCSClassAttribute;
class CCSClassViewAttribute;
class CCSCompositeViewAttribute;

// The type filter of an attribute search: a data type and a pattern on the
// name of the class, class view, enumeration or quantity type the attribute
// refers to. AttributeTypeNotSet lets every attribute through; an empty
// pattern lets every attribute of the type through.
class FindTypeCriteria : public CFindCriteria {
public:
    AttributeType dataType = AttributeTypeNotSet;

    bool MatchClassAttribute(const CCSClassAttribute& attribute) const;
    bool MatchClassViewAttribute(const CCSClassViewAttribute& attribute) const;
    bool MatchCompositeViewAttribute(const CCSCompositeViewAttribute& attribute) const;
};
