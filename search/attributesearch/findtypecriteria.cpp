/*
 * Decides whether an attribute passes the type part of the search. The three methods apply the
 * same gates in turn: no data type set accepts everything, a different data type rejects, and an
 * empty pattern accepts. Only then is the pattern tested on the name that goes with the data type.
 */
#include "search/attributesearch/findtypecriteria.h"

#include "classstore/csclassattribute.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"

namespace {

// Takes the field as a member pointer so that one null check serves several fields; a missing
// definition yields null as the text.
template <class Definition>
const wchar_t* TypeSearchPrimaryText(const Definition* primary, OwnedString Definition::*field)
{
    return primary != nullptr ? (primary->*field).c_str() : nullptr;
}

} // namespace

bool FindTypeCriteria::MatchClassAttribute(const CCSClassAttribute& attribute) const
{
    if (dataType == AttributeTypeNotSet) return true;
    if (attribute.GetDataType() != dataType) return false;
    // Accepting here, before any name is fetched, lets an attribute of the right data type pass
    // even if it names no type.
    if (GetPattern().empty()) return true;
    // A role refers to a class but to no enumeration or quantity type.
    switch (dataType) {
    case AttributeTypeEnumeration: return Match(attribute.GetEnumName());
    case AttributeTypeObject: return Match(attribute.GetClassName());
    case AttributeTypeReal: return Match(attribute.GetQuantityTypeName());
    // Other data types have no type name to test, so a pattern does not narrow them.
    default: return true;
    }
}

bool FindTypeCriteria::MatchClassViewAttribute(const CCSClassViewAttribute& attribute) const
{
    if (dataType == AttributeTypeNotSet) return true;
    if (attribute.GetDataType() != dataType) return false;
    if (GetPattern().empty()) return true;
    switch (dataType) {
    case AttributeTypeEnumeration: return Match(attribute.GetEnumName());
    // An object attribute of a view is tested by the class view it refers to, not by a class.
    case AttributeTypeObject: return Match(attribute.GetClassViewName());
    case AttributeTypeReal: return Match(attribute.GetQuantityType());
    default: return true;
    }
}

bool FindTypeCriteria::MatchCompositeViewAttribute(const CCSCompositeViewAttribute& attribute) const
{
    if (dataType == AttributeTypeNotSet) return true;
    if (attribute.GetDataType() != dataType) return false;
    if (GetPattern().empty()) return true;
    // Enumeration and class names are read from the primary definition, which may be null, while
    // the quantity type comes from the attribute itself.
    const COMCompositeViewAttribute* primary = attribute.GetPrimaryDefinition();
    switch (dataType) {
    case AttributeTypeEnumeration: return Match(TypeSearchPrimaryText(primary, &COMCompositeViewAttribute::EnumName));
    case AttributeTypeObject: return Match(TypeSearchPrimaryText(primary, &COMCompositeViewAttribute::ClassName));
    case AttributeTypeReal: return Match(attribute.GetQuantityType());
    default: return true;
    }
}
