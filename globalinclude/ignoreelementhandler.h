#pragma once

#include "globalinclude/saxschemaelementhandler.h"

namespace SAXSchemaParserImpl {

// The handler of elements the schema does not know: it takes everything and is
// its own children's handler, so whatever is inside is skipped too.
class IgnoreElementHandler final : public SAXSchemaElementHandler {
public:
    HRESULT StartElement(std::int32_t elementId) override;
    HRESULT EndElement(std::int32_t elementId) override;
    HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    HRESULT Characters(const wchar_t* chars, std::int32_t count) override;
};

} // namespace SAXSchemaParserImpl
