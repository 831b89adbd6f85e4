#pragma once

#include "classstore/attributetypeargument.h"
#include "classstore/cocsassociation.h"
#include "classstore/cocsitemt.h"
#include "classstore/csclassattribute.h"
#include "classstore/ibxrclassattribute.h"
#include "classstore/ivxcsclassattribute.h"
#include "platform/classinfo.h"

#include <cstdint>

inline constexpr wchar_t kAttributeFlagNotValid[] = L"argument %ls is not a valid boolean value";

// The automation face of a class attribute, own or role attribute: its values
// read from and written to the live item, the association of a role attribute
// and the routes that use it.
class CoCSAttribute final
    : public CoCSItemT<CoCSAttribute, CCSClassAttribute, IBXRClassAttribute, ivxCSClassAttribute> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRClassAttribute",
        // {38000208-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000208, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRClassAttribute::kIID};

    CoCSAttribute() = default;
    ~CoCSAttribute() override = default;

    // Refused when another attribute of the class has the name (A-Z folded).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_Multiplicity(const vx::com::Bstr& multiplicity) override;
    [[nodiscard]] HRESULT get_Multiplicity(vx::com::Bstr* multiplicity) override;
    [[nodiscard]] HRESULT put_Type(const vx::com::Bstr& type) override;
    // "" when the type is not set.
    [[nodiscard]] HRESULT get_Type(vx::com::Bstr* type) override;
    // The flags take "true" or "false" and answer "True" or "False".
    [[nodiscard]] HRESULT put_CaseFixed(const vx::com::Bstr& caseFixed) override;
    [[nodiscard]] HRESULT get_CaseFixed(vx::com::Bstr* caseFixed) override;
    [[nodiscard]] HRESULT put_CloneFixed(const vx::com::Bstr& cloneFixed) override;
    [[nodiscard]] HRESULT get_CloneFixed(vx::com::Bstr* cloneFixed) override;
    [[nodiscard]] HRESULT put_DefaultFixed(const vx::com::Bstr& defaultFixed) override;
    [[nodiscard]] HRESULT get_DefaultFixed(vx::com::Bstr* defaultFixed) override;
    [[nodiscard]] HRESULT put_DisplayName(const vx::com::Bstr& displayName) override;
    [[nodiscard]] HRESULT get_DisplayName(vx::com::Bstr* displayName) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT put_CategoryName(const vx::com::Bstr& categoryName) override;
    [[nodiscard]] HRESULT get_CategoryName(vx::com::Bstr* categoryName) override;
    [[nodiscard]] HRESULT put_DefaultValue(const vx::com::Bstr& defaultValue) override;
    [[nodiscard]] HRESULT get_DefaultValue(vx::com::Bstr* defaultValue) override;
    [[nodiscard]] HRESULT put_Disciplines(vx::com::SafeArray* disciplines) override;
    [[nodiscard]] HRESULT get_Disciplines(vx::com::SafeArrayPtr* disciplines) override;
    [[nodiscard]] HRESULT put_ClassName(const vx::com::Bstr& className) override;
    [[nodiscard]] HRESULT get_ClassName(vx::com::Bstr* className) override;
    [[nodiscard]] HRESULT put_EnumName(const vx::com::Bstr& enumName) override;
    [[nodiscard]] HRESULT get_EnumName(vx::com::Bstr* enumName) override;
    [[nodiscard]] HRESULT put_QuantityType(const vx::com::Bstr& quantityType) override;
    [[nodiscard]] HRESULT get_QuantityType(vx::com::Bstr* quantityType) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;
    [[nodiscard]] HRESULT get_IsAssociation(vx::com::VARIANT_BOOL* isAssociation) override;
    // An own attribute answers a null association and leaves myRole alone.
    [[nodiscard]] HRESULT get_Association(std::int32_t* myRole, IBXRAssociation** association) override;
    [[nodiscard]] HRESULT AttributeUsage(vx::com::SafeArrayPtr* usages) override;

private:
    using TextGetter = const wchar_t* (CCSClassAttribute::*)() const;
    using TextSetter = EditResult (CCSClassAttribute::*)(const wchar_t*);
    using EditCheck = bool (CCSClassAttribute::*)() const;

    [[nodiscard]] HRESULT GetText(vx::com::Bstr* out, TextGetter getter);
    [[nodiscard]] HRESULT GetFlag(vx::com::Bstr* out, bool (CCSClassAttribute::*flag)() const);
    [[nodiscard]] HRESULT PutText(const vx::com::Bstr& text, EditCheck check, TextSetter setter);
    [[nodiscard]] HRESULT PutFixedFlag(const vx::com::Bstr& text, TriStateFlag COMAttribute::*flag);
};

// Raises "Class Attribute %ls is not in an editable library" (E_FAIL, with the
// attribute's name) unless the check passes.
void CheckAttributeEditable(VXComException& record, const CCSClassAttribute& attribute,
                            bool (CCSClassAttribute::*check)() const);
// Raises the same error unconditionally.
[[noreturn]] void RaiseAttributeNotEditable(VXComException& record, const CCSClassAttribute& attribute);
// Raises the same error for a refused edit.
void CheckAttributeEditTaken(VXComException& record, EditResult result, const CCSClassAttribute& attribute);
