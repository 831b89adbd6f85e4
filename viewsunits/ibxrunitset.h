/*
 * Sets the contract for reading and changing the name and description of a unit set through
 * automation. It offers no access to units: which unit a set uses is asked of IBXRQuantityType, by
 * the set's name.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"

#include <string_view>

// The dual interface of a unit set for automation clients: its name and
// description.
class IBXRUnitSet : public vx::com::IDispatchBase {
public:
    // {38000125-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000125, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRUnitSet";

    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Not public, so holders of the interface pointer cannot delete the object with it.
    ~IBXRUnitSet() override = default;
};
