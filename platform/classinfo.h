#pragma once

#include "platform/guid.h"
#include "platform/unknown.h"

#include <string_view>

namespace vx::com {

// What a creatable class tells a client about itself where a type library
// would hand out the coclass's type information: its name, its id and its
// default interface. No class of the system has an event source, so that is
// all there is to tell.
struct ClassInfo {
    std::wstring_view coclassName;
    Guid clsid;
    Guid defaultIid;
};

constexpr Guid kIID_IProvideClassInfo{0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

// Answers for IProvideClassInfo as well (kIID_IProvideClassInfo).
class IProvideClassInfo2 : public IUnknownBase {
public:
    static constexpr Guid kIID{0xA6BC3AC0, 0xDBAA, 0x11CE, {0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};

    virtual const ClassInfo& GetClassInfo() const = 0;

protected:
    ~IProvideClassInfo2() override = default;
};

} // namespace vx::com
