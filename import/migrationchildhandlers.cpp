/*
 * Turns an Attribute or ClassView child element into a new, still unnamed attribute of the view
 * and points the matching handler at it, so that the values read next land in that attribute.
 */
#include "import/migrationchildhandlers.h"

#include "import/migrationattributehandler.h"
#include "import/migrationclassviewnodehandler.h"
#include "import/vxclassviewmigrationschema.h"
#include "viewsunits/csclassview.h"

HRESULT HandMigrationChild(std::int32_t elementId, CCSClassView& view, MigrationAttributeHandler& attributes,
                           MigrationClassViewNodeHandler& classViews, SAXSchemaElementHandler** handler)
{
    // Returns before the append, so an unrelated element leaves both the view and *handler as they
    // were.
    if (elementId != VxmfId::kAttribute && elementId != VxmfId::kClassView) return S_OK;
    CCSClassViewAttribute* attribute = view.AppendAttribute(L"");
    if (attribute == nullptr) return E_FAIL;
    if (elementId == VxmfId::kAttribute) {
        attributes.Begin(view, *attribute);
        *handler = &attributes;
    } else {
        classViews.Begin(*attribute);
        *handler = &classViews;
    }
    return S_OK;
}
