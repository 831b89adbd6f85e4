/*
 * Builds composite views from the schema events of a library file, together with their attributes
 * and legacy Implements records. CompositeViewHandler adds the view, then binds one of two shared
 * child handlers to it when a nested element begins. Those handlers add their own object in
 * StartElement and write later values through a kept pointer, so the order is For, StartElement,
 * then values. Mappings take one step more: a separate handler collects them, and
 * ImplementsHandler merges them when the mapping element ends.
 */
#include "objectmodel/compositeviewhandlers.h"

#include "objectmodel/definitionattributes.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

#include <memory>

namespace E = LibraryElement;
namespace A = LibraryAttribute;

// Must be called before StartElement, which adds the attribute to the view set here.
SAXSchemaElementHandler* CompositeViewAttributeHandler::For(COMCompositeView& owner)
{
    owner_ = &owner;
    return this;
}

HRESULT CompositeViewAttributeHandler::StartElement(std::int32_t)
{
    attribute_ = &owner_->AddAttribute();
    return S_OK;
}

// The map handed over belongs to the attribute that StartElement just added, so this cannot be
// called before it.
HRESULT CompositeViewAttributeHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(attribute_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT CompositeViewAttributeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::Multiplicity: attribute_->Multiplicity = StringOf(value); return S_OK;
    case A::Type: attribute_->Type = ParseAttributeType(TextOf(value)); return S_OK;
    // An attribute unknown to SetIdentityAttribute as well comes back as nullopt and is accepted
    // with S_OK, while an error from reading a GUID is passed on.
    default: return SetIdentityAttribute(*attribute_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT CompositeViewAttributeHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    switch (elementId) {
    case E::Description: AssignDescription(attribute_->Description, StringOf(value)); break;
    case E::CategoryName: attribute_->CategoryName = StringOf(value); break;
    case E::Route: attribute_->Route = StringOf(value); break;
    case E::EnumName: attribute_->EnumName = StringOf(value); break;
    case E::ClassName: attribute_->ClassName = StringOf(value); break;
    case E::QuantityType: attribute_->QuantityType = StringOf(value); break;
    // Writes to the same map as the CustomProperties child element.
    case E::CustomMetaData: ParseCustomMetaData(text, attribute_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}

// Binds the record handler to the view whose Implements list receives the next record.
SAXSchemaElementHandler* ImplementsHandler::For(COMCompositeView& owner)
{
    owner_ = &owner;
    return this;
}

HRESULT ImplementsHandler::StartElement(std::int32_t)
{
    // The list owns the record through a unique_ptr, so the plain pointer kept here stays good
    // when the list grows and moves its elements.
    implements_ = owner_->Implements.emplace_back(std::make_unique<COMImplements>()).get();
    return S_OK;
}

// The mapping handler needs no binding to this record, since it only holds values until
// EndChildElement fetches them.
HRESULT ImplementsHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::ClassViewMapping ? &mapping_ : nullptr;
    return S_OK;
}

HRESULT ImplementsHandler::EndChildElement(std::int32_t elementId, SAXSchemaElementHandler*)
{
    // Applied at the end of the child, when both From and To have been read in whichever order
    // they came. It cannot wait longer, because the next mapping element clears the shared handler
    // when it starts.
    if (elementId == E::ClassViewMapping) ApplyImplementsMapping(implements_->Mappings, mapping_);
    return S_OK;
}

HRESULT ImplementsHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId == A::Name) implements_->Name = StringOf(value);
    return S_OK;
}

HRESULT CompositeViewHandler::StartElement(std::int32_t)
{
    // Later calls write to this view until the next CompositeView element replaces the pointer.
    view_ = &context_.library.AddCompositeView();
    return S_OK;
}

HRESULT CompositeViewHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    switch (elementId) {
    // Both child handlers are shared between views, so each is bound to the current view_ at the
    // moment it is handed out.
    case E::CompositeViewAttribute: *handler = attribute_.For(*view_); break;
    case E::Implements: *handler = implements_.For(*view_); break;
    default: *handler = nullptr; break;
    }
    return S_OK;
}

HRESULT CompositeViewHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    // The three flags are stored as read; nothing in this handler acts on them.
    case A::MultiMap: view_->MultiMap = BoolOf(value); return S_OK;
    case A::Read: view_->Read = BoolOf(value); return S_OK;
    case A::Write: view_->Write = BoolOf(value); return S_OK;
    default: return SetIdentityAttribute(*view_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT CompositeViewHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::Description: AssignDescription(view_->Description, StringOf(value)); break;
    case E::CategoryName: view_->CategoryName = StringOf(value); break;
    case E::ClassName: view_->ClassName = StringOf(value); break;
    default: break;
    }
    return S_OK;
}
