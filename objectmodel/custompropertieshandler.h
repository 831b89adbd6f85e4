#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/stringpairmap.h"

#include <string>

// Reads a "CustomProperties" element and its "CustomProperty" elements into the
// custom property map of the definition that holds them. The element empties
// the map when it starts, so of it and a "CustomMetaData" text in one
// definition the last one decides.
class CustomPropertiesHandler final : public DefaultSAXSchemaElementHandler {
public:
    // This handler, set to fill the map; the parent's GetChildHandler hands it out.
    SAXSchemaElementHandler* For(StringPairMap& properties);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    // A Value sets the entry of the Name read before it in the same element,
    // also when it is empty: an empty value is how an extension removes an
    // inherited property. A Value before the Name, or an empty Name, changes
    // nothing.
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    StringPairMap* properties_ = nullptr;
    std::wstring pendingName_;
};
