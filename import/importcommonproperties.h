#pragma once

// The first step of every copy of an imported item into the working store: the
// new item takes the source item's effective display name, description,
// category name and custom properties, in this order, through its own setters.
// A value the target refuses keeps the target's own; the copy goes on.
//
// Item is one of the twelve merged item kinds: CCSUnitSet, CCSQuantityType,
// CCSUOM, CCSEnumeration, CCSClass, CCSClassAttribute, CCSAssociation,
// CCSClassView, CCSClassViewAttribute, CCSCompositeView,
// CCSCompositeViewAttribute, CCSClassViewBinding (made once for each kind in
// importcommonproperties.cpp).
template <class Item>
void CopyCommonProperties(const Item& source, Item& target);
