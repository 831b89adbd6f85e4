#pragma once

#include <cstdint>
#include <variant>

class COMVXClassLibrary;
class CCSAssociation;
class CCSClass;
class CCSClassAttribute;
class CCSClassView;
class CCSClassViewAttribute;
class CCSClassViewBinding;
class CCSCompositeView;
class CCSCompositeViewAttribute;
class CCSEnumeration;
class CCSQuantityType;
class CCSUnitSet;
class CCSUOM;

// An item of the open store as the window's services take it, typed so that
// no service guesses what it was given. A folder carries its library; an
// enumeration option carries its enumeration. Held only for the length of a
// call: whatever outlives a possible removal keeps an ItemHandle instead.
using ItemPtr = std::variant<std::monostate, COMVXClassLibrary*, CCSClass*, CCSClassAttribute*, CCSAssociation*,
                             CCSEnumeration*, CCSCompositeView*, CCSClassView*, CCSClassViewBinding*,
                             CCSCompositeViewAttribute*, CCSClassViewAttribute*, CCSUOM*, CCSQuantityType*,
                             CCSUnitSet*>;
