/*
 * Declares a class item as automation sees it: compiled callers use the virtual methods directly,
 * late-bound ones go through the table from GetDispatchTable. Results come back through the last
 * pointer parameter and success or failure through the HRESULT, so a caller has to look at both.
 * The order of the methods is the layout of the virtual table, so inserting or moving one breaks
 * callers that are already compiled.
 */
#pragma once

#include "classstore/ibxrclassattribute.h"
#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/variant.h"

#include <string_view>

// The dual interface of a class for automation clients: its texts, its
// attributes, its superclasses and its custom properties.
class IBXRClass : public vx::com::IDispatchBase {
public:
    // {38000106-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000106, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRClass";

    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_DisplayName(const vx::com::Bstr& displayName) = 0;
    [[nodiscard]] virtual HRESULT get_DisplayName(vx::com::Bstr* displayName) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;
    [[nodiscard]] virtual HRESULT put_CategoryName(const vx::com::Bstr& categoryName) = 0;
    [[nodiscard]] virtual HRESULT get_CategoryName(vx::com::Bstr* categoryName) = 0;
    // localOnly is a Variant because automation lets a caller leave it out, and a plain Boolean
    // parameter would have no value for that.
    [[nodiscard]] virtual HRESULT get_Attributes(const vx::com::Variant& localOnly,
                                                 vx::com::SafeArrayPtr* attributes) = 0;
    [[nodiscard]] virtual HRESULT FindAttribute(const vx::com::Bstr& name, const vx::com::Variant& localOnly,
                                                IBXRClassAttribute** attribute) = 0;
    [[nodiscard]] virtual HRESULT AddAttribute(const vx::com::Bstr& name, IBXRClassAttribute** attribute) = 0;
    [[nodiscard]] virtual HRESULT get_SuperClasses(vx::com::SafeArrayPtr* superClasses) = 0;
    [[nodiscard]] virtual HRESULT put_SuperClasses(vx::com::SafeArray* superClasses) = 0;
    [[nodiscard]] virtual HRESULT OverrideInheritedAttribute(const vx::com::Bstr& name,
                                                             IBXRClassAttribute** attribute) = 0;
    // The key is an argument of the property, so a script can write item.CustomProperty("k") =
    // "v"; the setter therefore takes the value after the key.
    [[nodiscard]] virtual HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) = 0;
    // Replaces the whole set, where put_CustomProperty writes one pair, so a caller who wants to
    // keep the existing pairs has to pass them again.
    [[nodiscard]] virtual HRESULT put_CustomProperties(vx::com::SafeArray* properties) = 0;
    [[nodiscard]] virtual HRESULT AddSuperClass(const vx::com::Bstr& name) = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    ~IBXRClass() override = default;
};
