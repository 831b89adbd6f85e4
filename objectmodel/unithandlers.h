#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/definitionhandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryreadcontext.h"

#include <string>

class COMQuantityType;
class COMUnitSet;
class COMUOM;

// "UnitSet": a unit set of the library, with the display name, category name
// and custom properties that the writer puts there.
class UnitSetHandler final : public DefinitionHandler {
public:
    using DefinitionHandler::DefinitionHandler;

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMUnitSet* unitSet_ = nullptr;
};

// "UOM" in a quantity type: a unit of measure whose formula, factor and offset
// stay not set unless the element gives them.
class UOMHandler final : public DefinitionHandler {
public:
    using DefinitionHandler::DefinitionHandler;

    // This handler, set to add the next UOM to the quantity type.
    SAXSchemaElementHandler* For(COMQuantityType& quantityType);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMQuantityType* quantityType_ = nullptr;
    COMUOM* uom_ = nullptr;
};

// "UOMDisplayOrder": replaces the quantity type's display order by its
// "UOMName" texts, in order.
class UOMDisplayOrderHandler final : public DefaultSAXSchemaElementHandler {
public:
    SAXSchemaElementHandler* For(COMQuantityType& quantityType);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMQuantityType* quantityType_ = nullptr;
};

// "UnitSetUOM": at its end the quantity type's UOM for the named unit set (the
// UOM name possibly empty); nothing without a unit set name.
class UnitSetUOMHandler final : public DefaultSAXSchemaElementHandler {
public:
    SAXSchemaElementHandler* For(COMQuantityType& quantityType);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    COMQuantityType* quantityType_ = nullptr;
    std::wstring unitSet_;
    std::wstring uom_;
};

// "QuantityTypeDefn": a quantity type of the library with its UOMs, display
// order and unit set UOMs.
class QuantityTypeHandler final : public DefinitionHandler {
public:
    QuantityTypeHandler(LibraryReadContext& context, CustomPropertiesHandler& customProperties, UOMHandler& uom,
                        UOMDisplayOrderHandler& displayOrder, UnitSetUOMHandler& unitSetUOM)
        : DefinitionHandler(context, customProperties),
          uom_(uom),
          displayOrder_(displayOrder),
          unitSetUOM_(unitSetUOM)
    {
    }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    UOMHandler& uom_;
    UOMDisplayOrderHandler& displayOrder_;
    UnitSetUOMHandler& unitSetUOM_;
    COMQuantityType* quantityType_ = nullptr;
};
