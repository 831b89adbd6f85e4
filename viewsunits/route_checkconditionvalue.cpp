/*
 * Decides whether the value in a route condition suits the attribute named on its left-hand side.
 * CheckConditionValue branches on the attribute's data type: booleans are compared with a fixed
 * list of words, enumerations with their option names. A mismatch becomes a RouteFailure, which
 * CheckCondition passes on.
 */
#include "viewsunits/route.h"

#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/checkmessages.h"
#include "platform/nocase.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/routefailure.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The whole text must match, ignoring case: "YES" and "0" pass, "2" and an empty text do not.
bool IsBooleanText(std::wstring_view value)
{
    constexpr std::wstring_view kTexts[] = {L"yes", L"true", L"1", L"no", L"false", L"0"};
    return std::any_of(std::begin(kTexts), std::end(kTexts),
                       [value](std::wstring_view text) { return vx::EqualNoCase(value, text); });
}

bool HasOption(const CCSEnumeration& enumeration, std::wstring_view value)
{
    std::vector<COMOption*> options;
    enumeration.GetOptions(options);
    // Compares option names, not their integers: "3" matches only an option named 3.
    return std::any_of(options.begin(), options.end(),
                       [value](const COMOption* option) { return vx::EqualNoCase(option->Name.view(), value); });
}

// An option that a closed enumeration lacks is an error. One that an open
// enumeration lacks may still be entered, so the failure carries the warning's
// check id and the option for the composite view check to report.
[[nodiscard]] HRESULT CheckOption(const CCSClassAttribute& attribute, const std::wstring& value)
{
    const CVXClassStore* store = attribute.GetClassStore();
    const CCSEnumeration* enumeration =
        store != nullptr ? store->FindItem<CCSEnumeration>(attribute.GetEnumName()) : nullptr;
    // Without a store or a known enumeration there is nothing to compare with, so the value
    // passes.
    if (enumeration == nullptr || HasOption(*enumeration, value)) return S_OK;
    // An enumeration without a primary definition is treated as open.
    const COMEnumeration* primary = enumeration->GetPrimaryDefinition();
    if (primary != nullptr && primary->EnumIsClosed) {
        return RouteFailure(L"Invalid usage of conditional routes (Option %ls not found)", value);
    }
    // For a missing option Blue the message is "WARNING:62,Blue".
    return RouteFailure(L"WARNING:%ld,%ls", static_cast<std::int32_t>(CheckMessageId::ConditionalRouteOptionMissing),
                        value);
}

} // namespace

HRESULT CRoute::CheckConditionValue(const CCSClassAttribute& attribute, const std::wstring& value)
{
    switch (attribute.GetDataType()) {
    case AttributeTypeBoolean: return IsBooleanText(value) ? S_OK : RouteFailure(L"Invalid boolean value");
    case AttributeTypeEnumeration: return CheckOption(attribute, value);
    // Other types accept any text here.
    default: return S_OK;
    }
}
