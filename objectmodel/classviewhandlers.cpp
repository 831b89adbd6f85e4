/*
 * Fills class views and their attributes from the schema events of a library file. Each
 * StartElement adds a new object to its parent and keeps a pointer to it, and the later attribute,
 * text and child calls write through that pointer, so StartElement has to come first.
 * ClassViewHandler binds the attribute handler to the current view before it hands it out, which
 * lets one handler object serve many elements. Attributes and elements that no case names are
 * passed over with S_OK.
 */
#include "objectmodel/classviewhandlers.h"

#include "objectmodel/definitionattributes.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/libraryreaderguid.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

// Has to run before StartElement, which uses owner_ without testing it for null.
SAXSchemaElementHandler* ClassViewAttributeHandler::For(COMClassView& owner)
{
    owner_ = &owner;
    return this;
}

HRESULT ClassViewAttributeHandler::StartElement(std::int32_t)
{
    // Replaces the pointer to the previous attribute, so from here on values go to the new one.
    attribute_ = &owner_->AddAttribute();
    return S_OK;
}

// Binds the shared custom properties handler to the map of the current attribute, which must
// therefore exist already. Other child elements get a null handler.
HRESULT ClassViewAttributeHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(attribute_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT ClassViewAttributeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::Multiplicity: attribute_->Multiplicity = StringOf(value); return S_OK;
    case A::Type: attribute_->Type = ParseClassViewAttributeType(TextOf(value)); return S_OK;
    // SetIdentityAttribute gives nullopt for an attribute it does not handle, and value_or turns
    // that into S_OK. A failed GUID read is a real result and is returned as it is.
    default: return SetIdentityAttribute(*attribute_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT ClassViewAttributeHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    switch (elementId) {
    case E::DisplayName: attribute_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(attribute_->Description, StringOf(value)); break;
    case E::CategoryName: attribute_->CategoryName = StringOf(value); break;
    // Both element names fill the same field, so when an attribute holds both, the one read last
    // stays.
    case E::ClassViewName:
    case E::ClassName: attribute_->ClassViewName = StringOf(value); break;
    case E::HelpText: attribute_->HelpText = StringOf(value); break;
    case E::QuantityType: attribute_->QuantityType = StringOf(value); break;
    case E::Units: attribute_->Units = StringOf(value); break;
    case E::EnumName: attribute_->EnumName = StringOf(value); break;
    // Goes into the same map that the handler of the CustomProperties child fills.
    case E::CustomMetaData: ParseCustomMetaData(text, attribute_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}

HRESULT ClassViewHandler::StartElement(std::int32_t)
{
    view_ = &context_.library.AddClassView();
    return S_OK;
}

HRESULT ClassViewHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    switch (elementId) {
    // Bound again at each request, because view_ changes with every ClassView element; an old
    // binding would add the attribute to the previous view.
    case E::ClassViewAttribute: *handler = attribute_.For(*view_); break;
    case E::CustomProperties: *handler = customProperties_.For(view_->CustomProperties); break;
    default: *handler = nullptr; break;
    }
    return S_OK;
}

HRESULT ClassViewHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    // The two parent GUIDs are read with plain ReadGuid and without the library, unlike the view's
    // own PrimaryGUID, which goes through ReadPrimaryGuid. A failed read is returned to the
    // caller.
    case A::ParentViewGUID: return ReadGuid(value, view_->ParentViewGUID);
    case A::ParentAttributeGUID: return ReadGuid(value, view_->ParentAttributeGUID);
    case A::Visible: view_->Visible = BoolOf(value); return S_OK;
    default: return SetIdentityAttribute(*view_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT ClassViewHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    switch (elementId) {
    case E::DisplayName: view_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(view_->Description, StringOf(value)); break;
    case E::CategoryName: view_->CategoryName = StringOf(value); break;
    case E::Application: view_->Application = StringOf(value); break;
    case E::ApplicationOwner: view_->ApplicationOwner = StringOf(value); break;
    case E::ApplicationVersion: view_->ApplicationVersion = StringOf(value); break;
    case E::ApplicationDate: view_->ApplicationDate = StringOf(value); break;
    // Added to a collection and not assigned, so a repeated element does not overwrite the one
    // before it, as it does for the single text fields here.
    case E::ApplicationClass: view_->ApplicationClasses.Add(TextOrEmpty(value)); break;
    case E::Usage: view_->Usage = StringOf(value); break;
    case E::Activity: view_->Activity = StringOf(value); break;
    case E::CustomMetaData: ParseCustomMetaData(text, view_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}
