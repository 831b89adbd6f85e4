/*
 * Reads the current value of a found row's property from the store. GetFoundValue resolves the row
 * through FindFoundTarget, then reads the property from whichever attribute or option was found,
 * and carries the read-only state along with the text. Shown picks between that text and the fixed
 * notice for display.
 */
#include "search/replace/foundvalue.h"

#include "search/replace/foundtarget.h"

#include "classstore/csclassattribute.h"
#include "globalinclude/textref.h"
#include "objectmodel/omenumeration.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"

namespace {

// Kept as a string with static lifetime because Shown returns a reference.
const std::wstring kFoundValueReadOnlyText = kFoundValueReadOnly;

std::wstring FoundValueText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

// The three kinds of attribute answer the same getters.
template <class Attribute>
std::wstring FoundAttributeValue(const Attribute& attribute, ReplaceProperty property)
{
    switch (property) {
    case ReplaceProperty::Name:
        return FoundValueText(attribute.GetName());
    case ReplaceProperty::DisplayName:
        return FoundValueText(attribute.GetDisplayName());
    case ReplaceProperty::Description:
        return FoundValueText(attribute.GetDescription());
    case ReplaceProperty::Route:
        // An attribute type without GetRoute compiles to the empty result below, which a caller
        // cannot tell from a route that is empty.
        if constexpr (requires { attribute.GetRoute(); }) return FoundValueText(attribute.GetRoute());
        break;
    }
    return {};
}

std::wstring FoundOptionValue(const COMOption& option, ReplaceProperty property)
{
    if (property == ReplaceProperty::Name) return std::wstring(option.Name.view());
    if (property == ReplaceProperty::Description) return std::wstring(option.Description.view());
    return {};
}

} // namespace

// The reference to text lasts only as long as this FoundValue, so do not keep it from a temporary.
const std::wstring& FoundValue::Shown() const { return readOnly ? kFoundValueReadOnlyText : text; }

FoundValue GetFoundValue(const CVXClassStore& store, const CFindEntry& entry, ReplaceProperty property)
{
    const FoundTarget target = FindFoundTarget(store, entry);
    FoundValue value;
    value.readOnly = target.readOnly;
    // At most one pointer is set, so at most one of these assignments runs. The text is filled for
    // a read-only item too, so callers that mean to change it must check readOnly themselves.
    if (target.classAttribute != nullptr) value.text = FoundAttributeValue(*target.classAttribute, property);
    if (target.compositeAttribute != nullptr) value.text = FoundAttributeValue(*target.compositeAttribute, property);
    if (target.viewAttribute != nullptr) value.text = FoundAttributeValue(*target.viewAttribute, property);
    if (target.option != nullptr) value.text = FoundOptionValue(*target.option, property);
    return value;
}
