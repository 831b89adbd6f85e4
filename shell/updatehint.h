#pragma once

#include "globalinclude/locationobject.h"
#include "shell/itemref.h"

#include <cstdint>
#include <optional>

// What the document tells its views of a change: the hint, the kind of item
// it concerns and the item, which is valid while the hint is being sent only.
// A plain update carries no kind and no item; a locate request from a result
// row carries the location of the attribute or option instead of an item.
struct UpdateHint {
    enum Number : int { PlainUpdate = 0, ItemChanged = 1, ItemsAddedRemoved = 2, LocateItem = 3 };

    Number number = PlainUpdate;
    std::int32_t kind = 0;
    ItemPtr item;
    std::optional<CLocationObject> location;

    friend bool operator==(const UpdateHint&, const UpdateHint&) = default;
};
