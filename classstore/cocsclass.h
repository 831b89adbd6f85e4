#pragma once

#include "classstore/cocsassociation.h"
#include "classstore/cocsitemt.h"
#include "classstore/csclass.h"
#include "classstore/editresult.h"
#include "classstore/ibxrclass.h"
#include "classstore/ivxcsclass.h"
#include "platform/classinfo.h"

inline constexpr wchar_t kLocalOnlyNotBoolean[] = L"Optional argument was not a boolean";

// The automation face of a class: its texts, attributes, superclasses and
// custom properties, read from and written to the live item.
class CoCSClass final : public CoCSItemT<CoCSClass, CCSClass, IBXRClass, ivxCSClass> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRClass",
        // {38000206-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000206, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRClass::kIID};

    CoCSClass() = default;
    ~CoCSClass() override = default;

    // Refused while any definition lies in a library that may not be edited,
    // and for the name of another class (A-Z folded; a change of case alone is
    // a rename).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_DisplayName(const vx::com::Bstr& displayName) override;
    // "" when the class has none.
    [[nodiscard]] HRESULT get_DisplayName(vx::com::Bstr* displayName) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT put_CategoryName(const vx::com::Bstr& categoryName) override;
    [[nodiscard]] HRESULT get_CategoryName(vx::com::Bstr* categoryName) override;
    // Every attribute over the inheritance list, or with a true localOnly the
    // class's own and then its role attributes.
    [[nodiscard]] HRESULT get_Attributes(const vx::com::Variant& localOnly,
                                         vx::com::SafeArrayPtr* attributes) override;
    // S_OK with a null attribute when the class has none of the name.
    [[nodiscard]] HRESULT FindAttribute(const vx::com::Bstr& name, const vx::com::Variant& localOnly,
                                        IBXRClassAttribute** attribute) override;
    [[nodiscard]] HRESULT AddAttribute(const vx::com::Bstr& name, IBXRClassAttribute** attribute) override;
    [[nodiscard]] HRESULT get_SuperClasses(vx::com::SafeArrayPtr* superClasses) override;
    // The names as a set: refused before anything is written when a name to
    // add or to remove cannot be stored.
    [[nodiscard]] HRESULT put_SuperClasses(vx::com::SafeArray* superClasses) override;
    [[nodiscard]] HRESULT OverrideInheritedAttribute(const vx::com::Bstr& name,
                                                     IBXRClassAttribute** attribute) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;
    // Refused when no definition can take the name.
    [[nodiscard]] HRESULT AddSuperClass(const vx::com::Bstr& name) override;

private:
    using TextGetter = const wchar_t* (CCSClass::*)() const;
    using TextSetter = EditResult (CCSClass::*)(const wchar_t*);

    [[nodiscard]] HRESULT GetText(vx::com::Bstr* out, TextGetter getter);
    [[nodiscard]] HRESULT PutText(const vx::com::Bstr& text, TextSetter setter);
};

// Raises "Class %ls is not in an editable library" (E_FAIL, with the class's
// name).
[[noreturn]] void RaiseClassNotEditable(VXComException& record, const CCSClass& item);
// Raises the same error for a refused edit.
void CheckClassEditTaken(VXComException& record, EditResult result, const CCSClass& item);
// Hands out the attribute's automation interface with one reference; a
// failure raises with its error info.
void HandOutAttribute(VXComException& record, CCSClassAttribute& attribute, IBXRClassAttribute** out);
