#pragma once

#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"

#include <vector>

// The node views of the top view, the top view among them, in the order of
// the index.
inline std::vector<CCSClassView*> NodeViewsOf(const CVXClassStore& store, const CCSClassView& top)
{
    std::vector<CCSClassView*> nodeViews;
    for (const auto& entry : store.Index<CCSClassView>()) {
        if (entry.item->GetTopParentView() == &top) nodeViews.push_back(entry.item.get());
    }
    return nodeViews;
}
