/*
 * Gives the parser the grammar of the migration file as one flat, constant table, together with
 * the two settings that say how strictly it is applied.
 */
#include "import/vxclassviewmigrationschema.h"

namespace {

using Kind = SchemaEntryKind;

// A Complex row opens an element, the rows after it list its attributes and children, and
// EndOfList closes it; a StringElement row stands alone. Attribute ids have a meaning only within
// their element: 9 is ViewName on VxMigrationFile but Name on Attribute and NodeName on ClassView,
// so a handler must know which element it serves.
constexpr SchemaEntry kMigrationSchema[] = {
    {Kind::Root, nullptr, 0},
    {Kind::Complex, L"VxMigrationFile", VxmfId::kMigrationFile},
    {Kind::StringAttribute, L"ViewName", VxmfId::kFileViewName},
    {Kind::StringAttribute, L"ClassName", VxmfId::kFileClassName},
    {Kind::AllowedChild, nullptr, VxmfId::kAttribute},
    {Kind::AllowedChild, nullptr, VxmfId::kClassView},
    {Kind::EndOfList, nullptr, 0},
    {Kind::Complex, L"Attribute", VxmfId::kAttribute},
    {Kind::StringAttribute, L"Name", VxmfId::kAttributeName},
    {Kind::StringAttribute, L"Type", VxmfId::kAttributeType},
    {Kind::StringAttribute, L"Units", VxmfId::kAttributeUnits},
    {Kind::AllowedChild, nullptr, VxmfId::kOriginalRoute},
    {Kind::AllowedChild, nullptr, VxmfId::kCompositeRoute},
    {Kind::AllowedChild, nullptr, VxmfId::kEnumeration},
    {Kind::EndOfList, nullptr, 0},
    {Kind::Complex, L"ClassView", VxmfId::kClassView},
    {Kind::StringAttribute, L"NodeName", VxmfId::kClassViewNodeName},
    {Kind::StringAttribute, L"ViewName", VxmfId::kClassViewViewName},
    {Kind::EndOfList, nullptr, 0},
    {Kind::Complex, L"Node", VxmfId::kNode},
    {Kind::StringAttribute, L"Name", VxmfId::kNodeName},
    {Kind::AllowedChild, nullptr, VxmfId::kAttribute},
    {Kind::AllowedChild, nullptr, VxmfId::kClassView},
    {Kind::EndOfList, nullptr, 0},
    {Kind::StringElement, L"OriginalRoute", VxmfId::kOriginalRoute},
    {Kind::StringElement, L"CompositeRoute", VxmfId::kCompositeRoute},
    {Kind::Complex, L"Enumeration", VxmfId::kEnumeration},
    {Kind::AllowedChild, nullptr, VxmfId::kEnumerationOption},
    {Kind::EndOfList, nullptr, 0},
    {Kind::StringElement, L"EnumerationOption", VxmfId::kEnumerationOption},
    {Kind::End, nullptr, 0},
};

} // namespace

VXClassViewMigrationSchema::VXClassViewMigrationSchema()
{
    ignoreCase = false;
    // No row lists Node as an allowed child, so Node elements are read only because of this
    // setting.
    tolerant = true;
}

const SchemaEntry* VXClassViewMigrationSchema::GetSchema() { return kMigrationSchema; }
