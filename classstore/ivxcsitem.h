#pragma once

#include "classstore/csitemtype.h"
#include "classstore/ivxcsbase.h"
#include "platform/guid.h"

// The internal interface of the wrapper of a merged item. Its operations throw
// the error record when the wrapper has been disconnected.
class ivxCSItem : public ivxCSBase {
public:
    virtual CSItemType GetType() const = 0;
    // The item's own text, not a copy.
    virtual const wchar_t* GetName() const = 0;
    virtual vx::com::Guid GetGUID() const = 0;
};

// {0AE0D003-020C-4D70-9747-89B80A5B8056}
constexpr vx::com::Guid kIID_ivxCSItem{0x0AE0D003, 0x020C, 0x4D70, {0x97, 0x47, 0x89, 0xB8, 0x0A, 0x5B, 0x80, 0x56}};
