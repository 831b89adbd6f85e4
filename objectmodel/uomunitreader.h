#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/ownedstring.h"
#include "objectmodel/omtypes.h"

class COMQuantityType;
class COMUOM;
class COMVXClassLibrary;

namespace VXUOMSchemaReaderImpl {

// Reads one "UOM" element of a UOM definitions file. The values are kept until
// the element ends; then the UOM goes to the base quantity type of the type it
// names, changing a UOM of the same name there or adding a new one. A UOM whose
// type, or a base type on the way, is missing is dropped. A UOM's Description
// has no place in the definitions and is not kept.
class UOMReader final : public DefaultSAXSchemaElementHandler {
public:
    explicit UOMReader(COMVXClassLibrary& library) : library_(library) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    void SetText(std::int32_t elementId, const wchar_t* text);
    // A number that did not convert fails the load rather than giving the UOM a
    // factor or offset that is not a number.
    [[nodiscard]] HRESULT SetNumber(std::int32_t elementId, const SchemaValue& value);
    void SetConversion(const wchar_t* text);
    // Only the values the element gave change an existing UOM, and of the
    // conversions only the gauge and vacuum pressures.
    void Update(COMUOM& uom) const;
    void Add(COMQuantityType& baseType) const;

    COMVXClassLibrary& library_;
    OwnedString name_;
    OwnedString quantityType_;
    OwnedString display_;
    double factor_ = 1.0;
    bool factorPresent_ = false;
    double offset_ = 0.0;
    bool offsetPresent_ = false;
    UOMFormula formula_ = UOMFormulaLinear;
};

} // namespace VXUOMSchemaReaderImpl
