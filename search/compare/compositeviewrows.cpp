/*
 * Describes how composite views and their attributes are compared, using one table of rows for
 * each. Most properties are read through the shared templates. The class and enumeration names of
 * an attribute are instead taken from its primary definition, by way of the constants defined
 * before the tables. CompositeViewComparison joins the tables with the folder, labels and messages
 * in one description that is built once.
 */
#include "search/compare/compositeviewrows.h"

#include "classstore/csitemtype.h"
#include "objectmodel/omcompositeview.h"
#include "search/compare/commonrows.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <array>

using Section = CompareSection;

namespace compositeviewtables {

// The class and enumeration names as the primary definition holds them.
constexpr auto CompositePrimaryClassName = compare::PrimaryText<&COMCompositeViewAttribute::ClassName,
                                                                CCSCompositeViewAttribute>;
// Names one instance of the PrimaryText template. It serves both as the reader in the enumeration
// row and as the template argument of the test below, so what is shown and what is compared come
// from the same field.
constexpr auto CompositePrimaryEnumName = compare::PrimaryText<&COMCompositeViewAttribute::EnumName,
                                                               CCSCompositeViewAttribute>;
// Replaces the default reader of EnumerationNamesDiffer, which would call GetEnumName on the
// attribute. With the default, the row could show the names of the primary definitions but decide
// by other ones. The rule that both sides must be enumerations still holds.
constexpr auto CompositeEnumerationNamesDiffer =
    compare::EnumerationNamesDiffer<CCSCompositeViewAttribute, CompositePrimaryEnumName>;

using ItemRow = PropertyRow<CCSCompositeView>;

// Only a different GUID is a warning. The GUID and custom property rows compare the values
// themselves; the other rows supply just a text reader, in which a missing value and an empty one
// look the same.
constexpr std::array kCompositeViewRows = {
    ItemRow{Section::Information,
            L"CompositeView %s has a different category name in the working library",
            compare::CategoryName<CCSCompositeView>},
    ItemRow{Section::Warning,
            L"CompositeView %s has a different GUID in the working library",
            compare::ItemGuid<CCSCompositeView>,
            compare::GuidsDiffer<CCSCompositeView>},
    ItemRow{Section::Information,
            L"CompositeView %s has a different display name in the working library",
            compare::DisplayName<CCSCompositeView>},
    ItemRow{Section::Information,
            L"CompositeView %s has a different description in the working library",
            compare::Description<CCSCompositeView>},
    ItemRow{Section::Information,
            L"CompositeView %s has different custom properties in the working library",
            compare::CustomPropertiesOf<CCSCompositeView>,
            compare::ItemCustomPropertiesDiffer<CCSCompositeView>},
};

using AttributeRow = PropertyRow<CCSCompositeViewAttribute>;

// GUID, data type, multiplicity and quantity type are warnings; the rest, among them the class
// name and the route, are information. The enumeration row needs its reader and its test to stay a
// pair: replacing one alone would make the reported texts disagree with the decision. An attribute
// without a primary definition has an empty class name and enumeration name here, so it differs
// from one whose definition fills them in. For the enumeration name that holds only while both
// attributes are enumerations.
constexpr std::array kCompositeViewAttributeRows = {
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has a different category name in the working library",
                 compare::CategoryName<CCSCompositeViewAttribute>},
    AttributeRow{Section::Warning,
                 L"CompositeView attribute %s has a different GUID in the working library",
                 compare::ItemGuid<CCSCompositeViewAttribute>,
                 compare::GuidsDiffer<CCSCompositeViewAttribute>},
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has a different display name in the working library",
                 compare::DisplayName<CCSCompositeViewAttribute>},
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has a different description in the working library",
                 compare::Description<CCSCompositeViewAttribute>},
    AttributeRow{Section::Warning,
                 L"CompositeView attribute %s has a different data type in the working library",
                 [](const CCSCompositeViewAttribute& a) { return compare::DataTypeWord(a.GetDataType()); }},
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has a different enumeration name in the working library",
                 CompositePrimaryEnumName,
                 CompositeEnumerationNamesDiffer},
    AttributeRow{Section::Warning,
                 L"CompositeView attribute %s has a different multiplicity in the working library",
                 [](const CCSCompositeViewAttribute& a) { return compare::Text(a.GetMultiplicity()); }},
    AttributeRow{Section::Warning,
                 L"CompositeView attribute %s has a different quantity type in the working library",
                 [](const CCSCompositeViewAttribute& a) { return compare::Text(a.GetQuantityType()); }},
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has different custom properties in the working library",
                 compare::CustomPropertiesOf<CCSCompositeViewAttribute>,
                 compare::ItemCustomPropertiesDiffer<CCSCompositeViewAttribute>},
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has a different class name in the working library",
                 CompositePrimaryClassName},
    AttributeRow{Section::Information,
                 L"CompositeView attribute %s has a different route in the working library",
                 [](const CCSCompositeViewAttribute& a) { return compare::Text(a.GetRoute()); }},
};

} // namespace compositeviewtables

// Callers get a reference to the one shared description, never a copy, and cannot change it. It
// has no function for further attribute differences, so what is compared for an attribute is what
// its table lists.
const KindComparison<CCSCompositeView, CCSCompositeViewAttribute>& CompositeViewComparison()
{
    // Initialised on the first call, which C++ guarantees happens once even if several threads
    // arrive together. ViewAttributes is given both types because the attribute type cannot be
    // worked out from the view. The two messages about a missing attribute differ in their
    // placeholders: the one for the comparison library has two, the one for the working library
    // has one.
    static const KindComparison<CCSCompositeView, CCSCompositeViewAttribute> kind = {
        .folder = L"CompositeViews",
        .folderImage = ItemCompositeViewFolder,
        .kind = ItemCompositeView,
        .missingInWorking = L"CompositeView %s not found in the working library",
        .rows = compositeviewtables::kCompositeViewRows,
        .label = compare::Name<CCSCompositeView>,
        .attributes = compare::ViewAttributes<CCSCompositeView, CCSCompositeViewAttribute>,
        .attributeKind = ItemCompositeViewAttribute,
        .attributeMethod = L"CVXBXRDifferenceTree::CompareCompositeViewAttributes",
        .attributeMissingInComparison = L"%s compositeview attribute %s not found in the comparison library",
        .attributeMissingInWorking = L"CompositeView attribute %s not found in the working library",
        .attributeRows = compositeviewtables::kCompositeViewAttributeRows,
    };
    return kind;
}
