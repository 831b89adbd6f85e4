#pragma once

#include "app/automation/ibxrapplication.h"
#include "platform/classinfo.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/vartype.h"

#include <cstdint>

class IAutomationApplication;
class VXComException;

constexpr vx::com::Guid CLSID_BXRApplication{
    0x38000222, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};

inline constexpr wchar_t kApplicationEnded[] = L"The application has ended";

// The application's automation object. It and the application point at each
// other: its last release clears the application's link, and the
// application's end clears the object's (later calls then fail). While it
// lives the module's lock is raised, which keeps an automation server alive
// for a client that holds it.
class CoVXBXRApp final : public IBXRApplication,
                         public vx::com::IProvideClassInfo2Base,
                         public vx::com::ISupportErrorInfoBase {
public:
    static constexpr vx::com::ClassInfo kClassInfo{L"BXRApplication", CLSID_BXRApplication, IBXRApplication::kIID};

    // A new object linked with application, asked for iid; out receives it
    // with one reference. E_POINTER for a null out or application.
    [[nodiscard]] static HRESULT CreateInstance(IAutomationApplication* application, const vx::com::Guid& iid,
                                                void** out);
    // The class factory's part (a vx::com::ClassCreator): the running
    // application's linked object, made when it has none, so that a client
    // creating the application by ProgID reaches the one it already holds.
    // CLASS_E_NOAGGREGATION for an outer object; E_UNEXPECTED when no
    // application runs.
    [[nodiscard]] static HRESULT CreateObject(vx::com::IUnknownBase* outer, const vx::com::Guid& iid, void** out);

    // The application ends: the object no longer reaches it.
    void Unlink() { application_ = nullptr; }

    // IBXRApplication is also the object's IUnknown and IDispatch.
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    // VARIANT_TRUE while the main window is shown.
    [[nodiscard]] HRESULT get_Visible(vx::com::VARIANT_BOOL* visible) override;
    // Any value but VARIANT_FALSE shows the main window, VARIANT_FALSE hides it.
    [[nodiscard]] HRESULT put_Visible(vx::com::VARIANT_BOOL visible) override;
    // Shows the main window through put_Visible (its failure is the answer),
    // then raises it and asks for the focus.
    [[nodiscard]] HRESULT BringToFront() override;
    // The open document's object; S_OK without one when none is open.
    [[nodiscard]] HRESULT get_ActiveDocument(IBXRDocument** document) override;
    // Creates folder/name/name.vxcl, which must not exist yet, including the
    // given class stores, and opens it. A modified open document whose save
    // prompt is cancelled stays open, and its object is the answer.
    [[nodiscard]] HRESULT NewDocument(const vx::com::Bstr& strLibraryName, const vx::com::Variant& strBaseFolder,
                                      const vx::com::Variant& IncludedClassStores, IBXRDocument** document) override;
    // Opens the library after the open document's save prompt; a cancelled
    // prompt answers with the object of the document that stays open.
    [[nodiscard]] HRESULT OpenDocument(const vx::com::Bstr& strFilePath, IBXRDocument** document) override;
    // File New needs a user: without one nothing happens but a line on
    // stderr; with one the window's File New runs, or E_NOTIMPL where the
    // application has no window to run it.
    [[nodiscard]] HRESULT DoFileNew() override;

    const vx::com::ClassInfo& GetClassInfo() const override { return kClassInfo; }
    // S_OK for IBXRApplication, S_FALSE for any other interface.
    [[nodiscard]] HRESULT InterfaceSupportsErrorInfo(const vx::com::Guid& iid) override;

private:
    explicit CoVXBXRApp(IAutomationApplication* application);
    ~CoVXBXRApp() override;

    // The linked application, or the ended-application error raised through the record.
    IAutomationApplication& Linked(VXComException& record) const;

    IAutomationApplication* application_;
    // One thread, as the single-threaded apartment has it.
    std::int32_t references_ = 0;
};
