/*
 * Declares the automation object of an association together with the messages and check functions
 * that its methods share. Properties of the association itself take just a value, while those of a
 * role take the role's index first. Writes are tested against the libraries that hold the
 * definitions, and a refusal names the association in its message.
 */
#pragma once

#include "classstore/cocsitemt.h"
#include "classstore/csassociation.h"
#include "classstore/ibxrassociation.h"
#include "classstore/ivxcsassociation.h"
#include "platform/classinfo.h"

#include <cstdint>

// Raised by put_Name and put_Disciplines; the placeholder takes the association's name.
inline constexpr wchar_t kRoleAttributeNotEditable[] = L"Class Attribute %ls is not in an editable library";
// Raised for custom properties of a role, both when their write is refused and when the
// association yields no role for the index.
inline constexpr wchar_t kRoleClassNotEditable[] = L"Class %ls is not in an editable library";
// Has no placeholder, so it is raised without a name.
inline constexpr wchar_t kRoleIndexOutOfRange[] = L"Role index should be 0 or 1";
inline constexpr wchar_t kRoleClassNotFound[] = L"Could not find class %ls";
inline constexpr wchar_t kRoleAttributeNameTaken[] = L"An attribute with the name %ls already exists";

// The automation face of an association: its name, disciplines and the
// properties of its two roles, read from and written to the live item.
class CoCSAssociation final
    : public CoCSItemT<CoCSAssociation, CCSAssociation, IBXRAssociation, ivxCSAssociation> {
public:
    // COM clients create the class by this identifier, so it must stay the same for as long as any
    // client uses it.
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRAssociation",
        // {3800020E-C110-4D6D-8299-BF19AB8AF9F5}
        {0x3800020E, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRAssociation::kIID};

    CoCSAssociation() = default;
    ~CoCSAssociation() override = default;

    // All definitions must be writable; otherwise the refusal comes before the name is touched.
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    // Takes the complete list, which reaches the item in one edit.
    [[nodiscard]] HRESULT put_Disciplines(vx::com::SafeArray* disciplines) override;
    [[nodiscard]] HRESULT get_Disciplines(vx::com::SafeArrayPtr* disciplines) override;
    // Roles are numbered 0 and 1, the range CheckRoleIndex lets through: 2 or -1 raises
    // E_INVALIDARG.
    [[nodiscard]] HRESULT put_RoleName(std::int32_t iRole, const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_RoleName(std::int32_t iRole, vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_RoleMultiplicity(std::int32_t iRole, const vx::com::Bstr& multiplicity) override;
    [[nodiscard]] HRESULT get_RoleMultiplicity(std::int32_t iRole, vx::com::Bstr* multiplicity) override;
    [[nodiscard]] HRESULT put_RoleDisplayName(std::int32_t iRole, const vx::com::Bstr& displayName) override;
    [[nodiscard]] HRESULT get_RoleDisplayName(std::int32_t iRole, vx::com::Bstr* displayName) override;
    [[nodiscard]] HRESULT put_RoleDescription(std::int32_t iRole, const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_RoleDescription(std::int32_t iRole, vx::com::Bstr* description) override;
    // Kept in memory only: library files have no place for a role's category.
    [[nodiscard]] HRESULT put_RoleCategoryName(std::int32_t iRole, const vx::com::Bstr& categoryName) override;
    [[nodiscard]] HRESULT get_RoleCategoryName(std::int32_t iRole, vx::com::Bstr* categoryName) override;
    [[nodiscard]] HRESULT put_RoleClassName(std::int32_t iRole, const vx::com::Bstr& className) override;
    [[nodiscard]] HRESULT get_RoleClassName(std::int32_t iRole, vx::com::Bstr* className) override;
    // A key the role does not hold raises no error; it answers the same fallback text as a key
    // whose value is null.
    [[nodiscard]] HRESULT get_RoleCustomProperty(std::int32_t iRole, const vx::com::Bstr& key,
                                                 vx::com::Bstr* value) override;
    // Needs every definition writable, even when the value given is the one already there.
    [[nodiscard]] HRESULT put_RoleCustomProperty(std::int32_t iRole, const vx::com::Bstr& key,
                                                 const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_RoleCustomProperties(std::int32_t iRole, vx::com::SafeArrayPtr* properties) override;
    // Takes the whole set, not additions to it. A set equal to the present one succeeds even in a
    // read-only library.
    [[nodiscard]] HRESULT put_RoleCustomProperties(std::int32_t iRole, vx::com::SafeArray* properties) override;

private:
    using RoleSetter = EditResult (CCSAssociation::*)(std::int32_t, const wchar_t*);

    // The field comes as a member pointer, so one body can read any OwnedString of COMRole.
    [[nodiscard]] HRESULT GetRoleText(std::int32_t iRole, vx::com::Bstr* out, OwnedString COMRole::*field);
    // A write takes a method of the item where a read takes a field, as the method can answer
    // EditResult::Refused and a plain assignment could not.
    [[nodiscard]] HRESULT PutRoleText(std::int32_t iRole, const vx::com::Bstr& text, RoleSetter setter);
};

// Raises E_INVALIDARG unless iRole is 0 or 1.
void CheckRoleIndex(VXComException& record, std::int32_t iRole);
// Raises message (E_FAIL, with the association's name) unless every
// definition of the association lies in a library that may be edited.
void CheckAssociationWritable(VXComException& record, const CCSAssociation& association, const wchar_t* message);
// Raises the refusal of an edit with message and the association's name.
void CheckEditTaken(VXComException& record, EditResult result, const CCSAssociation& association,
                    const wchar_t* message);
