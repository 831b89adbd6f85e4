#pragma once

#include "classstore/cocsitemt.h"
#include "classstore/editresult.h"
#include "platform/classinfo.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/ibxrclassviewattribute.h"
#include "viewsunits/ivxcsclassviewattribute.h"

// The refusals name the attribute; the custom property refusal calls it a
// class, as clients have always read it.
inline constexpr wchar_t kClassViewAttributeNotEditable[] = L"Attribute %ls is not in an editable library";
inline constexpr wchar_t kClassViewAttributeTextNotEditable[] = L"Class Attribute %ls is not in an editable library";
inline constexpr wchar_t kClassViewAttributePropertyNotEditable[] = L"Class %ls is not in an editable library";

// The automation face of a class view attribute: its values read from and
// written to the live item, and the class view it leads to.
class CoCSClassViewAttribute final
    : public CoCSItemT<CoCSClassViewAttribute, CCSClassViewAttribute, IBXRClassViewAttribute,
                       ivxCSClassViewAttribute> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRClassViewAttribute",
        // {38000215-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000215, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRClassViewAttribute::kIID};

    CoCSClassViewAttribute() = default;
    ~CoCSClassViewAttribute() override = default;

    // Names are not tested here, a repeated one neither: the check reports them.
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_Multiplicity(const vx::com::Bstr& multiplicity) override;
    // "1" when no definition sets one.
    [[nodiscard]] HRESULT get_Multiplicity(vx::com::Bstr* multiplicity) override;
    [[nodiscard]] HRESULT put_Type(const vx::com::Bstr& type) override;
    // "" when the type is not set.
    [[nodiscard]] HRESULT get_Type(vx::com::Bstr* type) override;
    // The remaining texts read null when no definition gives one.
    [[nodiscard]] HRESULT put_DisplayName(const vx::com::Bstr& displayName) override;
    [[nodiscard]] HRESULT get_DisplayName(vx::com::Bstr* displayName) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT put_CategoryName(const vx::com::Bstr& categoryName) override;
    [[nodiscard]] HRESULT get_CategoryName(vx::com::Bstr* categoryName) override;
    [[nodiscard]] HRESULT put_Units(const vx::com::Bstr& units) override;
    [[nodiscard]] HRESULT get_Units(vx::com::Bstr* units) override;
    // S_OK with a null view when the primary names none or an unknown one.
    [[nodiscard]] HRESULT get_ClassView(IBXRClassView** classView) override;
    [[nodiscard]] HRESULT put_ClassViewName(const vx::com::Bstr& classViewName) override;
    [[nodiscard]] HRESULT get_ClassViewName(vx::com::Bstr* classViewName) override;
    [[nodiscard]] HRESULT put_EnumName(const vx::com::Bstr& enumName) override;
    [[nodiscard]] HRESULT get_EnumName(vx::com::Bstr* enumName) override;
    [[nodiscard]] HRESULT put_QuantityType(const vx::com::Bstr& quantityType) override;
    [[nodiscard]] HRESULT get_QuantityType(vx::com::Bstr* quantityType) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;

private:
    using TextGetter = const wchar_t* (CCSClassViewAttribute::*)() const;
    using TextSetter = EditResult (CCSClassViewAttribute::*)(const wchar_t*);
    using EditCheck = bool (CCSClassViewAttribute::*)() const;

    [[nodiscard]] HRESULT GetText(const wchar_t* methodName, vx::com::Bstr* out, TextGetter getter);
    // The check first, then the setter; either refusal raises E_FAIL with the
    // format, filled with the attribute's name.
    [[nodiscard]] HRESULT PutText(const wchar_t* methodName, const vx::com::Bstr& text, EditCheck check, TextSetter setter,
                                  const wchar_t* refusal);
};

// Hands out the attribute's automation interface with one reference; a failure
// raises with its error info.
void HandOutClassViewAttribute(VXComException& record, CCSClassViewAttribute& attribute,
                               IBXRClassViewAttribute** out);
