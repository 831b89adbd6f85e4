#pragma once

#include "globalinclude/kindlist.h"

// The top-level kinds of the class store's items, each with a name index of
// its own. A combine adds the definitions of a library kind by kind in this
// order, and a compile writes the sections of the class store file in it.
// allitemkinds.h includes the class of each.
using ItemKinds = KindList<class CCSQuantityType, class CCSUnitSet, class CCSEnumeration, class CCSClass,
                           class CCSAssociation, class CCSClassView, class CCSCompositeView, class CCSClassViewBinding>;

// The order in which a combine post-processes the kinds; an item that leaves
// the store in one step is gone for the steps after it.
using PostCombineOrder = KindList<CCSEnumeration, CCSQuantityType, CCSUnitSet, CCSAssociation, CCSClass,
                                  CCSClassView, CCSCompositeView, CCSClassViewBinding>;
static_assert(kIsOrderOf<PostCombineOrder, ItemKinds>, "a combine post-processes every kind once");

// The kinds that a check looks at, in the order their lines come in the report.
using CheckOrder =
    KindList<CCSClass, CCSClassView, CCSCompositeView, CCSAssociation, CCSEnumeration, CCSClassViewBinding>;
static_assert(kKindsAppearOnceIn<CheckOrder, ItemKinds>, "a check looks at a kind of the store once");
