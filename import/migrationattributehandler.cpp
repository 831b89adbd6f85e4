/*
 * Handles one Attribute element of a migration file as the parser walks through it. Begin must
 * come first, since the other methods write through the view and attribute it stores. The
 * element's own attributes set name, type and units; a route is then translated and mapped, and an
 * Enumeration child is passed to the options handler. EndElement joins the results of the two
 * children. Refused edits do not stop the reading.
 */
#include "import/migrationattributehandler.h"

#include "classstore/editresult.h"
#include "globalinclude/textref.h"
#include "import/vxclassviewmigrationcontext.h"
#include "import/vxclassviewmigrationschema.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omtypes.h"
#include "platform/nocase.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <array>
#include <utility>

std::int32_t MigrationTypeCode(std::wstring_view text)
{
    static constexpr std::array<std::pair<const wchar_t*, AttributeType>, 11> kTypes{{
        {L"Binary", AttributeTypeBinary},
        {L"Bool", AttributeTypeBoolean},
        {L"Boolean", AttributeTypeBoolean},
        {L"Date", AttributeTypeDate},
        {L"Enum", AttributeTypeEnumeration},
        {L"Enumeration", AttributeTypeEnumeration},
        {L"Int", AttributeTypeInteger},
        {L"Integer", AttributeTypeInteger},
        {L"Object", AttributeTypeObject},
        {L"Real", AttributeTypeReal},
        {L"String", AttributeTypeString},
    }};
    // The whole text must equal a word, and several words may share a type: "int" and "INTEGER"
    // both give AttributeTypeInteger.
    for (const auto& [word, type] : kTypes) {
        if (vx::EqualNoCase(text, word)) return type;
    }
    return AttributeTypeNotSet;
}

void MigrationAttributeHandler::Begin(CCSClassView& view, CCSClassViewAttribute& attribute)
{
    view_ = &view;
    attribute_ = &attribute;
    // The handler serves one element after another. A route attribute or enumeration name left
    // from the previous one would make EndElement write to the wrong attribute.
    routeAttribute_ = nullptr;
    enumerationName_.clear();
}

HRESULT MigrationAttributeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    const wchar_t* text = value.value.stringValue;
    switch (attributeId) {
    case VxmfId::kAttributeName: AllowRefusal(attribute_->SetName(text)); break;
    case VxmfId::kAttributeType:
        // An unknown type text is not an error: AttributeTypeNotSet is handed to SetDataType.
        AllowRefusal(attribute_->SetDataType(static_cast<AttributeType>(MigrationTypeCode(TextRef(text).view()))));
        break;
    case VxmfId::kAttributeUnits: AllowRefusal(attribute_->SetQuantityType(text)); break;
    default: break;
    }
    return S_OK;
}

// Routes lead from the composite view's class: without one there is nothing
// to map them to.
HRESULT MigrationAttributeHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (elementId != VxmfId::kCompositeRoute || context_.compositeView == nullptr) return S_OK;
    std::wstring route(TextRef(value.value.stringValue).view());
    // Without a service the route is mapped just as the file has it.
    if (context_.service != nullptr) route = TranslateRoute(route);
    // A failure of MapRoute is passed on to the parser, unlike a refused edit, which still ends in
    // S_OK.
    return MapRoute(route);
}

HRESULT MigrationAttributeHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    if (elementId != VxmfId::kEnumeration) return S_OK;
    // The options handler must know its view and attribute before the parser sends it anything. It
    // stays a member of this handler; the caller only borrows the pointer.
    options_.Begin(*view_, *attribute_);
    *handler = &options_;
    return S_OK;
}

HRESULT MigrationAttributeHandler::EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* /*childHandler*/)
{
    // The name is kept here because the composite view attribute can still be unknown if the route
    // follows the enumeration.
    if (elementId == VxmfId::kEnumeration) enumerationName_ = options_.GetEnumerationName();
    return S_OK;
}

// The composite view attribute made before the Enumeration element came has
// the enumeration type without its name: it takes the one the element gave.
HRESULT MigrationAttributeHandler::EndElement(std::int32_t /*elementId*/)
{
    if (routeAttribute_ == nullptr || enumerationName_.empty()) return S_OK;
    if (routeAttribute_->GetDataType() != AttributeTypeEnumeration) return S_OK;
    const COMCompositeViewAttribute* primary = routeAttribute_->GetPrimaryDefinition();
    // An enumeration name already in the primary definition is kept, as can happen when the route
    // led to an existing attribute.
    if (primary == nullptr || !primary->EnumName.IsEmpty()) return S_OK;
    AllowRefusal(routeAttribute_->SetEnumName(enumerationName_.c_str()));
    return S_OK;
}
