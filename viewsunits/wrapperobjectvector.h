#pragma once

#include "globalinclude/vxcomexception.h"
#include "platform/safearray.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <cstdint>
#include <utility>
#include <vector>

// The items' automation objects as automation hands lists out: lower bound 1,
// one VT_DISPATCH element per item in the list's order, each item's own
// wrapper (made on first use) answering for Face. The first wrapper that
// cannot be had fails the whole list through the record; out is set only on
// success.
template <class Face, class Item>
void AnswerWrapperVector(VXComException& record, const std::vector<Item*>& items, vx::com::SafeArrayPtr& out)
{
    vx::com::SafeArrayPtr vector;
    const auto count = static_cast<std::uint32_t>(items.size());
    record.SetResult(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{count, 1}}, vector));
    if (Failed(record.hr)) Rethrow(record);
    for (std::uint32_t k = 0; k < count; ++k) {
        Face* face = nullptr;
        record.SetResult(items[k]->GetInterface(&face));
        if (Failed(record.hr)) Rethrow(record);
        const vx::com::Variant element =
            vx::com::Variant::FromDispatch(vx::com::ComPtr<vx::com::IUnknownBase>::Adopt(face));
        record.SetResult(vector->PutElement({static_cast<std::int32_t>(k + 1)}, element));
        if (Failed(record.hr)) Rethrow(record);
    }
    out = std::move(vector);
}
