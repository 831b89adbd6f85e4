/*
 * Gathers the character data of one element, converts it to a schema value and passes that to the
 * parent handler. The calls come in the order Prepare, StartElement, Characters for each piece of
 * text, EndElement. The calls for children and attributes fail, since a simple element has
 * neither.
 */
#include "globalinclude/simpleelementhandler.h"

#include "globalinclude/stringhelpers.h"

#include <cwchar>

namespace SAXSchemaParserImpl {

void SimpleElementHandler::Prepare(SAXSchemaElementHandler* parent, std::int32_t elementId, SchemaValueType valueType)
{
    parent_ = parent;
    elementId_ = elementId;
    valueType_ = valueType;
}

HRESULT SimpleElementHandler::StartElement(std::int32_t)
{
    text_.clear();
    hasText_ = false;
    return S_OK;
}

HRESULT SimpleElementHandler::EndElement(std::int32_t)
{
    // Without a parent the text is dropped unconverted, so text of the wrong type succeeds too.
    if (parent_ == nullptr) return S_OK;
    SchemaValue value;
    // Null instead of "" tells the conversion that no character data came.
    const HRESULT hr = ConvertSchemaValue(valueType_, hasText_ ? text_.c_str() : nullptr, value);
    if (Failed(hr)) return hr;
    value.stringLength = text_.size();
    value.repeatedTexts = texts_;
    return parent_->SetElementValue(elementId_, value);
}

HRESULT SimpleElementHandler::GetChildHandler(std::int32_t, SAXSchemaElementHandler**) { return E_INVALIDARG; }

HRESULT SimpleElementHandler::EndChildElement(std::int32_t, SAXSchemaElementHandler*) { return E_INVALIDARG; }

HRESULT SimpleElementHandler::SetAttribute(std::int32_t, const SchemaValue&) { return E_INVALIDARG; }

HRESULT SimpleElementHandler::SetElementValue(std::int32_t, const SchemaValue&) { return E_INVALIDARG; }

// A count of 0 means "up to the terminating zero".
HRESULT SimpleElementHandler::Characters(const wchar_t* chars, std::int32_t count)
{
    if (IsEmptyText(chars)) return S_OK;
    // A negative count is treated like 0. Pieces are joined: "ab" and then "cd" give "abcd".
    const std::size_t length = count > 0 ? static_cast<std::size_t>(count) : std::wcslen(chars);
    hasText_ = true;
    text_.append(chars, length);
    return S_OK;
}

} // namespace SAXSchemaParserImpl
