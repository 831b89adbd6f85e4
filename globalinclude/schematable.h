#pragma once

#include "globalinclude/schemaentry.h"
#include "globalinclude/schemavalue.h"
#include "globalinclude/vxcomexception.h"

#include <string_view>

// Look-ups in a schema table. Names are compared whole, with regard to case
// unless ignoreCase is set (then A-Z only are folded). A row of a kind the table
// format does not have, met on the way, raises E_FAIL through the record.

// The first element row (complex or simple) with the name, scanning from the
// row after Root to the End row; null when there is none.
const SchemaEntry* FindSchemaElement(VXComException& record, const SchemaEntry* schema, std::wstring_view name,
                                     bool ignoreCase);

// The attribute row with the name in the element's own list (up to its
// EndOfList row); null when there is none. A simple element has no list.
const SchemaEntry* FindSchemaAttribute(VXComException& record, const SchemaEntry* element, std::wstring_view name,
                                       bool ignoreCase);

// Whether the element may appear inside parent: any element under Root, under
// a complex element only those its list names with an AllowedChild row.
bool IsAllowedChild(const SchemaEntry* parent, const SchemaEntry& element);

// The value type of a simple element or attribute row.
SchemaValueType ElementValueType(SchemaEntryKind kind);
SchemaValueType AttributeValueType(SchemaEntryKind kind);
