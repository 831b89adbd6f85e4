#pragma once

#include "globalinclude/schemaentry.h"

#include <cstdint>

// Short builders for the rows of the model's schema tables, so that a table
// reads as its elements, attributes and children rather than as row kinds.
namespace SchemaRows {

constexpr SchemaEntry Root() { return {SchemaEntryKind::Root, nullptr, 0}; }
constexpr SchemaEntry End() { return {SchemaEntryKind::End, nullptr, 0}; }
constexpr SchemaEntry Text(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::StringElement, name, id}; }
constexpr SchemaEntry Number(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::DoubleElement, name, id}; }
constexpr SchemaEntry Complex(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::Complex, name, id}; }
constexpr SchemaEntry String(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::StringAttribute, name, id}; }
constexpr SchemaEntry Long(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::LongAttribute, name, id}; }
constexpr SchemaEntry Double(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::DoubleAttribute, name, id}; }
constexpr SchemaEntry Bool(const wchar_t* name, std::int32_t id) { return {SchemaEntryKind::BoolAttribute, name, id}; }
constexpr SchemaEntry Child(std::int32_t id) { return {SchemaEntryKind::AllowedChild, nullptr, id}; }
constexpr SchemaEntry EndOfList() { return {SchemaEntryKind::EndOfList, nullptr, 0}; }

} // namespace SchemaRows
