/*
 * Reads custom properties into a string map that the parent chooses through For. One object serves
 * both the container element and its children, and it carries the name from one attribute call to
 * the next until the value arrives.
 */
#include "objectmodel/custompropertieshandler.h"

#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

SAXSchemaElementHandler* CustomPropertiesHandler::For(StringPairMap& properties)
{
    properties_ = &properties;
    return this;
}

HRESULT CustomPropertiesHandler::StartElement(std::int32_t elementId)
{
    // StartElement also runs for each CustomProperty child, so without the test of the element the
    // map would be emptied again before every entry.
    if (elementId == LibraryElement::CustomProperties && properties_ != nullptr) properties_->RemoveAll();
    pendingName_.clear();
    return S_OK;
}

// Returns itself for a child, which keeps the bound map in use.
HRESULT CustomPropertiesHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == LibraryElement::CustomProperty ? this : nullptr;
    return S_OK;
}

HRESULT CustomPropertiesHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId == LibraryAttribute::Name) {
        pendingName_ = TextOrEmpty(value);
    } else if (attributeId == LibraryAttribute::Value) {
        if (!pendingName_.empty() && properties_ != nullptr)
            properties_->SetAt(pendingName_.c_str(), TextOrEmpty(value));
        // The name is used up, so a second Value in the same element changes nothing.
        pendingName_.clear();
    }
    return S_OK;
}
