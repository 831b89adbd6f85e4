/*
 * Implements enumerations and their options. An option passes read-only and modified state to its
 * Owner, which passes it to the Library; without an owner an option reads as writable.
 */
#include "objectmodel/omenumeration.h"

#include "globalinclude/stringhelpers.h"
#include "objectmodel/omvxclasslibrary.h"

#include <string>

namespace {

// The item type of an enumeration option in results and locations.
constexpr std::int32_t kEnumerationOptionKind = 19;

std::wstring ToText(const OwnedString& text) { return std::wstring(text.view()); }

} // namespace

bool COMOption::IsReadOnly() const { return Owner != nullptr && Owner->IsReadOnly(); }

void COMOption::SetModified(bool flag)
{
    if (Owner != nullptr) Owner->SetModified(flag);
}

CLocationObject COMOption::GetLocation(std::int32_t index) const
{
    CLocationObject location;
    location.kind = kEnumerationOptionKind;
    // Without an owner the construct name keeps its default, and the location still carries the
    // option's name and index.
    if (Owner != nullptr) location.constructName = ToText(Owner->Name);
    location.subName = ToText(Name);
    location.index = index;
    return location;
}

bool COMEnumeration::IsReadOnly() const { return IsLibraryReadOnly(Library); }

void COMEnumeration::SetModified(bool flag) { SetLibraryModifiedByDefinition(Library, flag); }

COMOption& COMEnumeration::AddOption() { return *Options.emplace_back(std::make_unique<COMOption>(this)); }

// Walks the options in order, so of two names that differ just in case the earlier one is found.
// The enumeration keeps ownership of the result, which stays valid when AddOption grows the
// vector, because the vector holds pointers.
COMOption* COMEnumeration::FindOption(const wchar_t* name) const
{
    for (const auto& option : Options) {
        if (StringEqualNoCase(option->Name.c_str(), name)) return option.get();
    }
    return nullptr;
}
