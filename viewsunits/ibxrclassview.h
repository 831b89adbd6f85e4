/*
 * Declares what an automation client can call on a class view. Every call reports through its
 * HRESULT and returns its result through the last parameter. The texts are read and written as
 * pairs, while the attributes are listed, found and added through methods that hand out
 * IBXRClassViewAttribute. Calls by name or number go through the table that GetDispatchTable
 * returns.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "viewsunits/ibxrclassviewattribute.h"

#include <string_view>

// The dual interface of a class view for automation clients: its texts, its
// attributes, its custom properties and its bindings to composite views.
class IBXRClassView : public vx::com::IDispatchBase {
public:
    // {38000113-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000113, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    // Also the name under which the dispatch table is declared.
    static constexpr std::wstring_view kName = L"IBXRClassView";

    // A dual interface is called through its vtable as well, so moving or inserting a member
    // shifts the slots for clients built against the old order.
    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_DisplayName(const vx::com::Bstr& displayName) = 0;
    [[nodiscard]] virtual HRESULT get_DisplayName(vx::com::Bstr* displayName) = 0;
    [[nodiscard]] virtual HRESULT put_Description(const vx::com::Bstr& description) = 0;
    [[nodiscard]] virtual HRESULT get_Description(vx::com::Bstr* description) = 0;
    [[nodiscard]] virtual HRESULT put_CategoryName(const vx::com::Bstr& categoryName) = 0;
    [[nodiscard]] virtual HRESULT get_CategoryName(vx::com::Bstr* categoryName) = 0;
    [[nodiscard]] virtual HRESULT get_Attributes(vx::com::SafeArrayPtr* attributes) = 0;
    // The help text in the dispatch table promises nothing for an unknown name, so a caller should
    // test the pointer as well as the HRESULT.
    [[nodiscard]] virtual HRESULT FindAttribute(const vx::com::Bstr& name, IBXRClassViewAttribute** attribute) = 0;
    [[nodiscard]] virtual HRESULT AddAttribute(const vx::com::Bstr& name, IBXRClassViewAttribute** attribute) = 0;
    [[nodiscard]] virtual HRESULT AddNodeAttribute(const vx::com::Bstr& name, IBXRClassViewAttribute** attribute) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) = 0;
    [[nodiscard]] virtual HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) = 0;
    [[nodiscard]] virtual HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) = 0;
    // Replaces the whole set from a 2xN matrix of string pairs, unlike put_CustomProperty, which
    // takes a single key.
    [[nodiscard]] virtual HRESULT put_CustomProperties(vx::com::SafeArray* properties) = 0;
    [[nodiscard]] virtual HRESULT CreateViewBinding(const vx::com::Bstr& compositeViewName) = 0;
    [[nodiscard]] virtual HRESULT get_BoundCompositeViews(vx::com::SafeArrayPtr* compositeViews) = 0;

    // Final, so an implementing class cannot answer with a table that differs from this interface.
    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Protected, so a client cannot delete the object through an interface pointer and has to
    // release it.
    ~IBXRClassView() override = default;
};
