/*
 * Copies usage lines into automation records and hands them over as one array.
 * CreateAttributeUsageVector sizes the array once, then has CreateRecord build a record for each
 * line and stores it in its element. Both stop at the first failing HRESULT and assign out only on
 * success, so the caller's pointer keeps its former value when a step fails.
 */
#include "classstore/attributeusagevector.h"

#include "classstore/covxbxrattributeusage.h"
#include "classstore/csitemtype.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <cstdint>

namespace com = vx::com;

namespace {

[[nodiscard]] HRESULT CreateRecord(const CUsageEntry& entry, com::ComPtr<com::IUnknownBase>& out)
{
    CoVXBXRAttributeUsage* created = nullptr;
    HRESULT hr = CoVXBXRAttributeUsage::CreateInstance(&created);
    if (Failed(hr)) return hr;
    const com::ComPtr<IBXRAttributeUsage> record(created);
    hr = record->put_Construct(com::Bstr(GetItemTypeName(entry.kind)));
    if (Succeeded(hr)) hr = record->put_Name(com::Bstr(entry.name.c_str()));
    if (Succeeded(hr)) hr = record->put_In(com::Bstr(entry.location.constructName.c_str()));
    if (Succeeded(hr)) hr = record->put_Description(com::Bstr(entry.text.c_str()));
    if (Succeeded(hr)) out = com::ComPtr<com::IUnknownBase>(record.Get());
    return hr;
}

} // namespace

HRESULT CreateAttributeUsageVector(const CUsageInfo& usages, com::SafeArrayPtr& out)
{
    com::SafeArrayPtr vector;
    const auto count = static_cast<std::uint32_t>(usages.GetCount());
    HRESULT hr = com::SafeArray::Create(com::VT_VARIANT, {{count, 1}}, vector);
    for (std::uint32_t i = 0; i < count && Succeeded(hr); ++i) {
        com::ComPtr<com::IUnknownBase> record;
        hr = CreateRecord(usages.GetAt(i), record);
        if (Succeeded(hr)) {
            hr = vector->PutElement({static_cast<std::int32_t>(i + 1)}, com::Variant::FromDispatch(std::move(record)));
        }
    }
    if (Succeeded(hr)) out = std::move(vector);
    return hr;
}
