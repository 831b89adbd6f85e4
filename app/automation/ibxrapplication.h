/*
 * Defines the calls an automation client can make on the application. Each reports success or
 * failure through its HRESULT and hands a result, if it has one, back through its last pointer
 * parameter. The dispatch table carries the interface's name and id and offers the same methods to
 * late-bound callers.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <string_view>

class IBXRDocument;

// The dual interface of the application for automation clients: the main
// window's visibility and bringing it to the front, and the open document.
class IBXRApplication : public vx::com::IDispatchBase {
public:
    // {38000122-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000122, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRApplication";

    [[nodiscard]] virtual HRESULT get_Visible(vx::com::VARIANT_BOOL* visible) = 0;
    [[nodiscard]] virtual HRESULT put_Visible(vx::com::VARIANT_BOOL visible) = 0;
    [[nodiscard]] virtual HRESULT BringToFront() = 0;
    [[nodiscard]] virtual HRESULT get_ActiveDocument(IBXRDocument** document) = 0;
    // The dispatch table marks both Variants as optional, so an implementation has to cope with
    // either of them being left out.
    [[nodiscard]] virtual HRESULT NewDocument(const vx::com::Bstr& strLibraryName,
                                              const vx::com::Variant& strBaseFolder,
                                              const vx::com::Variant& IncludedClassStores,
                                              IBXRDocument** document) = 0;
    [[nodiscard]] virtual HRESULT OpenDocument(const vx::com::Bstr& strFilePath, IBXRDocument** document) = 0;
    [[nodiscard]] virtual HRESULT DoFileNew() = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    // Protected, so that code holding only an interface pointer cannot delete the object through
    // it.
    ~IBXRApplication() override = default;
};
