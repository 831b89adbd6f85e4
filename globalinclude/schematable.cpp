#include "globalinclude/schematable.h"

#include "platform/nocase.h"

namespace {

bool NameEquals(const SchemaEntry& row, std::wstring_view name, bool ignoreCase)
{
    if (row.name == nullptr) return false;
    return ignoreCase ? vx::EqualNoCase(row.name, name) : std::wstring_view(row.name) == name;
}

bool EndsList(SchemaEntryKind kind) { return kind == SchemaEntryKind::EndOfList || kind == SchemaEntryKind::End; }

} // namespace

const SchemaEntry* FindSchemaElement(VXComException& record, const SchemaEntry* schema, std::wstring_view name,
                                     bool ignoreCase)
{
    for (const SchemaEntry* row = schema + 1; row->kind != SchemaEntryKind::End; ++row) {
        if (!IsKnownKind(row->kind))
            ThrowVXComException(record, E_FAIL, L"Bad XML schema definition (unknown element type specified)");
        if (IsElementKind(row->kind) && NameEquals(*row, name, ignoreCase)) return row;
    }
    return nullptr;
}

const SchemaEntry* FindSchemaAttribute(VXComException& record, const SchemaEntry* element, std::wstring_view name,
                                       bool ignoreCase)
{
    if (element->kind != SchemaEntryKind::Complex) return nullptr;
    for (const SchemaEntry* row = element + 1; !EndsList(row->kind); ++row) {
        if (!IsKnownKind(row->kind))
            ThrowVXComException(record, E_FAIL, L"Error in schema definition unknown type for attribute %ls", name);
        if (IsAttributeKind(row->kind) && NameEquals(*row, name, ignoreCase)) return row;
    }
    return nullptr;
}

bool IsAllowedChild(const SchemaEntry* parent, const SchemaEntry& element)
{
    if (parent == nullptr) return false;
    if (parent->kind == SchemaEntryKind::Root) return true;
    if (parent->kind != SchemaEntryKind::Complex) return false;
    for (const SchemaEntry* row = parent + 1; !EndsList(row->kind); ++row)
        if (row->kind == SchemaEntryKind::AllowedChild && row->id == element.id) return true;
    return false;
}

SchemaValueType ElementValueType(SchemaEntryKind kind)
{
    return static_cast<SchemaValueType>(static_cast<std::int32_t>(kind) -
                                        static_cast<std::int32_t>(SchemaEntryKind::StringElement));
}

SchemaValueType AttributeValueType(SchemaEntryKind kind)
{
    return static_cast<SchemaValueType>(static_cast<std::int32_t>(kind) -
                                        static_cast<std::int32_t>(SchemaEntryKind::StringAttribute));
}
