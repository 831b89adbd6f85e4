#pragma once

#include "globalinclude/saxschemaelementhandler.h"

class CCSClassView;
class MigrationAttributeHandler;
class MigrationClassViewNodeHandler;

// The Attribute and ClassView children of the file element and of a Node: each
// gets a new attribute without a name at the end of the view and the handler
// that fills it; other complex children get no handler. Fails, with the reason
// on the thread, when the view takes no attribute.
[[nodiscard]] HRESULT HandMigrationChild(std::int32_t elementId, CCSClassView& view,
                                         MigrationAttributeHandler& attributes,
                                         MigrationClassViewNodeHandler& classViews, SAXSchemaElementHandler** handler);
