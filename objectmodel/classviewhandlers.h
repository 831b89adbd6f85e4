/*
 * Declares the two schema handlers that build class views and their attributes in the library
 * being read. The view handler holds a reference to the attribute handler and binds it to the
 * current view through For before the child element starts. Both keep plain pointers to the object
 * they are filling, which StartElement sets and the other calls rely on.
 */
#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/definitionhandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryreadcontext.h"

class COMClassView;
class COMClassViewAttribute;

// "ClassViewAttribute": an attribute of the class view.
class ClassViewAttributeHandler final : public DefinitionHandler {
public:
    using DefinitionHandler::DefinitionHandler;

    // Sets the view that receives the next attributes and returns this handler, so that the
    // parent's GetChildHandler can hand it out in one step.
    SAXSchemaElementHandler* For(COMClassView& owner);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    // "ClassName" is an older name of "ClassViewName".
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    // Not owned; null until the first call of For.
    COMClassView* owner_ = nullptr;
    // The attribute being filled, valid for use only after StartElement.
    COMClassViewAttribute* attribute_ = nullptr;
};

// "ClassView": a class view of the library with its attributes.
class ClassViewHandler final : public DefinitionHandler {
public:
    ClassViewHandler(LibraryReadContext& context, CustomPropertiesHandler& customProperties,
                     ClassViewAttributeHandler& attribute)
        : DefinitionHandler(context, customProperties), attribute_(attribute)
    {
    }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    // Held by reference, so the attribute handler must outlive this one.
    ClassViewAttributeHandler& attribute_;
    COMClassView* view_ = nullptr;
};
