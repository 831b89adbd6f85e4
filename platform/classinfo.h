#pragma once

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <string_view>

// The class information and error-info support that every automation object
// answers for besides its dual interface.
namespace vx::com {

// What a client learns of an object's coclass; no object here has an event source.
struct ClassInfo {
    std::wstring_view coclassName;
    Guid clsid;
    Guid defaultIID;
};

// {B196B283-BAB4-101A-B69C-00AA00341D07}
constexpr Guid kIID_IProvideClassInfo{0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
// {A6BC3AC0-DBAA-11CE-9DE3-00AA004BB851}
constexpr Guid kIID_IProvideClassInfo2{0xA6BC3AC0, 0xDBAA, 0x11CE, {0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
// {DF0B3D60-548F-101B-8E65-08002B2BD119}
constexpr Guid kIID_ISupportErrorInfo{0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

// Answers for both class-information interfaces.
class IProvideClassInfo2Base : public IUnknownBase {
public:
    virtual const ClassInfo& GetClassInfo() const = 0;

protected:
    ~IProvideClassInfo2Base() override = default;
};

class ISupportErrorInfoBase : public IUnknownBase {
public:
    // S_OK when the interface leaves error info on failure, S_FALSE otherwise.
    [[nodiscard]] virtual HRESULT InterfaceSupportsErrorInfo(const Guid& iid) = 0;

protected:
    ~ISupportErrorInfoBase() override = default;
};

// Points out at the object's class-information or error-info face when iid
// asks for one of them; false when it asks for neither.
template <class Object>
bool QueryStandardFace(Object* object, const Guid& iid, void** out)
{
    if (iid == kIID_IProvideClassInfo2 || iid == kIID_IProvideClassInfo) {
        *out = static_cast<IProvideClassInfo2Base*>(object);
    } else if (iid == kIID_ISupportErrorInfo) {
        *out = static_cast<ISupportErrorInfoBase*>(object);
    } else {
        return false;
    }
    return true;
}

} // namespace vx::com
