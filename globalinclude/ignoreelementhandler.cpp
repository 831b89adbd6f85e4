/*
 * Swallows a whole subtree by answering every callback with S_OK and storing nothing. The handler
 * keeps no state, so one instance can serve all nested levels.
 */
#include "globalinclude/ignoreelementhandler.h"

namespace SAXSchemaParserImpl {

HRESULT IgnoreElementHandler::StartElement(std::int32_t) { return S_OK; }

HRESULT IgnoreElementHandler::EndElement(std::int32_t) { return S_OK; }

HRESULT IgnoreElementHandler::GetChildHandler(std::int32_t, SAXSchemaElementHandler** handler)
{
    // Handing out the same object keeps unknown content skipped at any depth; a null pointer still
    // gives S_OK.
    if (handler != nullptr) *handler = this;
    return S_OK;
}

HRESULT IgnoreElementHandler::EndChildElement(std::int32_t, SAXSchemaElementHandler*) { return S_OK; }

HRESULT IgnoreElementHandler::SetAttribute(std::int32_t, const SchemaValue&) { return S_OK; }

HRESULT IgnoreElementHandler::SetElementValue(std::int32_t, const SchemaValue&) { return S_OK; }

HRESULT IgnoreElementHandler::Characters(const wchar_t*, std::int32_t) { return S_OK; }

} // namespace SAXSchemaParserImpl
