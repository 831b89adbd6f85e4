#pragma once

#include "platform/errorinfo.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>

// A list of error records that an error-info object may offer beside its own
// description, as database providers do: one record per error, each with its
// code, the interface it concerns and its own error info. Found through
// QueryInterface on an error info; the error text turns each record into an
// element of its own.
class IErrorRecords : public vx::com::IUnknownBase {
public:
    static constexpr vx::com::Guid kIID{0xC8D33DCE, 0x2C58, 0x460E, {0xB7, 0x2C, 0xEC, 0x48, 0xE6, 0x50, 0x4A, 0xA7}};

    struct BasicErrorInfo {
        HRESULT hr = S_OK;
        vx::com::Guid iid;
    };

    virtual std::uint32_t GetRecordCount() const = 0;
    virtual BasicErrorInfo GetBasicErrorInfo(std::uint32_t index) const = 0;
    // Null when the record has no error info.
    virtual vx::com::ComPtr<vx::com::IErrorInfo> GetErrorInfo(std::uint32_t index) const = 0;
};
