#pragma once

#include "classstore/csitemtype.h"

#include <cstdint>

class CCSBase;
class COMVXClassLibrary;

// Names an item, attribute or library of a class store by the store's id and
// the object's id, never by its address. A view, a tree node or a payload keeps
// one across any edit that may remove items and asks the store to resolve it
// when it needs the object: an item deleted, retired by a combine or gone with
// its store then resolves to nothing instead of to freed or reused memory.
struct ItemHandle {
    std::uint64_t storeId = 0;
    CSItemType kind = ItemLibrary;
    std::uint64_t itemId = 0;

    // Names nothing; no object has id 0.
    bool IsNull() const { return itemId == 0; }
    friend bool operator==(const ItemHandle&, const ItemHandle&) = default;
};

// What a handle resolves to: the item, or for kind ItemLibrary the library;
// both null when the handle names nothing live in the store.
struct LiveItem {
    CCSBase* item = nullptr;
    COMVXClassLibrary* library = nullptr;

    explicit operator bool() const { return item != nullptr || library != nullptr; }
};
