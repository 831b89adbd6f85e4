/*
 * Reads classes and, separately, their attributes into a library. ClassHandler adds a class and
 * fills it, while ClassAttributesHandler adds none: it looks up a class and passes Attribute
 * children to AttributeHandler, bound to that class. The lookup by GUID or name therefore has to
 * succeed before the first Attribute element is met. The handlers can be used again for later
 * elements and keep a pointer to the object being filled.
 */
#include "objectmodel/classhandlers.h"

#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/definitionattributes.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/libraryreaderguid.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

namespace {

// The warning names the library and its path, since there is no class to name.
void LogUnboundAttribute(const COMVXClassLibrary& library)
{
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning, L"An Attribute element in the library \"%ls\" (%ls) belongs to no class of the library and was skipped\n",
        library.Name.view(), library.GetPath().view());
}

} // namespace

HRESULT ClassHandler::StartElement(std::int32_t)
{
    class_ = &context_.library.AddClass();
    return S_OK;
}

HRESULT ClassHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(class_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT ClassHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    return SetIdentityAttribute(*class_, attributeId, value, &context_.library).value_or(S_OK);
}

HRESULT ClassHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::DisplayName: class_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(class_->Description, StringOf(value)); break;
    case E::CategoryName: class_->CategoryName = StringOf(value); break;
    case E::CustomMetaData: ParseCustomMetaData(TextOf(value), class_->CustomProperties); break;
    // A class can have several superclasses, so the name is added to those already read and does
    // not replace them.
    case E::Superclass: class_->Superclasses.Add(StringOf(value)); break;
    default: break;
    }
    return S_OK;
}

SAXSchemaElementHandler* AttributeHandler::For(COMClass& owner)
{
    // StartElement adds the attribute to this owner, so For has to run before the element is
    // started.
    owner_ = &owner;
    return this;
}

HRESULT AttributeHandler::StartElement(std::int32_t)
{
    // The attribute joins the class at the start and is filled in place; the pointer is replaced
    // when the next Attribute begins.
    attribute_ = &owner_->AddAttribute();
    return S_OK;
}

HRESULT AttributeHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(attribute_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT AttributeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    // CaseFixed and CloneFixed are held as tri-state values, so the Boolean is converted;
    // DefaultFixed below takes it as it is.
    case A::CaseFixed: attribute_->CaseFixed = TriStateOf(BoolOf(value)); return S_OK;
    case A::CloneFixed: attribute_->CloneFixed = TriStateOf(BoolOf(value)); return S_OK;
    case A::DefaultFixed: attribute_->DefaultFixed = BoolOf(value); return S_OK;
    case A::Multiplicity: attribute_->Multiplicity = StringOf(value); return S_OK;
    case A::Type: attribute_->Type = ParseAttributeType(TextOf(value)); return S_OK;
    default: return SetIdentityAttribute(*attribute_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT AttributeHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    switch (elementId) {
    case E::DisplayName: attribute_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(attribute_->Description, StringOf(value)); break;
    case E::CategoryName: attribute_->CategoryName = StringOf(value); break;
    case E::DefaultValue: attribute_->DefaultValue = StringOf(value); break;
    case E::ClassName: attribute_->ClassName = StringOf(value); break;
    case E::EnumName: attribute_->EnumName = StringOf(value); break;
    case E::QuantityType: attribute_->QuantityType = StringOf(value); break;
    case E::DisciplineName: attribute_->DisciplineNames.AddString(StringOf(value)); break;
    case E::CustomMetaData: ParseCustomMetaData(text, attribute_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}

HRESULT ClassAttributesHandler::StartElement(std::int32_t)
{
    // Without this reset, a group whose class is not found would add its attributes to the class
    // of the group before it.
    class_ = nullptr;
    return S_OK;
}

// The class's attribute list grew one attribute at a time, to up to twice its
// length; a library holds such a list for every class, for as long as it is open.
HRESULT ClassAttributesHandler::EndElement(std::int32_t)
{
    // Shrinking may move the elements, so it waits until the last attribute is filled, and no
    // reference into the list may be kept beyond it.
    if (class_ != nullptr) class_->Attributes.shrink_to_fit();
    return S_OK;
}

HRESULT ClassAttributesHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = nullptr;
    if (elementId != E::Attribute) return S_OK;
    // The handler stays null, so the attribute is not read, and S_OK lets reading go on: one
    // unknown class does not stop the rest of the library.
    if (class_ == nullptr) {
        LogUnboundAttribute(context_.library);
        return S_OK;
    }
    *handler = attribute_.For(*class_);
    return S_OK;
}

HRESULT ClassAttributesHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId != A::PrimaryGUID) return S_OK;
    vx::com::Guid guid;
    const HRESULT hr = ReadGuid(value, guid);
    // A null GUID is not looked up; class_ then stays null and a ClassName element can still find
    // the class. A GUID that cannot be read is reported as a failure through hr.
    if (Succeeded(hr) && !guid.IsNull()) class_ = classes_.ByGuid(guid);
    return hr;
}

HRESULT ClassAttributesHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    // The name is a fallback for a GUID that is absent or finds nothing; a class already found is
    // kept even if the name differs.
    if (elementId == E::ClassName && class_ == nullptr) class_ = classes_.ByName(TextOf(value));
    // The name is stored only when the class is already found, so KnownName has to follow the GUID
    // or ClassName that finds it.
    if (elementId == E::KnownName && class_ != nullptr) class_->KnownName = StringOf(value);
    return S_OK;
}
