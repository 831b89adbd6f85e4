#pragma once

#include "globalinclude/saxschemaelementhandler.h"

#include <optional>
#include <string>

namespace SAXSchemaParserImpl {

// The handler of every simple element: it collects the element's text and, at
// its end, hands the converted value to the enclosing element's handler. One
// instance serves a whole parse, since simple elements cannot nest.
class SimpleElementHandler final : public SAXSchemaElementHandler {
public:
    // Set before each simple element starts.
    void Prepare(SAXSchemaElementHandler* parent, std::int32_t elementId, SchemaValueType valueType);

    HRESULT StartElement(std::int32_t elementId) override;
    HRESULT EndElement(std::int32_t elementId) override;
    HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    HRESULT Characters(const wchar_t* chars, std::int32_t count) override;

private:
    // None until the element has character data, so an empty element reads as
    // having no text.
    std::optional<std::wstring> text_;
    SAXSchemaElementHandler* parent_ = nullptr;
    SchemaValueType valueType_ = SchemaValueType::String;
    std::int32_t elementId_ = 0;
};

} // namespace SAXSchemaParserImpl
