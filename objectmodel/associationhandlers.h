#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryreadcontext.h"

#include <cstddef>

class COMAssociation;
class COMRole;

// "Role": fills one of the two roles the association was made with. The
// role's GUIDs are those of the element, all zeros without them: a role gets
// its fresh GUID when the class store combines, not here.
class RoleHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit RoleHandler(CustomPropertiesHandler& customProperties) : customProperties_(customProperties) {}

    SAXSchemaElementHandler* For(COMRole& role);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    CustomPropertiesHandler& customProperties_;
    COMRole* role_ = nullptr;
};

// "Association": an association of the library. Its first "Role" fills role 1
// and its second role 2; a further "Role" has no role to fill and is skipped
// with its content and a warning. Its own custom properties are not read (the
// writer does not write them either).
class AssociationHandler final : public DefaultSAXSchemaElementHandler {
public:
    AssociationHandler(LibraryReadContext& context, RoleHandler& role) : context_(context), role_(role) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    RoleHandler& role_;
    COMAssociation* association_ = nullptr;
    std::size_t nextRole_ = 0;
};
