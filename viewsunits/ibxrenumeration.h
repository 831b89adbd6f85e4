/*
 * Sets the contract by which automation clients read and change one enumeration. Each accessor
 * reports success or failure as an HRESULT, and a getter writes its result through the out
 * pointer. GetDispatchTable links these virtual methods to the names and ids that late-bound calls
 * use, so a changed signature here needs the same change in the table.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <cstdint>
#include <string_view>

// The dual interface of an enumeration for automation clients: its name,
// flags and description, and its options reached by name.
class IBXREnumeration : public vx::com::IDispatchBase {
public:
    // {3800010A-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x3800010A, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXREnumeration";

    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_EnumIsClosed(vx::com::VARIANT_BOOL isClosed) = 0;
    [[nodiscard]] virtual HRESULT get_EnumIsClosed(vx::com::VARIANT_BOOL* isClosed) = 0;
    [[nodiscard]] virtual HRESULT put_StoreAsInteger(vx::com::VARIANT_BOOL asInteger) = 0;
    [[nodiscard]] virtual HRESULT get_StoreAsInteger(vx::com::VARIANT_BOOL* asInteger) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;
    [[nodiscard]] virtual HRESULT get_Options(vx::com::SafeArrayPtr* options) = 0;
    // The name selects the option, and its number travels as a 32-bit integer, which the table
    // lists as kLong.
    [[nodiscard]] virtual HRESULT get_OptionValue(const vx::com::Bstr& strName, std::int32_t* value) = 0;
    [[nodiscard]] virtual HRESULT put_OptionValue(const vx::com::Bstr& strName, std::int32_t value) = 0;
    // The value is a Variant because the table declares it optional: an implementation has to cope
    // with a call that gives the name alone.
    [[nodiscard]] virtual HRESULT AddOption(const vx::com::Bstr& strName, const vx::com::Variant& vIntegerValue) = 0;
    [[nodiscard]] virtual HRESULT RemoveOption(const vx::com::Bstr& strName) = 0;

    // Being final, it gives all implementing classes the same table.
    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Protected, so outside code cannot delete an object through this interface pointer.
    ~IBXREnumeration() override = default;
};
