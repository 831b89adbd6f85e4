/*
 * Answers a class wrapper's calls to list, find, add and override attributes by passing them to
 * the item it wraps. Each member runs its body inside Run: Connected raises if the item is gone,
 * CheckOutPointer comes before the first write through the out pointer, and then the item does the
 * work. Raw attribute pointers from the item become interfaces through HandOutAttribute. Failures
 * travel through the shared record, which gives the member its result.
 */
#include "classstore/cocsclass.h"

#include "globalinclude/variantutil.h"
#include "platform/unknown.h"

#include <cstdint>
#include <vector>

namespace com = vx::com;

namespace {

// False unless the optional argument is given; a given one must read as a
// boolean, text words included.
bool LocalOnlyFlag(VXComException& record, const com::Variant& localOnly)
{
    if (!IsVariantGiven(localOnly)) return false;
    bool flag = false;
    // An argument that is given but cannot be read as a boolean raises E_INVALIDARG instead of
    // counting as false.
    if (Failed(VariantToBool(localOnly, flag, true))) ThrowVXComException(record, E_INVALIDARG, kLocalOnlyNotBoolean);
    return flag;
}

// Lower bound 1, one VT_DISPATCH element per attribute in the list's order.
void AnswerAttributes(VXComException& record, const std::vector<CCSClassAttribute*>& attributes,
                      com::SafeArrayPtr& out)
{
    // Filled as a local and moved to the caller at the end, so a failure halfway leaves out as it
    // was.
    com::SafeArrayPtr vector;
    const auto count = static_cast<std::uint32_t>(attributes.size());
    record.SetResult(com::SafeArray::Create(com::VT_VARIANT, {{count, 1}}, vector));
    if (Failed(record.hr)) Rethrow(record);
    for (std::uint32_t k = 0; k < count; ++k) {
        IBXRClassAttribute* face = nullptr;
        HandOutAttribute(record, *attributes[k], &face);
        // The element takes over the reference held in face, so no Release follows here.
        const com::Variant element = com::Variant::FromDispatch(com::ComPtr<com::IUnknownBase>::Adopt(face));
        // Indices start at the lower bound 1: with three attributes, k = 0, 1, 2 fill elements 1,
        // 2, 3.
        record.SetResult(vector->PutElement({static_cast<std::int32_t>(k + 1)}, element));
        if (Failed(record.hr)) Rethrow(record);
    }
    out = std::move(vector);
}

// The interface of the attribute that the class operation made or found.
void AnswerAttribute(VXComException& record, HRESULT made, CCSClassAttribute* attribute, IBXRClassAttribute** out)
{
    // The result is checked first because the attribute may still be null when the operation
    // failed.
    record.SetResult(made);
    if (Failed(record.hr)) Rethrow(record);
    HandOutAttribute(record, *attribute, out);
}

} // namespace

HRESULT CoCSClass::get_Attributes(const com::Variant& localOnly, com::SafeArrayPtr* attributes)
{
    return Run([&](VXComException& record) {
        const CCSClass& item = Connected(record);
        CheckOutPointer(record, attributes);
        std::vector<CCSClassAttribute*> list;
        if (LocalOnlyFlag(record, localOnly)) {
            item.GetLocalAttributes(list);
        } else {
            item.GetAllAttributes(list);
        }
        AnswerAttributes(record, list, *attributes);
    });
}

HRESULT CoCSClass::FindAttribute(const com::Bstr& name, const com::Variant& localOnly, IBXRClassAttribute** attribute)
{
    return Run([&](VXComException& record) {
        const CCSClass& item = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        // A name that is not found is no error: the out pointer stays null and nothing is raised.
        CCSClassAttribute* found = item.FindAttribute(name.Get(), LocalOnlyFlag(record, localOnly));
        if (found != nullptr) HandOutAttribute(record, *found, attribute);
    });
}

HRESULT CoCSClass::AddAttribute(const com::Bstr& name, IBXRClassAttribute** attribute)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        CCSClassAttribute* added = nullptr;
        const HRESULT made = item.AddAttributeBehindFirst(name.Get(), added);
        AnswerAttribute(record, made, added, attribute);
    });
}

HRESULT CoCSClass::OverrideInheritedAttribute(const com::Bstr& name, IBXRClassAttribute** attribute)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        CCSClassAttribute* found = nullptr;
        const HRESULT made = item.OverrideInheritedAttribute(name.Get(), found);
        AnswerAttribute(record, made, found, attribute);
    });
}
