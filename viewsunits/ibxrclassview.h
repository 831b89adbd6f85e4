#pragma once

#include "platform/dispatch.h"
#include "platform/guid.h"

#include <string_view>

// The dual interface of a class view for automation clients.
class IBXRClassView : public vx::com::IDispatchBase {
public:
    // {38000113-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000113, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRClassView";

protected:
    ~IBXRClassView() override = default;
};
