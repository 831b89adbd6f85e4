/*
 * Keeps an attribute's references by name in step when a class, enumeration or quantity type is
 * renamed, and lists where such an item is used. Class and enumeration names are looked up in the
 * primary alone, quantity types in all definitions. Renaming and usage search read the same
 * fields, so a change to one side needs the same change on the other.
 */
#include "classstore/csclassattribute.h"

#include "classstore/anydefinitionnames.h"
#include "classstore/correctdefinitionname.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"

namespace {

// The slots are filled by position: the showing class, the attribute and, in the warnings, the
// class store. A changed text must keep their number and order.
inline constexpr wchar_t kCannotCorrectClassName[] =
    L"WARNING: Unable to correct Class Name of attribute %ls::%ls - it is part of the Class Store %ls\n";
inline constexpr wchar_t kCannotCorrectEnumerationName[] =
    L"WARNING: Unable to correct Enumeration Name of attribute %ls::%ls - it is defined in the Class Store %ls\n";
inline constexpr wchar_t kCannotUpdateQuantityType[] =
    L"WARNING: Unable to update Quantity Type of attribute %ls::%ls - it is defined in the Class Store %ls\n";
inline constexpr wchar_t kCorrectingClassName[] = L"Correcting Class Name of attribute %ls::%ls\n";
inline constexpr wchar_t kCorrectingEnumerationName[] = L"Correcting Enumeration Name of attribute %ls::%ls\n";
inline constexpr wchar_t kUpdatingQuantityType[] = L"Updating Quantity Type of attribute %ls::%ls\n";

inline constexpr wchar_t kClassUsage[] = L"The class is used as the type of attribute %ls::%ls";
inline constexpr wchar_t kEnumerationUsage[] = L"The Enumeration is used as the type of attribute %ls::%ls";
inline constexpr wchar_t kQuantityTypeUsage[] = L"The Quantity Type is used as the type of attribute %ls::%ls";

} // namespace

void CCSClassAttribute::CorrectClassName(const wchar_t* oldName, const wchar_t* newName)
{
    CorrectReference(&COMAttribute::ClassName, oldName, newName, kCannotCorrectClassName, kCorrectingClassName);
}

void CCSClassAttribute::CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName)
{
    CorrectReference(&COMAttribute::EnumName, oldName, newName, kCannotCorrectEnumerationName,
                     kCorrectingEnumerationName);
}

// The effective quantity type is the last one any definition gives, so an
// extension naming the old name must follow too, or the attribute would name a
// quantity type that no longer exists.
void CCSClassAttribute::CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName)
{
    if (IsRoleAttribute() || oldName == nullptr) return;
    // The progress text comes first here and the warning second, the reverse of CorrectReference's
    // parameters; both are plain wide strings, so the compiler would not notice a swap.
    const NameCorrectionTexts texts{kUpdatingQuantityType, kCannotUpdateQuantityType};
    // Renaming "Length" to "Distance" corrects the primary and an extension that both name
    // "Length", while an extension naming "Mass" keeps it.
    for (COMAttribute* definition : GetDefinitions()) {
        CorrectDefinitionName(*definition, &COMAttribute::QuantityType, oldName, newName, texts, GetShowingClassName(),
                              GetName());
    }
}

void CCSClassAttribute::CorrectReference(OwnedString COMAttribute::*field, const wchar_t* oldName,
                                         const wchar_t* newName, const wchar_t* warning, const wchar_t* progress)
{
    COMAttribute* primary = GetOwnPrimary();
    // The primary is also null for a role attribute, so this one test leaves those alone too.
    if (primary == nullptr || oldName == nullptr) return;
    CorrectDefinitionName(*primary, field, oldName, newName, NameCorrectionTexts{progress, warning},
                          GetShowingClassName(), GetName());
}

void CCSClassAttribute::FindClassUsages(const wchar_t* className, CUsageInfo& usages) const
{
    AddUsage(&COMAttribute::ClassName, className, kClassUsage, ColumnType, usages);
}

void CCSClassAttribute::FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const
{
    AddUsage(&COMAttribute::EnumName, enumerationName, kEnumerationUsage, ColumnType, usages);
}

// Any definition may give the quantity type, as the rename corrects them all.
void CCSClassAttribute::FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const
{
    if (IsRoleAttribute() || quantityTypeName == nullptr) return;
    // Adds a single usage however many definitions name the quantity type.
    if (AnyDefinitionNames(GetDefinitions(), &COMAttribute::QuantityType, quantityTypeName)) {
        usages.AddUsage(GetLocation(ColumnQuantityType), GetName(),
                        vx::Format(kQuantityTypeUsage, GetShowingClassName(), GetName()));
    }
}

void CCSClassAttribute::AddUsage(OwnedString COMAttribute::*field, const wchar_t* name, const wchar_t* text,
                                 std::int32_t column, CUsageInfo& usages) const
{
    const COMAttribute* primary = GetOwnPrimary();
    // Case is ignored, so a stored "PUMP" is found when searching for "Pump", in line with the
    // rename, which takes the old name in any case.
    if (primary == nullptr || name == nullptr || !StringEqualNoCase((primary->*field).c_str(), name)) return;
    usages.AddUsage(GetLocation(column), GetName(), vx::Format(text, GetShowingClassName(), GetName()));
}
