/*
 * Lists, finds and adds the attributes of a composite view, giving them out as automation
 * interfaces through HandOutCompositeAttribute. A list is packed into a SAFEARRAY of variants. An
 * addition first looks for an anchor in the view's editable definition, then asks the view whether
 * an attribute may go there, and only then creates it. The test and the creation must get the same
 * anchor and side, or the permission would be for another place.
 */
#include "viewsunits/cocscompositeview.h"

#include "globalinclude/textref.h"
#include "viewsunits/cocscompositeviewattribute.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace com = vx::com;

namespace {

// Lower bound 1, one VT_DISPATCH element per attribute in the view's order.
void AnswerAttributes(VXComException& record, const std::vector<CCSCompositeViewAttribute*>& attributes,
                      com::SafeArrayPtr& out)
{
    // Filled as a local and moved out at the end, so a failure part way through leaves the
    // caller's array pointer as it was.
    com::SafeArrayPtr vector;
    const auto count = static_cast<std::uint32_t>(attributes.size());
    // The pair is element count, then lower bound: three attributes give the indexes 1 to 3. An
    // empty view still asks for an array, with a count of 0.
    record.SetResult(com::SafeArray::Create(com::VT_VARIANT, {{count, 1}}, vector));
    if (Failed(record.hr)) Rethrow(record);
    for (std::uint32_t k = 0; k < count; ++k) {
        IBXRCompositeViewAttribute* face = nullptr;
        HandOutCompositeAttribute(record, *attributes[k], &face);
        // Adopt takes over the reference that the hand-out put in face, so no separate release is
        // needed in the loop.
        const com::Variant element = com::Variant::FromDispatch(com::ComPtr<com::IUnknownBase>::Adopt(face));
        // The list counts from 0 and the array from 1, so attributes[0] goes to index 1.
        record.SetResult(vector->PutElement({static_cast<std::int32_t>(k + 1)}, element));
        if (Failed(record.hr)) Rethrow(record);
    }
    out = std::move(vector);
}

// The first attribute whose primary the view's editable definition holds, as
// far as that definition exists; null without one.
const CCSCompositeViewAttribute* FirstAttributeOfEditableDefinition(const CCSCompositeView& view)
{
    const COMCompositeView* editable = view.GetExistingEditableDefinition();
    if (editable == nullptr) return nullptr;
    std::vector<CCSCompositeViewAttribute*> attributes;
    view.GetAttributes(attributes);
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        const COMCompositeViewAttribute* primary = attribute->GetPrimaryDefinition();
        // Ownership is compared by pointer. An attribute whose primary lies in another definition
        // is passed over, although the view lists it.
        if (primary != nullptr && primary->Owner == editable) return attribute;
    }
    // An editable definition that owns none of the listed primaries also gives null, so
    // AddAttribute then puts the new attribute first.
    return nullptr;
}

} // namespace

HRESULT CoCSCompositeView::get_Attributes(com::SafeArrayPtr* attributes)
{
    return Run(L"CoCSCompositeView::get_Attributes", [&](VXComException& record) {
        const CCSCompositeView& view = Connected(record);
        CheckOutPointer(record, attributes);
        std::vector<CCSCompositeViewAttribute*> list;
        view.GetAttributes(list);
        AnswerAttributes(record, list, *attributes);
    });
}

HRESULT CoCSCompositeView::FindAttribute(const com::Bstr& name, IBXRCompositeViewAttribute** attribute)
{
    return Run(L"CoCSCompositeView::FindAttribute", [&](VXComException& record) {
        const CCSCompositeView& view = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        CCSCompositeViewAttribute* found = view.FindAttribute(name.Get());
        if (found != nullptr) HandOutCompositeAttribute(record, *found, attribute);
    });
}

// The new attribute goes right behind the first one the editable definition
// holds, not behind its last: three additions read first, third, second. The
// name is not tested and may repeat one the view has.
HRESULT CoCSCompositeView::AddAttribute(const com::Bstr& name, IBXRCompositeViewAttribute** attribute)
{
    return Run(L"CoCSCompositeView::AddAttribute", [&](VXComException& record) {
        CCSCompositeView& view = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        const CCSCompositeViewAttribute* anchor = FirstAttributeOfEditableDefinition(view);
        const bool after = anchor != nullptr;
        // Asked without an anchor too, then with null and false, since an addition at the front
        // needs the view's consent as well.
        if (!view.CanEditAttribute(anchor, after)) {
            ThrowVXComException(record, E_FAIL, kCompositeViewNotExtendable, TextRef(view.GetName()).view());
        }
        CCSCompositeViewAttribute* made = view.CreateAttribute(anchor, after, name.Get());
        // The view had agreed to the addition, so a missing attribute is reported as E_UNEXPECTED
        // and not as the E_FAIL of a refusal.
        if (made == nullptr) ThrowVXComException(record, E_UNEXPECTED, kCompositeAttributeNotMade);
        HandOutCompositeAttribute(record, *made, attribute);
    });
}
