/*
 * Routes the content of a library file's root element. GetChildHandler picks the member handler
 * for each child element, while the root's own attributes and direct texts are written straight to
 * the library in the shared context. All handlers are built once with that context or with each
 * other, so nothing is allocated per element here.
 */
#include "objectmodel/vxclasslibraryhandler.h"

#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

// Handlers get references to one another, so one object can serve several parents: include_ is
// used under the root and inside Header, mapping_ by both implements_ and binding_. Members are
// built in the order of their declaration in the class, whatever the order of this list.
VXClassLibraryHandler::VXClassLibraryHandler(LibraryReadContext& context)
    : context_(context),
      version_(context),
      revision_(context),
      include_(context),
      header_(context, version_, revision_, include_),
      unitSet_(context, customProperties_),
      uom_(context, customProperties_),
      quantityType_(context, customProperties_, uom_, uomDisplayOrder_, unitSetUOM_),
      enumeration_(context, option_),
      class_(context, customProperties_),
      attribute_(context, customProperties_),
      classAttributes_(context, attribute_),
      role_(customProperties_),
      association_(context, role_),
      classViewAttribute_(context, customProperties_),
      classView_(context, customProperties_, classViewAttribute_),
      compositeViewAttribute_(context, customProperties_),
      implements_(mapping_),
      compositeView_(context, compositeViewAttribute_, implements_),
      binding_(context, mapping_)
{
}

HRESULT VXClassLibraryHandler::StartElement(std::int32_t)
{
    // Clears a name the library object already had, so a root without a Name attribute ends up
    // unnamed. This must run before SetAttribute, or it would erase the name just read.
    context_.library.Name = OwnedString();
    return S_OK;
}

HRESULT VXClassLibraryHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    switch (elementId) {
    case E::Header: *handler = &header_; break;
    case E::Version: *handler = &version_; break;
    case E::Revision: *handler = &revision_; break;
    case E::Include: *handler = &include_; break;
    case E::UnitSet: *handler = &unitSet_; break;
    case E::QuantityTypeDefn: *handler = &quantityType_; break;
    case E::Enumeration: *handler = &enumeration_; break;
    case E::Class: *handler = &class_; break;
    case E::ClassAttributes: *handler = &classAttributes_; break;
    case E::Association: *handler = &association_; break;
    case E::ClassView: *handler = &classView_; break;
    case E::CompositeView: *handler = &compositeView_; break;
    // Both element kinds have the same attributes and children in the schema, so one handler reads
    // either.
    case E::Implementation:
    case E::ClassViewBinding: *handler = &binding_; break;
    default: *handler = nullptr; break;
    }
    return S_OK;
}

HRESULT VXClassLibraryHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    // The root's other attributes, such as Count and Root, match neither test and are not stored.
    if (attributeId == A::Name) context_.library.Name = StringOf(value);
    if (attributeId == A::Format) context_.library.Format = LongOf(value);
    return S_OK;
}

HRESULT VXClassLibraryHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    // Serves files that put texts such as Company or Keywords directly under the root instead of
    // inside Header.
    SetHeaderText(context_.library, elementId, value);
    return S_OK;
}
