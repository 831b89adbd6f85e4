#pragma once

#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <vector>

// Visits every attribute of every class view of the store, node views
// included, in the order of the view index: the renames and usage queries of
// the items an attribute type names reach each attribute once.
template <class Visit>
void ForEachClassViewAttribute(const CVXClassStore& store, Visit visit)
{
    std::vector<CCSClassViewAttribute*> attributes;
    for (const auto& entry : store.Index<CCSClassView>()) {
        entry.item->GetAttributes(attributes);
        for (CCSClassViewAttribute* attribute : attributes) visit(*attribute);
    }
}
