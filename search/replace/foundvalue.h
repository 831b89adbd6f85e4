#pragma once

#include "search/replace/replaceproperty.h"

#include "globalinclude/findentry.h"

#include <string>

class CVXClassStore;

// What the list shows for a row whose item may not be changed.
inline constexpr wchar_t kFoundValueReadOnly[] = L"Read Only - Cannot modify this attribute";

// The current value of a found row's property; a value the item does not have
// is empty.
struct FoundValue {
    std::wstring text;
    bool readOnly = false;

    const std::wstring& Shown() const;
};

// Name: the item's name. Display Name and Description: a class attribute's own
// getters (the role's for a role attribute), the effective value of the other
// attributes and an option's Description. Route: a composite view attribute's
// effective route. An option has no Display Name; nothing but a composite view
// attribute has a route.
FoundValue GetFoundValue(const CVXClassStore& store, const CFindEntry& entry, ReplaceProperty property);
