#pragma once

#include "globalinclude/saxschemaparser.h"
#include "globalinclude/schemaentry.h"

#include <cstdint>

// The elements of a UOM definitions file by their ids in the schema table. The
// file holds text elements only; no element has attributes.
namespace UOMElement {
enum : std::int32_t {
    Name = 0,
    Description = 1,
    QTName = 2,
    BaseUOM = 3,
    DisplayUOM = 4,
    Display = 5,
    Factor = 6,
    Offset = 7,
    ConvType = 8,
    QuantityType = 9,
    UOM = 10,
    QTInSet = 11,
    UOMSet = 12,
    UOMDefinitions = 13,
};
} // namespace UOMElement

// The schema of a UOM definitions file: a root "UOMDefinitions" holding any
// number of "QuantityType", "UOM" and "UOMSet" elements in any order.
class VXUOMSchema : public SAXSchemaParser {
public:
    const SchemaEntry* GetSchema() override;
};
