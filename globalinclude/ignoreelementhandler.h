#pragma once

#include "globalinclude/saxschemaelementhandler.h"

namespace SAXSchemaParserImpl {

// The handler of elements the schema does not know: it takes everything and is
// its own children's handler, so whatever is inside is skipped too.
class IgnoreElementHandler final : public SAXSchemaElementHandler {
public:
    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT Characters(const wchar_t* chars, std::int32_t count) override;
};

} // namespace SAXSchemaParserImpl
