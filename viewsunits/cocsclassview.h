#pragma once

#include "classstore/cocsitemt.h"
#include "classstore/editresult.h"
#include "platform/classinfo.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/ibxrclassview.h"
#include "viewsunits/ivxcsclassview.h"

inline constexpr wchar_t kClassViewNotEditable[] = L"Class %ls is not in an editable library";
inline constexpr wchar_t kClassViewNameTaken[] = L"The name given is a duplicate name";
inline constexpr wchar_t kClassViewNotExtendable[] = L"Unable to extend Class View %ls";
inline constexpr wchar_t kClassViewAttributeNotMade[] = L"Unexpexted error creating new attribute";
inline constexpr wchar_t kClassViewUnknownComposite[] = L"Invalid composite view name '%ls'";

// The automation face of a class view: its texts, its attributes, its custom
// properties and its bindings, read from and written to the live item. Every
// refusal to edit names the view as a class, as clients have always read it.
class CoCSClassView final : public CoCSItemT<CoCSClassView, CCSClassView, IBXRClassView, ivxCSClassView> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRClassView",
        // {38000213-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000213, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRClassView::kIID};

    CoCSClassView() = default;
    ~CoCSClassView() override = default;

    // Refused while a definition lies in a library that may not be edited,
    // and for the name of another class view (A-Z folded) unless that view is
    // disabled ("Disable" is "True").
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    // A hidden node view answers its braced GUID name.
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    // The texts read "" when no definition gives one.
    [[nodiscard]] HRESULT put_DisplayName(const vx::com::Bstr& displayName) override;
    [[nodiscard]] HRESULT get_DisplayName(vx::com::Bstr* displayName) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT put_CategoryName(const vx::com::Bstr& categoryName) override;
    [[nodiscard]] HRESULT get_CategoryName(vx::com::Bstr* categoryName) override;
    [[nodiscard]] HRESULT get_Attributes(vx::com::SafeArrayPtr* attributes) override;
    // S_OK with a null attribute when the view has none of the name.
    [[nodiscard]] HRESULT FindAttribute(const vx::com::Bstr& name, IBXRClassViewAttribute** attribute) override;
    // Behind the first attribute that the editable definition holds, else first.
    [[nodiscard]] HRESULT AddAttribute(const vx::com::Bstr& name, IBXRClassViewAttribute** attribute) override;
    // As AddAttribute; the new attribute then leads to a hidden view of its own,
    // bound to every composite view this view is bound to.
    [[nodiscard]] HRESULT AddNodeAttribute(const vx::com::Bstr& name, IBXRClassViewAttribute** attribute) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;
    // Binds the view and each of its node views that is not bound yet to the
    // composite view of the name (A-Z folded).
    [[nodiscard]] HRESULT CreateViewBinding(const vx::com::Bstr& compositeViewName) override;
    // The composite view of each of the view's own bindings, in their order.
    [[nodiscard]] HRESULT get_BoundCompositeViews(vx::com::SafeArrayPtr* compositeViews) override;

private:
    using TextGetter = const wchar_t* (CCSClassView::*)() const;
    using TextSetter = EditResult (CCSClassView::*)(const wchar_t*);

    [[nodiscard]] HRESULT GetText(const wchar_t* methodName, vx::com::Bstr* out, TextGetter getter);
    [[nodiscard]] HRESULT PutText(const wchar_t* methodName, const vx::com::Bstr& text, TextSetter setter);
};

// Raises "Class %ls is not in an editable library" (E_FAIL, with the view's name).
[[noreturn]] void RaiseClassViewNotEditable(VXComException& record, const CCSClassView& view);
// Raises the same error for a refused edit.
void CheckClassViewEditTaken(VXComException& record, EditResult result, const CCSClassView& view);
