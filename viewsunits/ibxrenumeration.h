#pragma once

#include "platform/dispatch.h"
#include "platform/guid.h"

#include <string_view>

// The dual interface of an enumeration for automation clients.
class IBXREnumeration : public vx::com::IDispatchBase {
public:
    // {3800010A-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x3800010A, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXREnumeration";

protected:
    ~IBXREnumeration() override = default;
};
