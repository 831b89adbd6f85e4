#pragma once

#include <cstdint>

// One row of a schema table: the flat list of the elements a file may hold,
// which children and attributes each may have, and the type of every value.
//
// A table starts with a Root row and ends with an End row. A simple element is
// one row; a complex element is its row followed by its list (attribute rows and
// AllowedChild rows in any order) and an EndOfList row. Ids are the handlers' own
// numbering; an attribute id means something only with the element it follows.
enum class SchemaEntryKind : std::int32_t {
    Root = 0,
    End = 1,
    Complex = 2,
    EndOfList = 3,
    StringElement = 4,
    DoubleElement = 5,
    LongElement = 6,
    BoolElement = 7,
    StringAttribute = 8,
    DoubleAttribute = 9,
    LongAttribute = 10,
    BoolAttribute = 11,
    AllowedChild = 12,
};

struct SchemaEntry {
    SchemaEntryKind kind;
    // Null for Root, End, EndOfList and AllowedChild rows.
    const wchar_t* name;
    // For an AllowedChild row, the id of the element allowed.
    std::int32_t id;
};

constexpr bool IsSimpleElementKind(SchemaEntryKind kind)
{
    return kind >= SchemaEntryKind::StringElement && kind <= SchemaEntryKind::BoolElement;
}

constexpr bool IsElementKind(SchemaEntryKind kind) { return kind == SchemaEntryKind::Complex || IsSimpleElementKind(kind); }

constexpr bool IsAttributeKind(SchemaEntryKind kind)
{
    return kind >= SchemaEntryKind::StringAttribute && kind <= SchemaEntryKind::BoolAttribute;
}

// A kind outside the table above marks a broken table.
constexpr bool IsKnownKind(SchemaEntryKind kind)
{
    return kind >= SchemaEntryKind::Root && kind <= SchemaEntryKind::AllowedChild;
}
