/*
 * Describes how class views and their attributes are compared: one table of rows for the views,
 * one for their attributes, and a separate function for what a row cannot express. A row yields
 * one text per item, but an attribute can map to a different target in each composite view its
 * class view is bound to. MappingDifferences therefore pairs the bindings of both libraries by
 * composite view name and produces one finding for each pair or lone binding whose mapping
 * differs. ClassViewComparison hands out all of this as one shared description.
 */
#include "search/compare/classviewrows.h"

#include "classstore/csitemtype.h"
#include "objectmodel/omclassview.h"
#include "objectmodel/omclassviewbinding.h"
#include "platform/nocase.h"
#include "search/compare/commonrows.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <array>

using Section = CompareSection;

namespace classviewtables {

// A hidden view of a node attribute shows as its top view and that attribute.
std::wstring ClassViewLabel(const CCSClassView& view)
{
    // A view without a parent view is shown under its own name; the rest of the function deals
    // with views that have one.
    if (!view.HasParentView()) return compare::Text(view.GetName());
    const CCSClassView* top = view.GetTopParentView();
    const CCSClassViewAttribute* node = view.GetParentAttribute();
    // A top view Pump and a parent attribute Casing give "Pump...Casing". If either pointer is
    // null its side stays empty but the dots remain, so the label still shows that the view is
    // nested.
    return (top != nullptr ? compare::Text(top->GetName()) : std::wstring()) + L"..." +
           (node != nullptr ? compare::Text(node->GetName()) : std::wstring());
}

// The application classes are read from the primary definition; without one the list stays empty
// and so does the text. The row that uses this has no test of its own, so this joined text is all
// it supplies for the comparison.
std::wstring JoinApplicationClasses(const CCSClassView& view)
{
    const COMClassView* primary = view.GetPrimaryDefinition();
    std::vector<std::wstring> names;
    if (primary != nullptr) {
        for (std::size_t i = 0; i < primary->ApplicationClasses.size(); ++i) {
            names.push_back(compare::Text(primary->ApplicationClasses[i].c_str()));
        }
    }
    return compare::Join(names, L", ");
}

using ItemRow = PropertyRow<CCSClassView>;

// The application rows read fields of the primary definition by member pointer. A view without a
// primary definition gives empty text there, the same as a view whose field is empty. Only the
// GUID row is a warning.
constexpr std::array kClassViewRows = {
    ItemRow{Section::Information,
            L"ClassView %s has a different category name in the working library",
            compare::CategoryName<CCSClassView>},
    ItemRow{Section::Warning,
            L"ClassView %s has a different GUID in the working library",
            compare::ItemGuid<CCSClassView>,
            compare::GuidsDiffer<CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has a different display name in the working library",
            compare::DisplayName<CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has a different description in the working library",
            compare::Description<CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has different custom properties in the working library",
            compare::CustomPropertiesOf<CCSClassView>,
            compare::ItemCustomPropertiesDiffer<CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has different application name in the working library",
            compare::PrimaryText<&COMClassView::Application, CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has different application activity in the working library",
            compare::PrimaryText<&COMClassView::Activity, CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has different application class in the working library",
            JoinApplicationClasses},
    ItemRow{Section::Information,
            L"ClassView %s has different application owner in the working library",
            compare::PrimaryText<&COMClassView::ApplicationOwner, CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has different application usage in the working library",
            compare::PrimaryText<&COMClassView::Usage, CCSClassView>},
    ItemRow{Section::Information,
            L"ClassView %s has different application version in the working library",
            compare::PrimaryText<&COMClassView::ApplicationVersion, CCSClassView>},
};

using AttributeRow = PropertyRow<CCSClassViewAttribute>;

// Holds the properties that can be read from one attribute alone. GUID, data type, multiplicity
// and quantity type are warnings. The enumeration row compares names only when both sides are
// enumerations. Mappings to composite views are left to MappingDifferences.
constexpr std::array kClassViewAttributeRows = {
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has a different category name in the working library",
                 compare::CategoryName<CCSClassViewAttribute>},
    AttributeRow{Section::Warning,
                 L"ClassView attribute %s has a different GUID in the working library",
                 compare::ItemGuid<CCSClassViewAttribute>,
                 compare::GuidsDiffer<CCSClassViewAttribute>},
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has a different display name in the working library",
                 compare::DisplayName<CCSClassViewAttribute>},
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has a different description in the working library",
                 compare::Description<CCSClassViewAttribute>},
    AttributeRow{Section::Warning,
                 L"ClassView attribute %s has a different data type in the working library",
                 [](const CCSClassViewAttribute& a) { return compare::DataTypeWord(a.GetDataType()); }},
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has a different enumeration name in the working library",
                 [](const CCSClassViewAttribute& a) { return compare::Text(a.GetEnumName()); },
                 compare::EnumerationNamesDiffer<CCSClassViewAttribute>},
    AttributeRow{Section::Warning,
                 L"ClassView attribute %s has a different multiplicity in the working library",
                 [](const CCSClassViewAttribute& a) { return compare::Text(a.GetMultiplicity()); }},
    AttributeRow{Section::Warning,
                 L"ClassView attribute %s has a different quantity type in the working library",
                 [](const CCSClassViewAttribute& a) { return compare::Text(a.GetQuantityType()); }},
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has different custom properties in the working library",
                 compare::CustomPropertiesOf<CCSClassViewAttribute>,
                 compare::ItemCustomPropertiesDiffer<CCSClassViewAttribute>},
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has different units in the working library",
                 [](const CCSClassViewAttribute& a) { return compare::Text(a.GetUnits()); }},
    AttributeRow{Section::Information,
                 L"ClassView attribute %s has different help text in the working library",
                 [](const CCSClassViewAttribute& a) { return compare::Text(a.GetHelpText()); }},
};

