#pragma once

#include "classstore/csitemtype.h"
#include "globalinclude/processobjectid.h"

#include <cstdint>

// What every merged item of a class store answers: its kind and its name. Code
// that holds items of several kinds (tree nodes, list rows, payloads) tells them
// apart by the kind and converts to the class of that kind.
class CCSBase {
public:
    CCSBase(const CCSBase&) = delete;
    CCSBase& operator=(const CCSBase&) = delete;
    virtual ~CCSBase() = default;

    virtual CSItemType GetType() const = 0;
    // Text held by the item or one of its definitions, valid while the item keeps
    // its name; null when the item has none.
    virtual const wchar_t* GetName() const = 0;

protected:
    CCSBase() = default;

public:
    // Never the id of another object of the process; handles name the item by it.
    std::uint64_t GetItemId() const { return itemId_; }

private:
    const std::uint64_t itemId_ = NewProcessObjectId();
};
