#pragma once

#include "classstore/ibxrattributeusage.h"
#include "globalinclude/ownedstring.h"
#include "platform/bstr.h"
#include "platform/classinfo.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>

constexpr vx::com::Guid CLSID_BXRAttributeUsage{
    0x38000226, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};

// The attribute usage record: a creatable automation object holding its own
// copies of four texts, with no link to the model, so it goes on answering
// whatever happens to the store after it was filled. While any record exists
// the module's lock is raised, which keeps an automation server alive for a
// client that holds one.
class CoVXBXRAttributeUsage final : public IBXRAttributeUsage,
                                    public vx::com::IProvideClassInfo2Base,
                                    public vx::com::ISupportErrorInfoBase {
public:
    static constexpr vx::com::ClassInfo kClassInfo{L"BXRAttributeUsage", CLSID_BXRAttributeUsage,
                                                   IBXRAttributeUsage::kIID};

    // A new record with no reference and four null texts; the caller takes
    // the first reference. E_POINTER for a null out, E_OUTOFMEMORY when it
    // cannot be made (out stays null).
    [[nodiscard]] static HRESULT CreateInstance(CoVXBXRAttributeUsage** out);
    // The class factory's part (a vx::com::ClassCreator): a new record's
    // interface iid with one reference. A record cannot be aggregated:
    // CLASS_E_NOAGGREGATION for an outer object.
    [[nodiscard]] static HRESULT CreateObject(vx::com::IUnknownBase* outer, const vx::com::Guid& iid, void** out);

    // IBXRAttributeUsage is also the record's IUnknown and IDispatch.
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    // Each put keeps a copy of the text (null stays null); each get hands out
    // a copy (a null text as a null BSTR), E_POINTER for a null out.
    [[nodiscard]] HRESULT put_Construct(const vx::com::Bstr& construct) override;
    [[nodiscard]] HRESULT get_Construct(vx::com::Bstr* construct) override;
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& attName) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* attName) override;
    [[nodiscard]] HRESULT put_In(const vx::com::Bstr& in) override;
    [[nodiscard]] HRESULT get_In(vx::com::Bstr* in) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;

    const vx::com::ClassInfo& GetClassInfo() const override { return kClassInfo; }
    // S_OK for IBXRAttributeUsage, S_FALSE for any other interface.
    [[nodiscard]] HRESULT InterfaceSupportsErrorInfo(const vx::com::Guid& iid) override;

private:
    CoVXBXRAttributeUsage();
    ~CoVXBXRAttributeUsage() override;

    [[nodiscard]] static HRESULT PutText(OwnedString& text, const vx::com::Bstr& value);
    [[nodiscard]] static HRESULT GetText(const OwnedString& text, vx::com::Bstr* out);

    // One thread, as the single-threaded apartment has it.
    std::int32_t references_ = 0;
    OwnedString construct_;
    OwnedString name_;
    OwnedString in_;
    OwnedString description_;
};
