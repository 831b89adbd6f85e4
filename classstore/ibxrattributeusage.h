/*
 * Declares four read-write text properties as pure virtual pairs, with the identity and the
 * dispatch table that all implementations share.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"

#include <string_view>

// One place where an attribute is used, as automation clients read it: four
// texts that the producer fills in.
class IBXRAttributeUsage : public vx::com::IDispatchBase {
public:
    // Reads as {38000126-C110-4D6D-8299-BF19AB8AF9F5}: the first two of the eight single bytes, 82
    // and 99, form the fourth group.
    static constexpr vx::com::Guid kIID{0x38000126, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRAttributeUsage";

    [[nodiscard]] virtual HRESULT put_Construct(const vx::com::Bstr& construct) = 0;
    [[nodiscard]] virtual HRESULT get_Construct(vx::com::Bstr* construct) = 0;
    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& attName) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* attName) = 0;
    [[nodiscard]] virtual HRESULT put_In(const vx::com::Bstr& in) = 0;
    [[nodiscard]] virtual HRESULT get_In(vx::com::Bstr* in) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Protected, so that code holding only an interface pointer cannot delete the object through
    // it.
    ~IBXRAttributeUsage() override = default;
};
