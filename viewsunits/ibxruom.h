/*
 * Sets the contract for reading and changing a unit of measure through automation. The conversion
 * is spread over three properties, a formula given as text and two doubles, and further data is
 * kept as text under custom keys. Objects with this interface are what IBXRQuantityType returns
 * from its unit lookups and takes when a unit set is given its unit.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"

#include <string_view>

// The dual interface of a unit of measure for automation clients: its name,
// texts, conversion (formula, factor, offset) and custom properties. Quantity
// type objects hand these out.
class IBXRUOM : public vx::com::IDispatchBase {
public:
    // {38000124-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000124, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRUOM";

    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;
    // The formula is chosen by name, such as "Linear", not written as an expression; the table's
    // help text lists the names.
    [[nodiscard]] virtual HRESULT put_Formula(const vx::com::Bstr& formula) = 0;
    [[nodiscard]] virtual HRESULT get_Formula(vx::com::Bstr* formula) = 0;
    [[nodiscard]] virtual HRESULT put_Factor(double factor) = 0;
    [[nodiscard]] virtual HRESULT get_Factor(double* factor) = 0;
    // Formula, factor and offset are set by separate calls, so changing a whole conversion takes
    // three calls, each with its own HRESULT to check.
    [[nodiscard]] virtual HRESULT put_Offset(double offset) = 0;
    [[nodiscard]] virtual HRESULT get_Offset(double* offset) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperties(vx::com::SafeArray* properties) = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    ~IBXRUOM() override = default;
};
