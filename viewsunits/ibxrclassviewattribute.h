/*
 * Declares what an automation client can read and change on one attribute of a class view.
 * Multiplicity, type and units travel as text like the names, so the interface exposes no
 * enumeration of its own. The link to another class view can be read as an object or as a name,
 * but is written only by name. Custom properties are reached one at a time by key or all together
 * as an array.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"

#include <string_view>

// The header of IBXRClassView includes this one, so including it here would form a circle;
// get_ClassView needs no more than the declared name.
class IBXRClassView;

// The dual interface of a class view attribute for automation clients: its
// values, its custom properties and the class view it leads to.
class IBXRClassViewAttribute : public vx::com::IDispatchBase {
public:
    // {38000115-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000115, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    // Passed to DeclareDispatchTable together with kIID, so the table and the interface agree on
    // both.
    static constexpr std::wstring_view kName = L"IBXRClassViewAttribute";

    // The order of these members fixes the vtable slots, separately from the numbers in the
    // dispatch table; both must stay as they are for existing clients.
    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_Multiplicity(const vx::com::Bstr& multiplicity) = 0;
    [[nodiscard]] virtual HRESULT get_Multiplicity(vx::com::Bstr* multiplicity) = 0;
    [[nodiscard]] virtual HRESULT put_Type(const vx::com::Bstr& type) = 0;
    [[nodiscard]] virtual HRESULT get_Type(vx::com::Bstr* type) = 0;
    [[nodiscard]] virtual HRESULT put_DisplayName(const vx::com::Bstr& displayName) = 0;
    [[nodiscard]] virtual HRESULT get_DisplayName(vx::com::Bstr* displayName) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;
    [[nodiscard]] virtual HRESULT put_CategoryName(const vx::com::Bstr& categoryName) = 0;
    [[nodiscard]] virtual HRESULT get_CategoryName(vx::com::Bstr* categoryName) = 0;
    [[nodiscard]] virtual HRESULT put_Units(const vx::com::Bstr& units) = 0;
    [[nodiscard]] virtual HRESULT get_Units(vx::com::Bstr* units) = 0;
    // Has no matching put: a client changes the link through put_ClassViewName.
    [[nodiscard]] virtual HRESULT get_ClassView(IBXRClassView** classView) = 0;
    [[nodiscard]] virtual HRESULT put_ClassViewName(const vx::com::Bstr& classViewName) = 0;
    [[nodiscard]] virtual HRESULT get_ClassViewName(vx::com::Bstr* classViewName) = 0;
    [[nodiscard]] virtual HRESULT put_EnumName(const vx::com::Bstr& enumName) = 0;
    [[nodiscard]] virtual HRESULT get_EnumName(vx::com::Bstr* enumName) = 0;
    [[nodiscard]] virtual HRESULT put_QuantityType(const vx::com::Bstr& quantityType) = 0;
    [[nodiscard]] virtual HRESULT get_QuantityType(vx::com::Bstr* quantityType) = 0;
    // The key is an argument of the property, so the put takes two strings, key before value.
    [[nodiscard]] virtual HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperties(vx::com::SafeArray* properties) = 0;

    // Overrides the base so that dispatch calls on an attribute use this interface's own table.
    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Keeps clients from deleting through the interface, while implementing classes can still be
    // destroyed.
    ~IBXRClassViewAttribute() override = default;
};
