#pragma once

#include "globalinclude/schemavalue.h"
#include "platform/hresult.h"

#include <cstdint>

// Returned by an element handler to stop a parse quietly: every open element is
// ended and the parse reports success, with the parser's `aborted` set.
constexpr HRESULT E_SAXSCHEMA_ABORT = MakeHResult(0x8004C001u);

// Receives the typed content of one element of a schema-driven parse. Any
// failed result other than E_SAXSCHEMA_ABORT ends the parse with that error.
class SAXSchemaElementHandler {
public:
    virtual ~SAXSchemaElementHandler() = default;

    // The element has begun; its attributes follow.
    [[nodiscard]] virtual HRESULT StartElement(std::int32_t elementId) = 0;
    [[nodiscard]] virtual HRESULT EndElement(std::int32_t elementId) = 0;
    // The handler of a complex child; leaving it null gives the child none. The
    // handler is not owned by the parse.
    [[nodiscard]] virtual HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) = 0;
    // A complex child has ended, after the child's own EndElement.
    [[nodiscard]] virtual HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) = 0;
    [[nodiscard]] virtual HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) = 0;
    // The value of a simple child element.
    [[nodiscard]] virtual HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) = 0;
    // Character data directly inside the element, whitespace between children
    // included; it may arrive in several pieces.
    [[nodiscard]] virtual HRESULT Characters(const wchar_t* chars, std::int32_t count) = 0;
};
