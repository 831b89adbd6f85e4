/*
 * Reads GUID attributes and gives definitions that have none a fresh one. ReadPrimaryGuid builds
 * on ReadGuid and steps in only when the result is all zeros.
 */
#include "objectmodel/libraryreaderguid.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "platform/errorinfo.h"

#include <optional>
#include <string_view>

namespace {

std::optional<vx::com::Guid> GuidOfText(const wchar_t* text)
{
    // Tested before parsing, so that a missing GUID counts as all zeros and only a malformed text
    // yields no value.
    if (IsEmptyText(text)) return vx::com::kNullGuid;
    return vx::com::GuidFromText(text);
}

} // namespace

HRESULT ReadGuid(const SchemaValue& value, vx::com::Guid& guid)
{
    VXComException record;
    return RunMethod(record, [&] {
        const std::optional<vx::com::Guid> parsed = GuidOfText(TextOf(value));
        if (parsed) {
            guid = *parsed;
            return;
        }
        // A fresh error: whatever an earlier call left on the thread is no cause of it.
        vx::com::SetErrorInfo(nullptr);
        ThrowVXComException(record, CO_E_CLASSSTRING, L"Invalid class string");
    });
}

HRESULT ReadPrimaryGuid(const SchemaValue& value, vx::com::Guid& guid, COMVXClassLibrary& library)
{
    const HRESULT hr = ReadGuid(value, guid);
    // Zeros written out in the file are treated like an empty text. A compiled library keeps the
    // zero GUID and is not marked changed.
    if (Failed(hr) || !guid.IsNull() || library.Compiled) return hr;
    NewItemGUID(guid);
    // The new GUID exists only in memory until the library is saved.
    library.SetModifiedByDefinition(true);
    return S_OK;
}
