/*
 * Renames enumerations and quantity types where class view and composite view attributes name
 * them, and lists those uses. A rename goes through CorrectViews, which walks the definitions of
 * every view of one kind, to CorrectField, which compares, logs and writes one field. A usage
 * query goes through one finder per view kind, which puts a predicate to the attributes and adds a
 * usage for each match. Both sides follow the same rule: enumerations are matched on primary
 * definitions, quantity types on all definitions, and a change to one side needs the same change
 * to the other.
 */
#include "viewsunits/unitviewreferences.h"

#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/usageinfo.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/format.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kCorrectingClassViewEnumeration[] = L"Correcting Enumeration Name of Class View attribute %ls::%ls\n";
constexpr wchar_t kCannotCorrectClassViewEnumeration[] =
    L"WARNING: Unable to correct Enumeration Name of Class View attribute %ls::%ls - it is defined in Class Store %ls\n";
constexpr wchar_t kCorrectingCompositeEnumeration[] =
    L"Correcting Enumeration Name of Composite View attribute %ls::%ls\n";
constexpr wchar_t kCannotCorrectCompositeEnumeration[] =
    L"WARNING: Unable to correct Enumeration Name of Composite View attribute %ls::%ls - it is definied in the Class "
    L"Store (%ls)\n";
constexpr wchar_t kUpdatingQuantityType[] = L"Updating Quantity Type of attribute %ls::%ls\n";
constexpr wchar_t kCannotUpdateQuantityType[] =
    L"WARNING: Unable to update Quantity Type of attribute %ls::%ls - it is defined in the Class Store %ls\n";

constexpr wchar_t kClassViewEnumerationUsage[] = L"The Enumeration is used as the type of Class View attribute %ls::%ls";
constexpr wchar_t kClassViewQuantityTypeUsage[] =
    L"The Quantity Type is used as the type of Class View attribute %ls::%ls";
constexpr wchar_t kCompositeEnumerationUsage[] =
    L"The Enumeration is used as the type of Composite View attribute %ls::%ls";
constexpr wchar_t kCompositeQuantityTypeUsage[] = L"The Quantity Type is used as the type of attribute %ls::%ls";

// The form view columns that a usage opens at.
constexpr std::int32_t kClassViewTypeColumn = 4;
constexpr std::int32_t kClassViewQuantityTypeColumn = 6;
constexpr std::int32_t kCompositeTypeColumn = 2;
constexpr std::int32_t kCompositeQuantityTypeColumn = 4;

// Both formats take the view name and the attribute name, and the warning takes the library name
// third, so their %ls order must match the calls in CorrectField.
struct CorrectionTexts {
    const wchar_t* progress;
    const wchar_t* warning;
};

// Renames the field in one attribute definition of the view when it names the
// old name (two absent names count as equal).
template <class AttributeDefinition>
void CorrectField(const wchar_t* viewName, AttributeDefinition& attribute, OwnedString AttributeDefinition::*field,
                  const wchar_t* oldName, const wchar_t* newName, const CorrectionTexts& texts)
{
    // Case is ignored, so a field holding "color" follows the rename of "Color" and takes the new
    // name's spelling.
    if (!StringEqualNoCase((attribute.*field).c_str(), oldName)) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    // Tested before the write: a definition in a compiled library gets only the warning and keeps
    // the old name.
    if (IsInCompiledLibrary(attribute)) {
        module.LogMessage(LogSeverity::Warning, texts.warning, viewName, attribute.Name, LibraryOf(attribute)->Name);
        return;
    }
    module.LogMessage(LogSeverity::Progress, texts.progress, viewName, attribute.Name);
    (attribute.*field).Assign(newName);
    // Reached only after a write, so a library without a match is not marked.
    MarkDefinitionChanged(attribute);
}

// Every attribute definition of every view of the kind, primaries only when
// asked.
template <class View, class AttributeDefinition>
void CorrectViews(CVXClassStore& store, OwnedString AttributeDefinition::*field, bool primariesOnly,
                  const wchar_t* oldName, const wchar_t* newName, const CorrectionTexts& texts)
{
    for (const auto& entry : store.Index<View>()) {
        // Walks definitions rather than the view's attributes, so an attribute with two matching
        // definitions is corrected and logged once for each.
        for (auto* definition : entry.item->GetDefinitions()) {
            for (const auto& attribute : definition->Attributes) {
                if (primariesOnly && !attribute->IsPrimary()) continue;
                CorrectField(entry.item->GetName(), *attribute, field, oldName, newName, texts);
            }
        }
    }
}

// Field is a pointer to a member of the attribute definition. Without definitions the answer is
// false, as any_of gives false for an empty range.
template <class Attribute, class Field>
bool AnyDefinitionNames(const Attribute& attribute, Field field, const wchar_t* name)
{
    const auto& definitions = attribute.GetDefinitions();
    return std::any_of(definitions.begin(), definitions.end(),
                       [&](const auto* definition) { return StringEqualNoCase((definition->*field).c_str(), name); });
}

// An attribute without a primary definition names nothing, even when name is null and would equal
// an absent field.
template <class Attribute, class Field>
bool PrimaryNames(const Attribute& attribute, Field field, const wchar_t* name)
{
    const auto* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr && StringEqualNoCase((primary->*field).c_str(), name);
}