// The first placeholder takes the attribute name and the second the composite view name. Both
// calls to vx::Format below pass them in this order, so a change here must be matched there.
const wchar_t kMappingMessage[] =
    L"ClassView attribute %s has different mapping in the working library for CompositeView %ls";

// Bindings belong to the class view, not to the attribute, so all attributes of one view get the
// same list. An attribute without a class view gives an empty list. The vector is the caller's
// own, so entries can be removed from it without touching the view.
std::vector<CCSClassViewBinding*> Bindings(const CCSClassViewAttribute& attribute)
{
    std::vector<CCSClassViewBinding*> bindings;
    if (attribute.GetClassView() != nullptr) attribute.GetClassView()->GetBindings(bindings);
    return bindings;
}

// The name comes from the binding's primary definition and is empty without one. Bindings without
// a name therefore match each other in TakeBindingFor.
std::wstring CompositeName(const CCSClassViewBinding& binding)
{
    return compare::PrimaryText<&COMClassViewBinding::CompositeName>(binding);
}

// Takes the first binding for the composite view of the name out of the list.
const CCSClassViewBinding* TakeBindingFor(std::vector<CCSClassViewBinding*>& bindings, const std::wstring& composite)
{
    for (auto at = bindings.begin(); at != bindings.end(); ++at) {
        if (!vx::EqualNoCase(CompositeName(**at), composite)) continue;
        // The pointer is saved before the erase, which makes the iterator invalid. Returning at
        // once also keeps the loop from using that iterator again.
        const CCSClassViewBinding* taken = *at;
        // Removing the entry means that a binding is paired at most once. If two bindings name the
        // same composite view, the second working one gets the second comparison one.
        bindings.erase(at);
        return taken;
    }
    return nullptr;
}

// Null means that the attribute has no mapping, and that is kept apart from an empty target: null
// against null is equal, null against "" differs. TextsDiffer alone could not tell these apart,
// since Text turns null into an empty string.
bool MappingsDiffer(const wchar_t* working, const wchar_t* comparison)
{
    if (working == nullptr || comparison == nullptr) return (working == nullptr) != (comparison == nullptr);
    return compare::TextsDiffer(working, comparison);
}

// Works in two passes. Say the working view is bound to composite views A and B, and the
// comparison view to B and C. The first pass finds no partner for A and compares its mapping with
// null, then compares the two mappings for B. The second pass reports C, which is still in the
// list, with an empty working value.
std::vector<FoundDifference> MappingDifferences(const CCSClassViewAttribute& working,
                                                const CCSClassViewAttribute& comparison)
{
    std::vector<FoundDifference> found;
    const std::wstring name = compare::Text(comparison.GetName());
    // Starts with all bindings of the comparison side; the first loop takes out those it pairs.
    std::vector<CCSClassViewBinding*> left = Bindings(comparison);
    for (const CCSClassViewBinding* binding : Bindings(working)) {
        const std::wstring composite = CompositeName(*binding);
        const CCSClassViewBinding* counterpart = TakeBindingFor(left, composite);
        // Each side is looked up under its own attribute's name, since the two names come from
        // different libraries and may differ, for example in case.
        const wchar_t* workingTarget = binding->GetMappedCompositeAttribute(working.GetName());
        const wchar_t* comparisonTarget =
            counterpart != nullptr ? counterpart->GetMappedCompositeAttribute(comparison.GetName()) : nullptr;
        // Also skips a composite view to which neither attribute is mapped, as both targets are
        // then null.
        if (!MappingsDiffer(workingTarget, comparisonTarget)) continue;
        found.push_back({Section::Warning, vx::Format(kMappingMessage, name, composite), compare::Text(workingTarget),
                         compare::Text(comparisonTarget)});
    }
    // What is left has no counterpart in the working library. This loop must come after the first,
    // which would otherwise not yet have removed the paired bindings.
    for (const CCSClassViewBinding* binding : left) {
        const std::wstring target = compare::Text(binding->GetMappedCompositeAttribute(comparison.GetName()));
        // A binding that does not map this attribute is no difference. Text has already turned
        // null into empty text, so an empty target is skipped as well.
        if (target.empty()) continue;
        found.push_back({Section::Warning, vx::Format(kMappingMessage, name, CompositeName(*binding)), L"", target});
    }
    return found;
}

} // namespace classviewtables

const KindComparison<CCSClassView, CCSClassViewAttribute>& ClassViewComparison()
{
    // Differs from the description of classes in two ways: the label function copes with views
    // nested under an attribute, and the extra function adds the mapping findings to those of the
    // attribute rows. The object is built on the first call and lives until the program ends.
    static const KindComparison<CCSClassView, CCSClassViewAttribute> kind = {
        .folder = L"ClassViews",
        .folderImage = ItemClassViewFolder,
        .kind = ItemClassView,
        .missingInWorking = L"ClassView %s not found in the working library",
        .rows = classviewtables::kClassViewRows,
        .label = classviewtables::ClassViewLabel,
        .attributes = compare::ViewAttributes<CCSClassView, CCSClassViewAttribute>,
        .attributeKind = ItemClassViewAttribute,
        .attributeMethod = L"CVXBXRDifferenceTree::CompareClassViewAttributes",
        .attributeMissingInComparison = L"%s classview attribute %s not found in the comparison library",
        .attributeMissingInWorking = L"ClassView attribute %s not found in the working library",
        .attributeRows = classviewtables::kClassViewAttributeRows,
        .moreAttributeDifferences = classviewtables::MappingDifferences,
    };
    return kind;
}
