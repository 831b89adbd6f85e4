#pragma once

#include "classstore/csitemtype.h"
#include "globalinclude/processobjectid.h"

#include <cstdint>

class CVXClassStore;
class ItemIdTable;

// What every merged item of a class store answers: its kind and its name. Code
// that holds items of several kinds (tree nodes, list rows, payloads) tells them
// apart by the kind and converts to the class of that kind.
class CCSBase {
public:
    CCSBase(const CCSBase&) = delete;
    CCSBase& operator=(const CCSBase&) = delete;
    virtual ~CCSBase();

    virtual CSItemType GetType() const = 0;
    // Text held by the item or one of its definitions, valid while the item keeps
    // its name; null when the item has none.
    virtual const wchar_t* GetName() const = 0;

protected:
    // An item made for a store joins the store's table of live items, which
    // its retirement or its end leaves; an item made for no store stays out.
    explicit CCSBase(CVXClassStore* store);

public:
    // Never the id of another object of the process; handles name the item by it.
    std::uint64_t GetItemId() const { return itemId_; }

private:
    const std::uint64_t itemId_ = NewProcessObjectId();
    ItemIdTable* ids_ = nullptr;
};
