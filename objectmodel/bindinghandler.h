#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/classviewmappinghandler.h"
#include "objectmodel/libraryreadcontext.h"

class COMClassViewBinding;

// "Implementation", and "ClassViewBinding" of older files: a binding of a class
// view to a composite view, with its mappings. Its custom properties are not
// read (the writer does not write them either).
class BindingHandler final : public DefaultSAXSchemaElementHandler {
public:
    BindingHandler(LibraryReadContext& context, ClassViewMappingHandler& mapping)
        : context_(context), mapping_(mapping)
    {
    }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    ClassViewMappingHandler& mapping_;
    COMClassViewBinding* binding_ = nullptr;
};
