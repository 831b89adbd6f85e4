#pragma once

#include <string>
#include <vector>

class CCSClassAttribute;
class CCSCompositeViewAttribute;
class CRoute;
struct ClassRowDrop;

// The route from a class form's top-level row down to the dragged row: each
// step the attribute's name, "(1)" after a multi-valued one that is not the
// last, "(*)" after a multi-valued last one, joined by ".".
std::wstring BuildRouteFromRow(const std::vector<CCSClassAttribute*>& chain);

// The drop menu's synchronisations of the target with the dropped class
// attribute; nothing unless every definition of the target may be edited.
void SynchronizeType(CCSCompositeViewAttribute& target, const CCSClassAttribute& source);
void SynchronizeRoute(CCSCompositeViewAttribute& target, const ClassRowDrop& drop);
void SynchronizeAll(CCSCompositeViewAttribute& target, const ClassRowDrop& drop);

// The multiplicity a resolved route gives: "n" for a "*" index anywhere, else
// as its last step picks one value or many.
std::wstring RouteMultiplicity(const CRoute& resolved);

// Brings the attribute's multiplicity and type into line with the class
// attribute its route reaches; a route that is not set, does not parse or
// does not resolve, or a view whose class is gone, is told in a warning and
// changes nothing.
void SynchroniseWithClassAttribute(CCSCompositeViewAttribute& attribute);
