#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/ownedstring.h"

class COMUnitSet;
class COMVXClassLibrary;

namespace VXUOMSchemaReaderImpl {

// Reads one "QTInSet" element of a "UOMSet": at its end the quantity type it
// names (when the library has one) learns which UOM the unit set uses for it.
class QTInSetReader final : public DefaultSAXSchemaElementHandler {
public:
    explicit QTInSetReader(COMVXClassLibrary& library) : library_(library) {}

    // The unit set being built, not owned; set before each "QTInSet" starts.
    void SetUnitSet(const COMUnitSet* unitSet) { unitSet_ = unitSet; }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMVXClassLibrary& library_;
    const COMUnitSet* unitSet_ = nullptr;
    OwnedString quantityType_;
    OwnedString displayUOM_;
};

} // namespace VXUOMSchemaReaderImpl
