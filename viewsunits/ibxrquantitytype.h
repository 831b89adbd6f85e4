/*
 * Sets the contract for reading and changing a quantity type through automation. Units are passed
 * as IBXRUOM interfaces, while unit sets and custom properties are addressed by text keys. As in
 * the other interfaces here, the HRESULT carries the outcome and the out pointer the result.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/vartype.h"
#include "viewsunits/ibxruom.h"

#include <string_view>

// The dual interface of a quantity type for automation clients: its name,
// description, base type, units of measure with the unit each unit set uses,
// and custom properties.
class IBXRQuantityType : public vx::com::IDispatchBase {
public:
    // {38000123-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000123, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRQuantityType";

    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;
    // Whether the type is a base type and what its base is called can only be read: neither has a
    // put.
    [[nodiscard]] virtual HRESULT get_IsBaseType(vx::com::VARIANT_BOOL* isBaseType) = 0;
    [[nodiscard]] virtual HRESULT get_BaseTypeName(vx::com::Bstr* baseTypeName) = 0;
    [[nodiscard]] virtual HRESULT get_UOMs(vx::com::SafeArrayPtr* uoms) = 0;
    [[nodiscard]] virtual HRESULT FindUOM(const vx::com::Bstr& name, IBXRUOM** uom) = 0;
    // The unit set is given by its name, not as an IBXRUnitSet object. With the put it forms one
    // property with a key, so a script can write UnitSetUOM("Metric") = unit.
    [[nodiscard]] virtual HRESULT get_UnitSetUOM(const vx::com::Bstr& unitSet, IBXRUOM** uom) = 0;
    [[nodiscard]] virtual HRESULT put_UnitSetUOM(const vx::com::Bstr& unitSet, IBXRUOM* uom) = 0;
    [[nodiscard]] virtual HRESULT AddNewUOM(const vx::com::Bstr& name, IBXRUOM** uom) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) = 0;
    // Takes the whole set at once, unlike put_CustomProperty, which sets the value of one key.
    [[nodiscard]] virtual HRESULT put_CustomProperties(vx::com::SafeArray* properties) = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    ~IBXRQuantityType() override = default;
};
