#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/custompropertieshandler.h"
#include "objectmodel/libraryreadcontext.h"

// What the handlers of definition elements share: the load they belong to and
// the handler of the "CustomProperties" element of the definition they fill.
class DefinitionHandler : public DefaultSAXSchemaElementHandler {
public:
    DefinitionHandler(LibraryReadContext& context, CustomPropertiesHandler& customProperties)
        : context_(context), customProperties_(customProperties)
    {
    }

protected:
    LibraryReadContext& context_;
    CustomPropertiesHandler& customProperties_;
};
