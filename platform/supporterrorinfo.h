#pragma once

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

namespace vx::com {

// Tells a client whether the methods of an interface leave error info on the
// thread when they fail, so that it knows whether to look for any.
class ISupportErrorInfo : public IUnknownBase {
public:
    static constexpr Guid kIID{0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

    // S_OK for an interface whose methods do, S_FALSE for any other.
    [[nodiscard]] virtual HRESULT InterfaceSupportsErrorInfo(const Guid& iid) = 0;

protected:
    ~ISupportErrorInfo() override = default;
};

} // namespace vx::com