// A usage of a class view attribute names the public view and the path of node
// attribute names down to the attribute.
void AddClassViewUsage(const CCSClassView& view, const CCSClassViewAttribute& attribute, const wchar_t* text,
                       std::int32_t column, CUsageInfo& usages)
{
    CLocationObject location;
    view.GetLocation(location);
    std::wstring path = location.subName;
    // A subName "Node.Sub" and an attribute "Size" give "Node.Sub.Size"; an empty subName gives
    // "Size" without a leading dot.
    if (!path.empty()) path += L'.';
    path += attribute.GetName();
    const std::wstring topView = location.constructName;
    usages.AddUsage(CLocationObject{ItemClassViewAttribute, topView, path, column}, attribute.GetName(),
                    vx::Format(text, topView, path));
}

// The predicate decides per attribute, so one walk serves both the enumeration and the quantity
// type query; text must take two strings.
template <class Matches>
void FindClassViewUsages(const CVXClassStore& store, const wchar_t* text, std::int32_t column, CUsageInfo& usages,
                         Matches matches)
{
    std::vector<CCSClassViewAttribute*> attributes;
    for (const auto& entry : store.Index<CCSClassView>()) {
        entry.item->GetAttributes(attributes);
        for (const CCSClassViewAttribute* attribute : attributes) {
            if (matches(*attribute)) AddClassViewUsage(*entry.item, *attribute, text, column, usages);
        }
    }
}

template <class Matches>
void FindCompositeViewUsages(const CVXClassStore& store, const wchar_t* text, std::int32_t column, bool needsClass,
                             CUsageInfo& usages, Matches matches)
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    for (const auto& entry : store.Index<CCSCompositeView>()) {
        const COMCompositeView* primary = entry.item->GetPrimaryDefinition();
        // The null test must come first, as the class name is read from the primary. With
        // needsClass off, a view without a primary or a known class is still searched.
        if (needsClass && (primary == nullptr || store.FindClass(primary->ClassName.c_str()) == nullptr)) continue;
        // Emptied for each view, so that the previous view's attributes cannot be listed under
        // this one.
        attributes.clear();
        entry.item->GetAttributes(attributes);
        for (const CCSCompositeViewAttribute* attribute : attributes) {
            if (!matches(*attribute)) continue;
            const wchar_t* viewName = entry.item->GetName();
            usages.AddUsage(CLocationObject{ItemCompositeViewAttribute, viewName, attribute->GetName(), column},
                            attribute->GetName(), vx::Format(text, viewName, attribute->GetName()));
        }
    }
}

} // namespace

void CorrectViewEnumerationNames(CVXClassStore& store, const wchar_t* oldName, const wchar_t* newName)
{
    // The true limits the correction to primaries, so a name on an extension's definition is left
    // alone. Class views are corrected and logged before composite views.
    CorrectViews<CCSClassView>(store, &COMClassViewAttribute::EnumName, true, oldName, newName,
                               {kCorrectingClassViewEnumeration, kCannotCorrectClassViewEnumeration});
    CorrectViews<CCSCompositeView>(store, &COMCompositeViewAttribute::EnumName, true, oldName, newName,
                                   {kCorrectingCompositeEnumeration, kCannotCorrectCompositeEnumeration});
}

void CorrectViewQuantityTypeNames(CVXClassStore& store, const wchar_t* oldName, const wchar_t* newName)
{
    const CorrectionTexts texts{kUpdatingQuantityType, kCannotUpdateQuantityType};
    // The false lets extensions follow too; skipping them would leave their effective name at the
    // old quantity type.
    CorrectViews<CCSClassView>(store, &COMClassViewAttribute::QuantityType, false, oldName, newName, texts);
    CorrectViews<CCSCompositeView>(store, &COMCompositeViewAttribute::QuantityType, false, oldName, newName, texts);
}

void FindClassViewEnumerationUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages)
{
    FindClassViewUsages(store, kClassViewEnumerationUsage, kClassViewTypeColumn, usages,
                        [&](const CCSClassViewAttribute& attribute) {
                            // Only the primary is asked, just as CorrectViewEnumerationNames
                            // corrects only primaries.
                            return PrimaryNames(attribute, &COMClassViewAttribute::EnumName, name);
                        });
}

void FindCompositeViewEnumerationUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages)
{
    // The true drops views whose class the store does not hold;
    // FindCompositeViewQuantityTypeUsages passes false and keeps them.
    FindCompositeViewUsages(store, kCompositeEnumerationUsage, kCompositeTypeColumn, true, usages,
                            [&](const CCSCompositeViewAttribute& attribute) {
                                return PrimaryNames(attribute, &COMCompositeViewAttribute::EnumName, name);
                            });
}

void FindClassViewQuantityTypeUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages)
{
    FindClassViewUsages(store, kClassViewQuantityTypeUsage, kClassViewQuantityTypeColumn, usages,
                        [&](const CCSClassViewAttribute& attribute) {
                            // The search stops at the first match, so an attribute with several
                            // matching definitions still gives one usage.
                            return AnyDefinitionNames(attribute, &COMClassViewAttribute::QuantityType, name);
                        });
}

void FindCompositeViewQuantityTypeUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages)
{
    FindCompositeViewUsages(store, kCompositeQuantityTypeUsage, kCompositeQuantityTypeColumn, false, usages,
                            [&](const CCSCompositeViewAttribute& attribute) {
                                // A name set only by an extension is found too, which PrimaryNames
                                // would miss.
                                return AnyDefinitionNames(attribute, &COMCompositeViewAttribute::QuantityType, name);
                            });
}
