/*
 * Defines how two libraries' classes and class attributes are compared, as tables of rows rather
 * than as code for each property. A row holds a section, a message and a reader that turns one
 * property into text; where comparing those texts would not give the right answer, it also holds a
 * test of its own that takes the working item first and the comparison item second. The helpers
 * above the tables supply the readers and tests that need more than one getter, above all for role
 * attributes, whose category and custom properties come from the association and its role.
 * ClassComparison ties the tables, labels and messages into one description.
 */
#include "search/compare/classrows.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/csitemtype.h"

#include "search/compare/commonrows.h"

#include <array>

using Section = CompareSection;

namespace classtables {

// Keeps the order in which GetInheritanceList fills the list. PrecedenceText shows that order,
// while PrecedenceDiffers ignores it.
std::vector<std::wstring> PrecedenceNames(const CCSClass& item)
{
    std::vector<CCSClass*> classes;
    item.GetInheritanceList(classes);
    std::vector<std::wstring> names;
    for (const CCSClass* listed : classes) names.push_back(compare::Text(listed->GetName()));
    return names;
}

// Each name is followed by the separator, the last one too: the names A and B give "A, B, ". The
// text is for display; whether two lists differ is decided by PrecedenceDiffers.
std::wstring PrecedenceText(const CCSClass& item)
{
    std::wstring text;
    for (const std::wstring& name : PrecedenceNames(item)) text += name + L", ";
    return text;
}

// Compares the names as sets without regard to case, so the lists A, B and B, A count as equal
// although PrecedenceText shows them differently. This is why the row needs its own test beside
// the text reader.
bool PrecedenceDiffers(const CCSClass& working, const CCSClass& comparison)
{
    return compare::NameSetsDiffer(PrecedenceNames(working), PrecedenceNames(comparison));
}

// Null for an attribute that is not a role attribute. For a role attribute the association itself
// must exist, as it is dereferenced without a check; its primary definition may be null, and
// AttributeCategory handles that.
const COMAssociation* RoleAssociation(const CCSClassAttribute& attribute)
{
    return attribute.IsRoleAttribute() ? attribute.GetAssociation()->GetPrimaryDefinition() : nullptr;
}

// Picks the role at the attribute's role index from its association, under the same precondition
// as RoleAssociation. Callers must expect null.
const COMRole* Role(const CCSClassAttribute& attribute)
{
    return attribute.IsRoleAttribute() ? attribute.GetAssociation()->GetRole(attribute.GetRoleIndex()) : nullptr;
}

// An ordinary attribute gives its own category name. A role attribute gives the one stored in the
// association's primary definition, or empty text if there is no such definition.
std::wstring AttributeCategory(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return compare::Text(attribute.GetCategoryName());
    const COMAssociation* association = RoleAssociation(attribute);
    return association != nullptr ? compare::Text(association->CategoryName.c_str()) : std::wstring();
}

// Returns the map by value, so that a role attribute without a role can yield an empty map, which
// then compares and prints like an attribute with no properties.
StringPairMap AttributeCustomProperties(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return ItemCustomProperties(attribute);
    const COMRole* role = Role(attribute);
    return role != nullptr ? role->CustomProperties : StringPairMap();
}

// Copies the names into plain strings, because the owned array that GetDisciplines fills is gone
// when the function returns.
std::vector<std::wstring> Disciplines(const CCSClassAttribute& attribute)
{
    OwnedStringArray names;
    attribute.GetDisciplines(names);
    std::vector<std::wstring> texts;
    for (const OwnedString& name : names) texts.push_back(compare::Text(name.c_str()));
    return texts;
}

using ItemRow = PropertyRow<CCSClass>;

// The array takes its size from the rows, so a row can be added without changing a count. The GUID
// and the CPL list are reported as warnings and the other properties as information. The GUID, CPL
// and custom property rows bring their own test; the rest supply just a reader.
constexpr std::array kClassRows = {
    ItemRow{Section::Information,
            L"Class %s has a different category name in the working library",
            compare::CategoryName<CCSClass>},
    ItemRow{Section::Warning,
            L"Class %s has a different GUID in the working library",
            compare::ItemGuid<CCSClass>,
            compare::GuidsDiffer<CCSClass>},
    ItemRow{Section::Information,
            L"Class %s has a different display name in the working library",
            compare::DisplayName<CCSClass>},
    ItemRow{Section::Information,
            L"Class %s has a different known name in the working library",
            [](const CCSClass& c) { return compare::Text(c.GetDisplayNameAttribute()); }},
    ItemRow{Section::Information,
            L"Class %s has a different description in the working library",
            compare::Description<CCSClass>},
    ItemRow{Section::Warning,
            L"Class %s has a different CPL list in the working library",
            PrecedenceText,
            PrecedenceDiffers},
    ItemRow{Section::Information,
            L"Class %s has different custom properties in the working library",
            compare::CustomPropertiesOf<CCSClass>,
            compare::ItemCustomPropertiesDiffer<CCSClass>},
};

using AttributeRow = PropertyRow<CCSClassAttribute>;

// GUID, data type, multiplicity and quantity type are warnings, the rest information. The
// enumeration row reports a change only when both attributes are enumerations: if one side turns
// from a string into an enumeration, the data type row covers it and this row stays quiet.
constexpr std::array kClassAttributeRows = {
    AttributeRow{Section::Information,
                 L"Attribute %s has a different category name in the working library",
                 AttributeCategory},
    AttributeRow{Section::Warning,
                 L"Attribute %s has a different GUID in the working library",
                 compare::ItemGuid<CCSClassAttribute>,
                 compare::GuidsDiffer<CCSClassAttribute>},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different display name in the working library",
                 compare::DisplayName<CCSClassAttribute>},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different case fixed setting in the working library",
                 [](const CCSClassAttribute& a) { return compare::BooleanWord(a.IsCaseFixed()); }},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different clone fixed setting in the working library",
                 [](const CCSClassAttribute& a) { return compare::BooleanWord(a.IsCloneFixed()); }},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different default fixed setting in the working library",
                 [](const CCSClassAttribute& a) { return compare::BooleanWord(a.IsDefaultFixed()); }},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different default value in the working library",
                 [](const CCSClassAttribute& a) { return compare::Text(a.GetDefaultValue()); }},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different description in the working library",
                 compare::Description<CCSClassAttribute>},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different discipline in the working library",
                 [](const CCSClassAttribute& a) { return compare::Join(Disciplines(a), L", "); },
                 [](const CCSClassAttribute& w, const CCSClassAttribute& c) {
                     // Disciplines are compared position by position, so a changed order counts as
                     // a difference here, unlike in the precedence list.
                     return compare::ListsDiffer(Disciplines(w), Disciplines(c));
                 }},
    AttributeRow{Section::Warning,
                 L"Attribute %s has a different data type in the working library",
                 [](const CCSClassAttribute& a) { return compare::DataTypeWord(a.GetDataType()); }},
    AttributeRow{Section::Information,
                 L"Attribute %s has a different enumeration name in the working library",
                 [](const CCSClassAttribute& a) { return compare::Text(a.GetEnumName()); },
                 compare::EnumerationNamesDiffer<CCSClassAttribute>},
    AttributeRow{Section::Warning,
                 L"Attribute %s has a different multiplicity in the working library",
                 [](const CCSClassAttribute& a) { return compare::Text(a.GetMultiplicity()); }},
    AttributeRow{Section::Warning,
                 L"Attribute %s has a different quantity type in the working library",
                 [](const CCSClassAttribute& a) { return compare::Text(a.GetQuantityTypeName()); }},
    AttributeRow{Section::Information,
                 L"Attribute %s has different custom properties in the working library",
                 [](const CCSClassAttribute& a) { return compare::CustomPropertiesText(AttributeCustomProperties(a)); },
                 [](const CCSClassAttribute& w, const CCSClassAttribute& c) {
                     // Both sides go through AttributeCustomProperties, so a role attribute is
                     // judged by its role's properties, the same ones the row shows.
                     return CustomPropertiesDiffer(AttributeCustomProperties(w), AttributeCustomProperties(c));
                 }},
};

