#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryreadcontext.h"

class COMClassView;
class COMClassViewAttribute;

// "ClassViewAttribute": an attribute of the class view.
class ClassViewAttributeHandler final : public DefaultSAXSchemaElementHandler {
public:
    ClassViewAttributeHandler(LibraryReadContext& context, CustomPropertiesHandler& customProperties)
        : context_(context), customProperties_(customProperties)
    {
    }

    SAXSchemaElementHandler* For(COMClassView& owner);

    HRESULT StartElement(std::int32_t elementId) override;
    HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    // "ClassName" is an older name of "ClassViewName".
    HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    CustomPropertiesHandler& customProperties_;
    COMClassView* owner_ = nullptr;
    COMClassViewAttribute* attribute_ = nullptr;
};

// "ClassView": a class view of the library with its attributes.
class ClassViewHandler final : public DefaultSAXSchemaElementHandler {
public:
    ClassViewHandler(LibraryReadContext& context, CustomPropertiesHandler& customProperties,
                     ClassViewAttributeHandler& attribute)
        : context_(context), customProperties_(customProperties), attribute_(attribute)
    {
    }

    HRESULT StartElement(std::int32_t elementId) override;
    HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    CustomPropertiesHandler& customProperties_;
    ClassViewAttributeHandler& attribute_;
    COMClassView* view_ = nullptr;
};
