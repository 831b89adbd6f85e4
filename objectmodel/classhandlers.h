#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/definitionhandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryclasslookup.h"
#include "objectmodel/libraryreadcontext.h"

class COMAttribute;
class COMClass;

// "Class": a class of the library with its superclass names.
class ClassHandler final : public DefinitionHandler {
public:
    using DefinitionHandler::DefinitionHandler;

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMClass* class_ = nullptr;
};

// "Attribute": an attribute of the class its "ClassAttributes" element bound.
class AttributeHandler final : public DefinitionHandler {
public:
    using DefinitionHandler::DefinitionHandler;

    SAXSchemaElementHandler* For(COMClass& owner);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMClass* owner_ = nullptr;
    COMAttribute* attribute_ = nullptr;
};

// "ClassAttributes": the attributes and known name of one class of the library,
// which the element binds by its PrimaryGUID when that is set and names a
// class, else by its "ClassName" text. An "Attribute" met while no class is
// bound has no owner: it is skipped with its content and a warning.
class ClassAttributesHandler final : public DefaultSAXSchemaElementHandler {
public:
    ClassAttributesHandler(LibraryReadContext& context, AttributeHandler& attribute)
        : context_(context), attribute_(attribute), classes_(context.library)
    {
    }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    AttributeHandler& attribute_;
    LibraryClassLookup classes_;
    COMClass* class_ = nullptr;
};
