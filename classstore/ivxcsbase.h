#pragma once

#include "platform/guid.h"
#include "platform/unknown.h"

// The internal interface of every automation wrapper of the class store and its
// items, through which the wrapped object cuts the wrapper off when it dies or
// leaves the store. Not an automation interface.
class ivxCSBase : public vx::com::IUnknownBase {
public:
    // Forgets the wrapped object; every later call of the wrapper fails with
    // "This object has been disconnected".
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
};

// {0AE0D001-020C-4D70-9747-89B80A5B8056}
constexpr vx::com::Guid kIID_ivxCSBase{0x0AE0D001, 0x020C, 0x4D70, {0x97, 0x47, 0x89, 0xB8, 0x0A, 0x5B, 0x80, 0x56}};
