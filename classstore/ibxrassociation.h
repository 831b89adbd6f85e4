/*
 * Declares the abstract contract through which automation clients read and write an association,
 * leaving the property methods to an implementing class. Those methods answer an HRESULT, and the
 * getters hand their value back through the last parameter. The dispatch table names these same
 * methods, so a changed signature here needs a matching row there.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"

#include <cstdint>
#include <string_view>

// The dual interface of an association for automation clients: its name, its
// disciplines and the properties of its two roles (iRole 0 or 1).
class IBXRAssociation : public vx::com::IDispatchBase {
public:
    // {3800010E-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x3800010E, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    // The dispatch table takes its name and identifier from these two constants.
    static constexpr std::wstring_view kName = L"IBXRAssociation";

    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    // The setter receives a plain array pointer, while the getter fills a smart pointer that then
    // holds the new array.
    [[nodiscard]] virtual HRESULT put_Disciplines(vx::com::SafeArray* disciplines) = 0;
    [[nodiscard]] virtual HRESULT get_Disciplines(vx::com::SafeArrayPtr* disciplines) = 0;
    // The role index comes first in this and the following role methods, matching the parameter
    // order in the dispatch table.
    [[nodiscard]] virtual HRESULT put_RoleName(std::int32_t iRole, const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_RoleName(std::int32_t iRole, vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_RoleMultiplicity(std::int32_t iRole, const vx::com::Bstr& multiplicity) = 0;
    [[nodiscard]] virtual HRESULT get_RoleMultiplicity(std::int32_t iRole, vx::com::Bstr* multiplicity) = 0;
    [[nodiscard]] virtual HRESULT put_RoleDisplayName(std::int32_t iRole, const vx::com::Bstr& displayName) = 0;
    [[nodiscard]] virtual HRESULT get_RoleDisplayName(std::int32_t iRole, vx::com::Bstr* displayName) = 0;
    [[nodiscard]] virtual HRESULT put_RoleDescription(std::int32_t iRole, const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_RoleDescription(std::int32_t iRole, vx::com::Bstr* description) = 0;
    [[nodiscard]] virtual HRESULT put_RoleCategoryName(std::int32_t iRole, const vx::com::Bstr& categoryName) = 0;
    [[nodiscard]] virtual HRESULT get_RoleCategoryName(std::int32_t iRole, vx::com::Bstr* categoryName) = 0;
    [[nodiscard]] virtual HRESULT put_RoleClassName(std::int32_t iRole, const vx::com::Bstr& className) = 0;
    [[nodiscard]] virtual HRESULT get_RoleClassName(std::int32_t iRole, vx::com::Bstr* className) = 0;
    [[nodiscard]] virtual HRESULT get_RoleCustomProperty(std::int32_t iRole, const vx::com::Bstr& key,
                                                         vx::com::Bstr* value) = 0;
    // The new value stands last, after role and key, because automation passes the assigned value
    // of a property as the final argument.
    [[nodiscard]] virtual HRESULT put_RoleCustomProperty(std::int32_t iRole, const vx::com::Bstr& key,
                                                         const vx::com::Bstr& value) = 0;
    [[nodiscard]] virtual HRESULT get_RoleCustomProperties(std::int32_t iRole, vx::com::SafeArrayPtr* properties) = 0;
    // Replaces the whole set of the role, where the keyed setter above addresses a single
    // property.
    [[nodiscard]] virtual HRESULT put_RoleCustomProperties(std::int32_t iRole, vx::com::SafeArray* properties) = 0;

    // Being final, it ties implementing classes to the one table of this interface; the calls
    // still reach their overrides because the methods are virtual.
    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Protected, so code that holds just this interface cannot delete the object through it.
    ~IBXRAssociation() override = default;
};
