#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/associationhandlers.h"
#include "objectmodel/bindinghandler.h"
#include "objectmodel/classhandlers.h"
#include "objectmodel/classviewhandlers.h"
#include "objectmodel/classviewmappinghandler.h"
#include "objectmodel/compositeviewhandlers.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/enumerationhandlers.h"
#include "objectmodel/libraryheaderhandlers.h"
#include "objectmodel/libraryreadcontext.h"
#include "objectmodel/unithandlers.h"

// The handler of the root element of a library or class store file. It owns
// one handler per element kind for the whole load; each is handed out for
// every element of its kind in turn, set to the definition it fills.
class VXClassLibraryHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit VXClassLibraryHandler(LibraryReadContext& context);
    VXClassLibraryHandler(const VXClassLibraryHandler&) = delete;
    VXClassLibraryHandler& operator=(const VXClassLibraryHandler&) = delete;

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    // Handlers that others hand out come before those others.
    CustomPropertiesHandler customProperties_;
    ClassViewMappingHandler mapping_;
    VersionHandler version_;
    RevisionHandler revision_;
    IncludeHandler include_;
    LibraryHeaderHandler header_;
    UnitSetHandler unitSet_;
    UOMHandler uom_;
    UOMDisplayOrderHandler uomDisplayOrder_;
    UnitSetUOMHandler unitSetUOM_;
    QuantityTypeHandler quantityType_;
    OptionHandler option_;
    EnumerationHandler enumeration_;
    ClassHandler class_;
    AttributeHandler attribute_;
    ClassAttributesHandler classAttributes_;
    RoleHandler role_;
    AssociationHandler association_;
    ClassViewAttributeHandler classViewAttribute_;
    ClassViewHandler classView_;
    CompositeViewAttributeHandler compositeViewAttribute_;
    ImplementsHandler implements_;
    CompositeViewHandler compositeView_;
    BindingHandler binding_;
};
