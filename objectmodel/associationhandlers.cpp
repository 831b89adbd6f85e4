/*
 * Fills the associations of a library, and their roles, from the elements the parser reports.
 * AssociationHandler adds an association when its element starts and hands Role children to a
 * shared RoleHandler, which is first pointed at the next free role. Attributes and element texts
 * then go straight into the object the handler points at, so that pointer has to be set before
 * they arrive.
 */
#include "objectmodel/associationhandlers.h"

#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/definitionattributes.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

namespace {

void LogSurplusRole(const COMAssociation& association, const COMVXClassLibrary& library)
{
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning,
        L"A Role element beyond the two roles of the association \"%ls\" in the library \"%ls\" (%ls) was skipped\n",
        association.Name.view(), library.Name.view(), library.GetPath().view());
}

} // namespace

SAXSchemaElementHandler* RoleHandler::For(COMRole& role)
{
    role_ = &role;
    return this;
}

HRESULT RoleHandler::StartElement(std::int32_t)
{
    // This has to come before the attributes are read; done later, it would wipe the GUIDs taken
    // from the element.
    role_->PrimaryGUID = vx::com::kNullGuid;
    role_->ReferenceGUID = vx::com::kNullGuid;
    return S_OK;
}

HRESULT RoleHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(role_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT RoleHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId == A::Multiplicity) {
        role_->Multiplicity = StringOf(value);
        return S_OK;
    }
    // When SetIdentityAttribute gives no result, the attribute is passed over with S_OK.
    return SetIdentityAttribute(*role_, attributeId, value, nullptr).value_or(S_OK);
}

HRESULT RoleHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::DisplayName: role_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(role_->Description, StringOf(value)); break;
    case E::ClassName: role_->ClassName = StringOf(value); break;
    // The metadata text goes into the same CustomProperties that the CustomProperties child
    // element fills.
    case E::CustomMetaData: ParseCustomMetaData(TextOf(value), role_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}

HRESULT AssociationHandler::StartElement(std::int32_t)
{
    association_ = &context_.library.AddAssociation();
    // The handler can serve one association after another, so the index of the next free role
    // starts again.
    nextRole_ = 0;
    return S_OK;
}

HRESULT AssociationHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = nullptr;
    if (elementId != E::Role) return S_OK;
    // With two roles, the first Role element takes index 0 and the second index 1; at a third
    // nextRole_ is 2, so the handler stays null and Roles is not read past its end.
    if (nextRole_ >= association_->Roles.size()) {
        LogSurplusRole(*association_, context_.library);
        return S_OK;
    }
    *handler = role_.For(association_->Roles[nextRole_++]);
    return S_OK;
}

HRESULT AssociationHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    return SetIdentityAttribute(*association_, attributeId, value, &context_.library).value_or(S_OK);
}

HRESULT AssociationHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::DisplayName: association_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(association_->Description, StringOf(value)); break;
    case E::CategoryName: association_->CategoryName = StringOf(value); break;
    // The discipline names form a list, so this text is added where the other elements replace a
    // value.
    case E::DisciplineName: association_->DisciplineNames.AddString(StringOf(value)); break;
    default: break;
    }
    return S_OK;
}
