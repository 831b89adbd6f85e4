#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/definitionhandler.h"
#include "objectmodel/classviewmappinghandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryreadcontext.h"

class COMCompositeView;
class COMCompositeViewAttribute;
class COMImplements;

// "CompositeViewAttribute": an attribute of the composite view.
class CompositeViewAttributeHandler final : public DefinitionHandler {
public:
    using DefinitionHandler::DefinitionHandler;

    SAXSchemaElementHandler* For(COMCompositeView& owner);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMCompositeView* owner_ = nullptr;
    COMCompositeViewAttribute* attribute_ = nullptr;
};

// "Implements" of older files: the record of a class view that the composite
// view implements, with its mappings, for the legacy upgrade to turn into a
// binding.
class ImplementsHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit ImplementsHandler(ClassViewMappingHandler& mapping) : mapping_(mapping) {}

    SAXSchemaElementHandler* For(COMCompositeView& owner);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    ClassViewMappingHandler& mapping_;
    COMCompositeView* owner_ = nullptr;
    COMImplements* implements_ = nullptr;
};

// "CompositeView": a composite view of the library with its attributes; the
// legacy MultiMap, Read and Write flags and Implements records of older files
// are kept for the upgrade.
class CompositeViewHandler final : public DefaultSAXSchemaElementHandler {
public:
    CompositeViewHandler(LibraryReadContext& context, CompositeViewAttributeHandler& attribute,
                         ImplementsHandler& implements)
        : context_(context), attribute_(attribute), implements_(implements)
    {
    }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    CompositeViewAttributeHandler& attribute_;
    ImplementsHandler& implements_;
    COMCompositeView* view_ = nullptr;
};
