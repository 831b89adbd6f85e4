/*
 * Adds a class view binding to the library when its element starts, then fills it from the
 * attributes and the ClassViewMapping children.
 */
#include "objectmodel/bindinghandler.h"

#include "objectmodel/definitionattributes.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

HRESULT BindingHandler::StartElement(std::int32_t)
{
    binding_ = &context_.library.AddClassViewBinding();
    return S_OK;
}

HRESULT BindingHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::ClassViewMapping ? &mapping_ : nullptr;
    return S_OK;
}

HRESULT BindingHandler::EndChildElement(std::int32_t elementId, SAXSchemaElementHandler*)
{
    // One mapping handler serves the children in turn, so what it gathered is put into the
    // binding's Mappings as a child ends, before the next one starts.
    if (elementId == E::ClassViewMapping) ApplyBindingMapping(binding_->Mappings, mapping_);
    return S_OK;
}

HRESULT BindingHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::ClassViewName: binding_->ClassViewName = StringOf(value); return S_OK;
    case A::CompositeName: binding_->CompositeName = StringOf(value); return S_OK;
    case A::MultiMap: binding_->MultiMap = BoolOf(value); return S_OK;
    case A::Read: binding_->Read = BoolOf(value); return S_OK;
    case A::Write: binding_->Write = BoolOf(value); return S_OK;
    // Attributes not listed above go to the shared identity code; when that gives no result, they
    // are passed over with S_OK.
    default: return SetIdentityAttribute(*binding_, attributeId, value, &context_.library).value_or(S_OK);
    }
}