// Adapts the getter that fills a list to the form the comparison description expects, a function
// that returns the list. The vector holds plain pointers and does not own the attributes.
std::vector<CCSClassAttribute*> ClassAttributes(const CCSClass& item)
{
    std::vector<CCSClassAttribute*> attributes;
    item.GetLocalAttributes(attributes);
    return attributes;
}

} // namespace classtables

const KindComparison<CCSClass, CCSClassAttribute>& ClassComparison()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference. The designated initializers must stay in the order in which KindComparison
    // declares its members, or the code does not compile.
    static const KindComparison<CCSClass, CCSClassAttribute> kind = {
        .folder = L"Classes",
        .folderImage = ItemClassFolder,
        .kind = ItemClass,
        .missingInWorking = L"Class %s not found in the working library",
        .rows = classtables::kClassRows,
        .label = compare::Name<CCSClass>,
        .attributes = classtables::ClassAttributes,
        .attributeKind = ItemAttribute,
        .attributeMethod = L"CVXBXRDifferenceTree::CompareClassAttributes",
        .attributeMissingInComparison = L"%s class attribute %s not found in the comparison library",
        .attributeMissingInWorking = L"Attribute %s not found in the working library",
        .attributeRows = classtables::kClassAttributeRows,
    };
    return kind;
}
