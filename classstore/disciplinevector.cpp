/*
 * Converts discipline names to and from an array of variants. Both directions fill a local first
 * and hand it to the caller as the last step, and reading passes through a sorted set that orders
 * the names and drops repeats.
 */
#include "classstore/disciplinevector.h"

#include "classstore/disciplinelist.h"
#include "globalinclude/safearrayelement.h"
#include "globalinclude/safearraylock.h"
#include "globalinclude/sortedstringset.h"
#include "globalinclude/variantutil.h"

#include <cstdint>

namespace com = vx::com;

HRESULT CreateDisciplineVector(const OwnedStringArray& names, com::SafeArrayPtr& out)
{
    com::SafeArrayPtr vector;
    const auto count = static_cast<std::uint32_t>(names.size());
    HRESULT hr = com::SafeArray::Create(com::VT_VARIANT, {{count, 1}}, vector);
    // The status in the condition skips the loop when creation failed and keeps the first failing
    // HRESULT.
    for (std::uint32_t k = 0; k < count && Succeeded(hr); ++k) {
        hr = vector->PutElement({static_cast<std::int32_t>(k + 1)},
                                com::Variant::FromText(com::Bstr(names[k].c_str())));
    }
    if (Succeeded(hr)) out = std::move(vector);
    return hr;
}

void ReadDisciplineVector(VXComException& record, com::SafeArray* vector, OwnedStringArray& out)
{
    SortedStringSet names;
    if (vector != nullptr) {
        SafeArrayLock lock;
        RaiseOnFailure(record, lock.AttachVector(vector, false));
        // The index counts from 0 and is shifted by the lower bound: three elements from bound 1
        // are read at 1, 2 and 3.
        for (std::int32_t i = 0; i < lock.count; ++i) {
            com::Variant element;
            RaiseOnFailure(record, SafeArrayGetElementAsVariant(*vector, {lock.lowerBound + i}, element));
            com::Bstr text;
            RaiseOnFailure(record, VariantToBSTR(element, text));
            if (!text.IsNull()) names.Add(text.View());
        }
    }
    CopyDisciplines(&names, out);
}
