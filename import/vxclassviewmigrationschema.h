#pragma once

#include "globalinclude/saxschemaparser.h"
#include "globalinclude/schemaentry.h"

#include <cstdint>

// The elements of a datasheet migration file (.vxmf) and the ids the handlers
// receive for them and for their attributes.
namespace VxmfId {
inline constexpr std::int32_t kMigrationFile = 0;
inline constexpr std::int32_t kAttribute = 1;
inline constexpr std::int32_t kClassView = 2;
inline constexpr std::int32_t kNode = 3;
inline constexpr std::int32_t kOriginalRoute = 4;
inline constexpr std::int32_t kCompositeRoute = 5;
inline constexpr std::int32_t kEnumeration = 6;
inline constexpr std::int32_t kEnumerationOption = 7;

// Attributes of VxMigrationFile.
inline constexpr std::int32_t kFileClassName = 8;
inline constexpr std::int32_t kFileViewName = 9;
// Attributes of Attribute.
inline constexpr std::int32_t kAttributeName = 9;
inline constexpr std::int32_t kAttributeType = 10;
inline constexpr std::int32_t kAttributeUnits = 11;
// Attributes of ClassView.
inline constexpr std::int32_t kClassViewNodeName = 9;
inline constexpr std::int32_t kClassViewViewName = 8;
// Attribute of Node.
inline constexpr std::int32_t kNodeName = 9;
} // namespace VxmfId

// The schema of the migration files. Names are compared with regard to case and
// the reading is tolerant: a known element is taken under any parent (a Node
// directly under the root is read that way), anything unknown is skipped.
class VXClassViewMigrationSchema : public SAXSchemaParser {
public:
    VXClassViewMigrationSchema();

    const SchemaEntry* GetSchema() override;
};
