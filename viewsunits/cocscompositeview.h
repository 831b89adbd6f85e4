#pragma once

#include "classstore/cocsitemt.h"
#include "classstore/editresult.h"
#include "platform/classinfo.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/ibxrcompositeview.h"
#include "viewsunits/ivxcscompositeview.h"

inline constexpr wchar_t kCompositeViewNotEditable[] = L"Class %ls is not in an editable library";
inline constexpr wchar_t kCompositeViewNameTaken[] = L"The name given is a duplicate name";
inline constexpr wchar_t kCompositeViewNotExtendable[] = L"Unable to extend Composite View %ls";
inline constexpr wchar_t kCompositeAttributeNotMade[] = L"Unexpexted error creating new attribute";

// The automation face of a composite view: its texts, its attributes, its
// custom properties and the class it shows, read from and written to the live
// item. Every refusal names the view as a class, as clients have always read it.
class CoCSCompositeView final
    : public CoCSItemT<CoCSCompositeView, CCSCompositeView, IBXRCompositeView, ivxCSCompositeView> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRCompositeView",
        // {38000217-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000217, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRCompositeView::kIID};

    CoCSCompositeView() = default;
    ~CoCSCompositeView() override = default;

    // Refused while a definition lies in a library that may not be edited, and
    // for the name of another composite view (A-Z folded).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    // The texts read null when no definition gives one.
    [[nodiscard]] HRESULT put_DisplayName(const vx::com::Bstr& displayName) override;
    [[nodiscard]] HRESULT get_DisplayName(vx::com::Bstr* displayName) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT put_CategoryName(const vx::com::Bstr& categoryName) override;
    [[nodiscard]] HRESULT get_CategoryName(vx::com::Bstr* categoryName) override;
    [[nodiscard]] HRESULT get_Attributes(vx::com::SafeArrayPtr* attributes) override;
    // S_OK with a null attribute when the view has none of the name.
    [[nodiscard]] HRESULT FindAttribute(const vx::com::Bstr& name, IBXRCompositeViewAttribute** attribute) override;
    // Behind the first attribute that the editable definition holds, else first.
    [[nodiscard]] HRESULT AddAttribute(const vx::com::Bstr& name, IBXRCompositeViewAttribute** attribute) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;
    // S_OK with a null class when the view's class is not in the store.
    [[nodiscard]] HRESULT get_Class(IBXRClass** viewedClass) override;

private:
    using TextGetter = const wchar_t* (CCSCompositeView::*)() const;
    using TextSetter = EditResult (CCSCompositeView::*)(const wchar_t*);

    [[nodiscard]] HRESULT GetText(const wchar_t* methodName, vx::com::Bstr* out, TextGetter getter);
    [[nodiscard]] HRESULT PutText(const wchar_t* methodName, const vx::com::Bstr& text, TextSetter setter);
};

// Raises "Class %ls is not in an editable library" (E_FAIL, with the view's name).
[[noreturn]] void RaiseCompositeViewNotEditable(VXComException& record, const CCSCompositeView& view);
// Raises the same error for a refused edit.
void CheckCompositeViewEditTaken(VXComException& record, EditResult result, const CCSCompositeView& view);
