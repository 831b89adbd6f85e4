#include "viewsunits/route.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "platform/nocase.h"
#include "viewsunits/routefailure.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kAttributeNotFound[] = L"Invalid usage of conditional routes (%ls attribute not found)";
constexpr wchar_t kNoClassToLookIn[] =
    L"Class conditional routes through an object attribute (%ls) whose class is not valid";

std::wstring_view TrimEnd(std::wstring_view text)
{
    while (!text.empty() && IsBlankNoReturn(text.back())) text.remove_suffix(1);
    return text;
}

std::wstring_view TrimStart(std::wstring_view text)
{
    while (!text.empty() && IsBlankNoReturn(text.front())) text.remove_prefix(1);
    return text;
}

// The right-hand side after its blanks, the '=' and the blanks after that.
std::wstring_view ValueText(const CRouteSegment& segment)
{
    std::wstring_view value = TrimStart(segment.rhs.view());
    if (!value.empty()) value.remove_prefix(1);
    return TrimStart(value);
}

// A quoted literal runs to the same quote or to the end; anything else is
// taken without its trailing blanks.
std::wstring ConditionValue(std::wstring_view text, bool& quoted)
{
    quoted = !text.empty() && (text.front() == L'\'' || text.front() == L'"');
    if (!quoted) return std::wstring(TrimEnd(text));
    const std::wstring_view rest = text.substr(1);
    return std::wstring(rest.substr(0, rest.find(text.front())));
}

// The class that holds the attribute: its owner, or for a role the class that
// shows the role.
const CCSClass* HoldingClass(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return attribute.GetOwnerClass();
    const CCSAssociation* association = attribute.GetAssociation();
    return association != nullptr ? association->GetRoleOwnerClass(attribute.GetRoleIndex()) : nullptr;
}

bool IsPick(std::wstring_view value)
{
    return vx::StartsWithNoCase(value, L"MIN") || vx::StartsWithNoCase(value, L"MAX") ||
           vx::StartsWithNoCase(value, L"LAST");
}

bool IsSelf(std::wstring_view value) { return vx::StartsWithNoCase(value, L"SELF"); }

// "SELF" and one separating character come before the attribute name; a value
// too short for a name names none.
std::wstring SelfAttributeName(std::wstring_view value)
{
    constexpr std::size_t kNameStart = 5;
    return value.size() > kNameStart ? std::wstring(value.substr(kNameStart)) : std::wstring();
}

// A document or page value needs no test when the store defines the class it
// is taken from.
bool IsDefinedContextValue(std::wstring_view value, const CCSClassAttribute& attribute)
{
    const CVXClassStore* store = attribute.GetClassStore();
    if (store == nullptr) return false;
    if (vx::StartsWithNoCase(value, L"@Document.")) return store->FindClass(L"Document") != nullptr;
    if (vx::StartsWithNoCase(value, L"@Page.")) return store->FindClass(L"Page") != nullptr;
    return false;
}

[[nodiscard]] HRESULT CheckPick(const CCSClassAttribute& attribute, const CCSClass* ownClass,
                                const CRouteSegment& segment, const std::wstring& lhs)
{
    if (attribute.IsSingleValued()) return S_OK;
    if (ownClass == nullptr) return RouteFailure(kNoClassToLookIn, segment.name);
    const CCSClassAttribute* picked = ownClass->FindAttribute(lhs.c_str(), false);
    if (picked == nullptr) return RouteFailure(kAttributeNotFound, lhs);
    if (picked->IsRoleAttribute() || picked->GetDataType() != AttributeTypeInteger) {
        return RouteFailure(L"Invalid data type for \"%ls\" attribute, should be integer", lhs);
    }
    return S_OK;
}

[[nodiscard]] HRESULT CheckSelf(const CCSClassAttribute& attribute, std::wstring_view value)
{
    const std::wstring name = SelfAttributeName(value);
    const CCSClass* holder = HoldingClass(attribute);
    const CCSClassAttribute* self = holder != nullptr ? holder->FindAttribute(name.c_str(), false) : nullptr;
    if (self == nullptr) return RouteFailure(kAttributeNotFound, name);
    const AttributeType type = self->GetDataType();
    if (type != AttributeTypeInteger && type != AttributeTypeEnumeration && type != AttributeTypeString) {
        return RouteFailure(L"Invalid data type for \"%ls\" attribute, should be Integer or Enum or String", name);
    }
    return S_OK;
}

[[nodiscard]] HRESULT CheckClassValue(const CCSClassAttribute& attribute, const CCSClass& ownClass,
                                      const std::wstring& value)
{
    const CVXClassStore* store = ownClass.GetClassStore();
    const CCSClass* named = store != nullptr ? store->FindClass(value.c_str()) : nullptr;
    if (named == nullptr || !named->IsSubClassOf(ownClass.GetName(), 0)) {
        return RouteFailure(L"Invalid usage of conditional routes (%ls is not a valid class for attribute %ls)", value,
                            attribute.GetName());
    }
    return S_OK;
}

} // namespace

HRESULT CRoute::CheckCondition(const CRouteSegment& segment, const CCSClassAttribute& attribute)
{
    const std::wstring lhs(TrimEnd(segment.lhs.view()));
    bool quoted = false;
    const std::wstring value = ConditionValue(ValueText(segment), quoted);
    const CCSClass* ownClass = attribute.GetTypeClass();
    if (!quoted) {
        if (IsPick(value)) {
            if (const HRESULT hr = CheckPick(attribute, ownClass, segment, lhs); Failed(hr)) return hr;
        } else if (IsSelf(value)) {
            if (const HRESULT hr = CheckSelf(attribute, value); Failed(hr)) return hr;
        } else if (IsDefinedContextValue(value, attribute)) {
            return S_OK;
        }
    }
    if (attribute.GetDataType() != AttributeTypeObject) {
        return RouteFailure(L"Invalid usage of conditional routes (object attribute expected)");
    }
    // A class condition on an attribute without a class of its own has nothing
    // to be a subclass of, nor a class to look the attribute up in.
    if (ownClass == nullptr) return RouteFailure(kNoClassToLookIn, segment.name);
    if (vx::EqualNoCase(lhs, L"class")) return CheckClassValue(attribute, *ownClass, value);
    const CCSClassAttribute* named = ownClass->FindAttribute(lhs.c_str(), false);
    if (named == nullptr) return RouteFailure(kAttributeNotFound, lhs);
    if (IsSelf(value)) return S_OK;
    return CheckConditionValue(*named, value);
}
