#pragma once

#include "globalinclude/saxschemaelementhandler.h"

// A handler that accepts everything and does nothing; complex children get no
// handler. Handlers derive from it and override what they need.
class DefaultSAXSchemaElementHandler : public SAXSchemaElementHandler {
public:
    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT Characters(const wchar_t* chars, std::int32_t count) override;
};
