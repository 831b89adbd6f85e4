/*
 * Each callback ignores its input and reports success, so an override loses nothing by not calling
 * the base version.
 */
#include "globalinclude/defaultsaxschemaelementhandler.h"

HRESULT DefaultSAXSchemaElementHandler::StartElement(std::int32_t) { return S_OK; }

HRESULT DefaultSAXSchemaElementHandler::EndElement(std::int32_t) { return S_OK; }

HRESULT DefaultSAXSchemaElementHandler::GetChildHandler(std::int32_t, SAXSchemaElementHandler** handler)
{
    // Null is stored explicitly, so a caller's uninitialized variable reads as no handler.
    if (handler != nullptr) *handler = nullptr;
    return S_OK;
}

HRESULT DefaultSAXSchemaElementHandler::EndChildElement(std::int32_t, SAXSchemaElementHandler*) { return S_OK; }

HRESULT DefaultSAXSchemaElementHandler::SetAttribute(std::int32_t, const SchemaValue&) { return S_OK; }

HRESULT DefaultSAXSchemaElementHandler::SetElementValue(std::int32_t, const SchemaValue&) { return S_OK; }

HRESULT DefaultSAXSchemaElementHandler::Characters(const wchar_t*, std::int32_t) { return S_OK; }
