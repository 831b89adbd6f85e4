/*
 * Steers the children of a Node element into the view that belongs to that node. StartElement goes
 * back to the file's view, the name attribute then moves current_ into a found or newly made node
 * view, and children that arrive afterwards are added there. A Node without a name keeps current_
 * at the file's view.
 */
#include "import/migrationsubnodehandler.h"

#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "import/migrationchildhandlers.h"
#include "import/vxclassviewmigrationschema.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

HRESULT VXClassViewSubNodeMigrationHandler::StartElement(std::int32_t /*elementId*/)
{
    current_ = context_.fileView;
    return S_OK;
}

HRESULT VXClassViewSubNodeMigrationHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId != VxmfId::kNodeName) return S_OK;
    return EnterNode(value.value.stringValue);
}

HRESULT VXClassViewSubNodeMigrationHandler::EnterNode(const wchar_t* name)
{
    if (const CCSClassViewAttribute* node = current_->FindAttribute(name)) {
        CCSClassView* below = node->GetReferencedClassView();
        // A matching name is not enough: an attribute that refers to no view, or to one without a
        // parent view, is passed over, and a new node attribute is appended under the same name.
        if (below != nullptr && below->HasParentView()) {
            current_ = below;
            return S_OK;
        }
    }
    CCSClassViewAttribute* added = current_->AppendAttribute(name);
    if (added == nullptr) return E_FAIL;
    AllowRefusal(added->SetMultiplicity(L"n"));
    CCSClassView* nodeView = context_.store.NewNodeClassView(*added);
    if (nodeView == nullptr) return E_FAIL;
    current_ = nodeView;
    return S_OK;
}

HRESULT VXClassViewSubNodeMigrationHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    return HandMigrationChild(elementId, *current_, attributes_, classViews_, handler);
}

HRESULT VXClassViewSubNodeMigrationHandler::EndElement(std::int32_t /*elementId*/)
{
    counters_.Log();
    return S_OK;
}
