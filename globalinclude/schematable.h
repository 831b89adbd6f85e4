#pragma once

#include "globalinclude/schemaentry.h"
#include "globalinclude/schemavalue.h"
#include "globalinclude/vxcomexception.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

// Look-ups in a schema table. Names are compared whole, with regard to case
// unless ignoreCase is set (then A-Z only are folded). A row of a kind the table
// format does not have, met on the way, raises E_FAIL through the record.

// The first element row (complex or simple) with the name, scanning from the
// row after Root to the End row; null when there is none.
const SchemaEntry* FindSchemaElement(VXComException& record, const SchemaEntry* schema, std::wstring_view name,
                                     bool ignoreCase);

// FindSchemaElement's answers for one table in one mode, found by hashing
// instead of a scan over the table: readers look up every element they meet.
// The index refers to the table's names, so the table must outlive it.
class SchemaElementIndex {
public:
    SchemaElementIndex(const SchemaEntry* schema, bool ignoreCase);

    bool IgnoreCase() const { return ignoreCase_; }
    // The same row, or the same error, as FindSchemaElement.
    const SchemaEntry* Find(VXComException& record, std::wstring_view name) const;

private:
    struct NameHash {
        bool ignoreCase;
        std::size_t operator()(std::wstring_view name) const;
    };
    struct NameEqual {
        bool ignoreCase;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };

    bool ignoreCase_;
    // The first element row of each name.
    std::unordered_map<std::wstring_view, const SchemaEntry*, NameHash, NameEqual> rows_;
    const SchemaEntry* firstUnknown_ = nullptr;
};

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
