/*
 * Looks up element and attribute names in a schema table and answers which children a parent may
 * hold. An element can be found by a linear scan or through a hash index built once for a table
 * and mode; both give the same row or the same error. Attribute and child look-ups start from an
 * element's row, such as an element look-up returns, and walk the list that follows it.
 */
#include "globalinclude/schematable.h"

#include "platform/hashnocase.h"
#include "platform/nocase.h"

#include <functional>

namespace {

constexpr const wchar_t* kUnknownElementKind = L"Bad XML schema definition (unknown element type specified)";

// Walks the row's name up to its terminator alongside the name, so that no
// row name is measured first: most rows differ in their first character.
bool NameEquals(const SchemaEntry& row, std::wstring_view name, bool ignoreCase)
{
    if (row.name == nullptr) return false;
    const wchar_t* rowChar = row.name;
    for (const wchar_t c : name) {
        if (*rowChar == L'\0') return false;
        const bool same = ignoreCase ? vx::FoldAscii(*rowChar) == vx::FoldAscii(c) : *rowChar == c;
        if (!same) return false;
        ++rowChar;
    }
    // A row name longer than the name is refused here: "item" against a row "items" leaves the 's'
    // unread.
    return *rowChar == L'\0';
}

bool EndsList(SchemaEntryKind kind) { return kind == SchemaEntryKind::EndOfList || kind == SchemaEntryKind::End; }

} // namespace

const SchemaEntry* FindSchemaElement(VXComException& record, const SchemaEntry* schema, std::wstring_view name,
                                     bool ignoreCase)
{
    for (const SchemaEntry* row = schema + 1; row->kind != SchemaEntryKind::End; ++row) {
        if (!IsKnownKind(row->kind)) ThrowVXComException(record, E_FAIL, kUnknownElementKind);
        if (IsElementKind(row->kind) && NameEquals(*row, name, ignoreCase)) return row;
    }
    return nullptr;
}

// Must agree with NameEqual: names that are equal under folding have to hash alike, or the map
// would miss them.
std::size_t SchemaElementIndex::NameHash::operator()(std::wstring_view name) const
{
    return ignoreCase ? static_cast<std::size_t>(vx::HashNoCase(name)) : std::hash<std::wstring_view>{}(name);
}

bool SchemaElementIndex::NameEqual::operator()(std::wstring_view a, std::wstring_view b) const
{
    return ignoreCase ? vx::EqualNoCase(a, b) : a == b;
}

// Rows after the first row of an unknown kind are never reached by the scan,
// which stops there, so they are left out.
SchemaElementIndex::SchemaElementIndex(const SchemaEntry* schema, bool ignoreCase)
    : ignoreCase_(ignoreCase), rows_(0, NameHash{ignoreCase}, NameEqual{ignoreCase})
{
    for (const SchemaEntry* row = schema + 1; row->kind != SchemaEntryKind::End; ++row) {
        if (!IsKnownKind(row->kind)) {
            firstUnknown_ = row;
            return;
        }
        // emplace leaves an existing key alone, so of two rows with one name the earlier stays,
        // which is the one the scan would return.
        if (IsElementKind(row->kind) && row->name != nullptr) rows_.emplace(row->name, row);
    }
}

const SchemaEntry* SchemaElementIndex::Find(VXComException& record, std::wstring_view name) const
{
    const auto found = rows_.find(name);
    if (found != rows_.end()) return found->second;
    // A name listed before the unknown row is still answered; only a miss raises, since the scan
    // would have run into that row.
    if (firstUnknown_ != nullptr) ThrowVXComException(record, E_FAIL, kUnknownElementKind);
    return nullptr;
}

const SchemaEntry* FindSchemaAttribute(VXComException& record, const SchemaEntry* element, std::wstring_view name,
                                       bool ignoreCase)
{
    if (element->kind != SchemaEntryKind::Complex) return nullptr;
    // End stops the walk too, so a list without its EndOfList row cannot run past the table.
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

// Relies on both enums listing String, Double, Long and Bool in the same order: LongElement is 6,
// less 4 gives 2, which is Long.
SchemaValueType ElementValueType(SchemaEntryKind kind)
{
    return static_cast<SchemaValueType>(static_cast<std::int32_t>(kind) -
                                        static_cast<std::int32_t>(SchemaEntryKind::StringElement));
}

// Counted from StringAttribute instead: BoolAttribute is 11, less 8 gives 3, which is Bool.
SchemaValueType AttributeValueType(SchemaEntryKind kind)
{
    return static_cast<SchemaValueType>(static_cast<std::int32_t>(kind) -
                                        static_cast<std::int32_t>(SchemaEntryKind::StringAttribute));
}
