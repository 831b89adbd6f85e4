#pragma once

#include "globalinclude/saxschemaelementhandler.h"

#include <string>

class RepeatedTextCache;

namespace SAXSchemaParserImpl {

// The handler of every simple element: it collects the element's text and, at
// its end, hands the converted value to the enclosing element's handler. One
// instance serves a whole parse, since simple elements cannot nest.
class SimpleElementHandler final : public SAXSchemaElementHandler {
public:
    // The texts it hands over share their characters through the parse's cache.
    explicit SimpleElementHandler(RepeatedTextCache& texts) : texts_(&texts) {}

    // Set before each simple element starts.
    void Prepare(SAXSchemaElementHandler* parent, std::int32_t elementId, SchemaValueType valueType);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT Characters(const wchar_t* chars, std::int32_t count) override;

private:
    // hasText_ stays false until the element has character data, so an empty
    // element reads as having no text. The text keeps its storage from element
    // to element.
    std::wstring text_;
    bool hasText_ = false;
    SAXSchemaElementHandler* parent_ = nullptr;
    SchemaValueType valueType_ = SchemaValueType::String;
    std::int32_t elementId_ = 0;
    RepeatedTextCache* texts_;
};

} // namespace SAXSchemaParserImpl
