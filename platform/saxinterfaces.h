#pragma once

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>

// The SAX2 interfaces that the schema-driven reader and every other XML consumer
// of the system are written against. Texts arrive as (pointer, length) in wide
// characters; they are also zero-terminated, but the length is what counts, and
// a pointer is valid only during the call that hands it over.
namespace vx::sax {

class ISAXLocator;
class ISAXAttributes;

// Where the reader is in the document. Lines and columns count from 1.
class ISAXLocator : public com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT getLineNumber(std::int32_t* line) = 0;
    [[nodiscard]] virtual HRESULT getColumnNumber(std::int32_t* column) = 0;
};

// The attributes of one start tag, in document order. Namespace declarations
// (xmlns and xmlns:p) are never among them.
class ISAXAttributes : public com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT getLength(std::int32_t* length) = 0;
    [[nodiscard]] virtual HRESULT getURI(std::int32_t index, const wchar_t** uri, std::int32_t* uriLength) = 0;
    [[nodiscard]] virtual HRESULT getLocalName(std::int32_t index, const wchar_t** localName, std::int32_t* localNameLength) = 0;
    [[nodiscard]] virtual HRESULT getQName(std::int32_t index, const wchar_t** qName, std::int32_t* qNameLength) = 0;
    [[nodiscard]] virtual HRESULT getValue(std::int32_t index, const wchar_t** value, std::int32_t* valueLength) = 0;
};

// Receives the document's content. A failed result stops the parse: the reader
// makes no further call to any handler and returns that result.
class ISAXContentHandler : public com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT putDocumentLocator(ISAXLocator* locator) = 0;
    [[nodiscard]] virtual HRESULT startDocument() = 0;
    [[nodiscard]] virtual HRESULT endDocument() = 0;
    [[nodiscard]] virtual HRESULT startPrefixMapping(const wchar_t* prefix, std::int32_t prefixLength, const wchar_t* uri,
                                       std::int32_t uriLength) = 0;
    [[nodiscard]] virtual HRESULT endPrefixMapping(const wchar_t* prefix, std::int32_t prefixLength) = 0;
    [[nodiscard]] virtual HRESULT startElement(const wchar_t* namespaceUri, std::int32_t namespaceUriLength, const wchar_t* localName,
                                 std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength,
                                 ISAXAttributes* attributes) = 0;
    [[nodiscard]] virtual HRESULT endElement(const wchar_t* namespaceUri, std::int32_t namespaceUriLength, const wchar_t* localName,
                               std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength) = 0;
    [[nodiscard]] virtual HRESULT characters(const wchar_t* chars, std::int32_t length) = 0;
    [[nodiscard]] virtual HRESULT ignorableWhitespace(const wchar_t* chars, std::int32_t length) = 0;
    [[nodiscard]] virtual HRESULT processingInstruction(const wchar_t* target, std::int32_t targetLength, const wchar_t* data,
                                          std::int32_t dataLength) = 0;
    [[nodiscard]] virtual HRESULT skippedEntity(const wchar_t* name, std::int32_t nameLength) = 0;
};

// Receives the reader's errors. The locator may be null when no position is
// known (a file that cannot be opened).
class ISAXErrorHandler : public com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT error(ISAXLocator* locator, const wchar_t* message, HRESULT code) = 0;
    [[nodiscard]] virtual HRESULT fatalError(ISAXLocator* locator, const wchar_t* message, HRESULT code) = 0;
    [[nodiscard]] virtual HRESULT ignorableWarning(ISAXLocator* locator, const wchar_t* message, HRESULT code) = 0;
};

// Reads one local XML file and reports it to the registered handlers.
class ISAXXMLReader : public com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT putContentHandler(ISAXContentHandler* handler) = 0;
    [[nodiscard]] virtual HRESULT putErrorHandler(ISAXErrorHandler* handler) = 0;
    // A local path (UTF-8 on disk) or a file:// URL; nothing is ever fetched over
    // a network, and external entities are never loaded.
    [[nodiscard]] virtual HRESULT parseURL(const wchar_t* url) = 0;
};

constexpr com::Guid kIID_ISAXLocator{0x9ebf3a84, 0x2a31, 0x433d, {0x88, 0x84, 0x29, 0x1f, 0xb6, 0x9b, 0xfb, 0xcf}};
constexpr com::Guid kIID_ISAXAttributes{0x32646547, 0x4779, 0x487d, {0xa0, 0xf7, 0x93, 0xc5, 0x42, 0x40, 0x13, 0x13}};
constexpr com::Guid kIID_ISAXContentHandler{0xc4ddc759, 0x71a3, 0x4a33, {0x85, 0x66, 0xa6, 0x08, 0xf1, 0xb2, 0xb9, 0xf3}};
constexpr com::Guid kIID_ISAXErrorHandler{0x8e44a2e6, 0x58bc, 0x4574, {0x85, 0xed, 0x58, 0x90, 0xb7, 0xf2, 0x7a, 0xc6}};
constexpr com::Guid kIID_ISAXXMLReader{0x83787b08, 0xb4a8, 0x45f3, {0x89, 0xd2, 0x74, 0x2e, 0x37, 0xc9, 0x17, 0x52}};

} // namespace vx::sax
