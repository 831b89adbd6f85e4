/*
 * Walks a parsed route through the classes, recording in each segment the class and attribute it
 * reached. Resolve looks the name up in the current class, then falls back to FindInSubclasses.
 * For a step that is not the last, NextClass picks the class to continue in, after which
 * CheckIndex and CheckCondition test the step. The first failure ends the walk; segments already
 * passed keep their new results and later ones are left as they were.
 */
#include "viewsunits/route.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "platform/nocase.h"
#include "viewsunits/routefailure.h"

#include <string>
#include <string_view>

namespace {

// A class condition for choosing the next class: the left-hand side is "Class"
// as written, blanks counting, so "Class " continues in the attribute's class.
bool IsClassCondition(const CRouteSegment& segment)
{
    return !segment.lhs.IsNull() && vx::EqualNoCase(segment.lhs.view(), L"Class");
}

// The right-hand side without its leading '='.
std::wstring ConditionValueAsWritten(const CRouteSegment& segment)
{
    // substr(1) on an empty view would throw; "=Pump" gives "Pump".
    const std::wstring_view rhs = segment.rhs.view();
    return std::wstring(rhs.empty() ? rhs : rhs.substr(1));
}

bool IsScalar(const CCSClassAttribute& attribute)
{
    // A missing multiplicity does not count as scalar, so CheckIndex then accepts an index.
    const wchar_t* multiplicity = attribute.GetMultiplicity();
    return multiplicity != nullptr && vx::EqualNoCase(multiplicity, L"1");
}

// The class an intermediate step leads to: the one its class condition names,
// else the attribute's own class.
[[nodiscard]] HRESULT NextClass(const CRouteSegment& segment, const CCSClassAttribute& attribute,
                                const CVXClassStore* store, CCSClass*& next)
{
    // With "Items[Class=Pump]" the walk goes on in Pump, and the attribute's own class is not
    // looked at.
    if (IsClassCondition(segment)) {
        const std::wstring className = ConditionValueAsWritten(segment);
        next = store != nullptr ? store->FindClass(className.c_str()) : nullptr;
        if (next != nullptr) return S_OK;
        return RouteFailure(L"Class conditional specifies a class (%ls) that is not defined", className);
    }
    next = attribute.GetTypeClass();
    if (next == nullptr) {
        return RouteFailure(L"Class conditional routes through an object attribute (%ls) whose class is not valid",
                            segment.name);
    }
    return S_OK;
}

// A scalar takes no index but 1; a vector needs an index or a condition.
[[nodiscard]] HRESULT CheckIndex(const CRouteSegment& segment, const CCSClassAttribute& attribute)
{
    if (!segment.index.IsEmpty()) {
        // Compared as text, so "01" and "*" fail on a scalar too.
        if (IsScalar(attribute) && segment.index.view() != L"1") {
            return RouteFailure(L"Index specified for scalar attribute (%ls)", segment.name);
        }
    } else if (segment.lhs.IsNull() && !attribute.IsSingleValued()) {
        return RouteFailure(L"Index not specified for vector attribute (%ls)", segment.name);
    }
    return S_OK;
}

} // namespace

HRESULT CRoute::Resolve(CCSClass* startClass)
{
    CCSClass* current = startClass;
    // A null start class fails at the first segment, while an empty route still succeeds.
    const CVXClassStore* store = startClass != nullptr ? startClass->GetClassStore() : nullptr;
    for (std::size_t position = 0; position < GetCount(); ++position) {
        CRouteSegment& segment = segments_[position];
        const wchar_t* name = segment.name.c_str();
        CCSClassAttribute* attribute = current != nullptr ? current->FindAttribute(name, false) : nullptr;
        CCSClass* holder = nullptr;
        // The subclass must also carry the rest of the route, so the first one that merely has the
        // name may be passed over.
        if (attribute == nullptr && current != nullptr && FindInSubclasses(*current, position, holder)) {
            current = holder;
            attribute = current->FindAttribute(name, false);
        }
        if (attribute == nullptr) return RouteFailure(L"Could not access attribute %ls", segment.name);
        segment.reachedClass = current;
        segment.reachedAttribute = attribute;
        // The last step may be of any type, and its index and condition are not checked here.
        if (position + 1 == GetCount()) break;

        if (attribute->GetDataType() != AttributeTypeObject) {
            return RouteFailure(L"Route intermediate %ls is not of type object", segment.name);
        }
        CCSClass* next = nullptr;
        if (const HRESULT hr = NextClass(segment, *attribute, store, next); Failed(hr)) return hr;
        if (const HRESULT hr = CheckIndex(segment, *attribute); Failed(hr)) return hr;
        if (segment.index.IsEmpty() && !segment.lhs.IsNull()) {
            if (const HRESULT hr = CheckCondition(segment, *attribute); Failed(hr)) return hr;
        }
        current = next;
    }
    return S_OK;
}
