/*
 * Gives automation clients the custom properties of a composite view attribute and the list of
 * places where it is used in mappings. Reads pass the live item to shared answer functions. Writes
 * turn an EditResult of Refused into one error text that names the attribute. The usage query goes
 * from the attribute to its composite view and back as an array.
 */
#include "viewsunits/cocscompositeviewattribute.h"

#include "classstore/attributeusagevector.h"
#include "globalinclude/textref.h"
#include "globalinclude/usageinfo.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/wrappercustomproperties.h"

namespace com = vx::com;

namespace {

[[noreturn]] void RefuseProperty(VXComException& record, const CCSCompositeViewAttribute& attribute)
{
    ThrowVXComException(record, E_FAIL, kCompositeAttributePropertyNotEditable, TextRef(attribute.GetName()).view());
}

// Takes the result of an edit that has already run, since the edit call is written as the
// argument. Results other than Refused pass silently.
void CheckPropertyEditTaken(VXComException& record, EditResult result, const CCSCompositeViewAttribute& attribute)
{
    if (result == EditResult::Refused) RefuseProperty(record, attribute);
}

} // namespace

HRESULT CoCSCompositeViewAttribute::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run(L"CoCSCompositeViewAttribute::get_CustomProperty", [&](VXComException& record) { AnswerCustomProperty(record, Connected(record), key, value); });
}

HRESULT CoCSCompositeViewAttribute::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run(L"CoCSCompositeViewAttribute::put_CustomProperty", [&](VXComException& record) {
        CCSCompositeViewAttribute& attribute = Connected(record);
        // Tested before the edit, so a locked attribute is refused whatever the key or value is.
        // The next step covers an edit that is refused for another reason, with the same text.
        if (!attribute.CanEdit()) RefuseProperty(record, attribute);
        CheckPropertyEditTaken(record, SetOneCustomProperty(attribute, key, value), attribute);
    });
}

HRESULT CoCSCompositeViewAttribute::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run(L"CoCSCompositeViewAttribute::get_CustomProperties", [&](VXComException& record) { AnswerCustomPropertyMatrix(record, Connected(record), properties); });
}

// No editability test of its own: a set that changes and cannot be stored is
// refused by the setter before it writes anything.
HRESULT CoCSCompositeViewAttribute::put_CustomProperties(com::SafeArray* properties)
{
    return Run(L"CoCSCompositeViewAttribute::put_CustomProperties", [&](VXComException& record) {
        CCSCompositeViewAttribute& attribute = Connected(record);
        // ReplaceCustomProperties gets the record too, while a plain refusal comes back as its
        // result and is raised here with the attribute's name.
        CheckPropertyEditTaken(record, ReplaceCustomProperties(record, attribute, properties), attribute);
    });
}

HRESULT CoCSCompositeViewAttribute::AttributeUsage(com::SafeArrayPtr* usages)
{
    return Run(L"CoCSCompositeViewAttribute::AttributeUsage", [&](VXComException& record) {
        // The item is reached before the out pointer is checked, the reverse of the order in
        // GetText.
        const CCSCompositeViewAttribute& attribute = Connected(record);
        CheckOutPointer(record, usages);
        CUsageInfo mapped;
        // The search goes by the attribute's current name, in the composite view that the
        // attribute belongs to; mapped starts empty and collects the hits.
        attribute.GetCompositeView()->FindAttributeMappingUsages(attribute.GetName(), mapped);
        // The conversion reports by HRESULT and not by exception, so its result has to be put into
        // the record and tested by hand.
        record.SetResult(CreateAttributeUsageVector(mapped, *usages));
        if (Failed(record.hr)) Rethrow(record);
    });
}
