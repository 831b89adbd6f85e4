#include "import/vxclassviewmigrationhandler.h"

#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "import/migrationchildhandlers.h"
#include "import/vxclassviewmigrationschema.h"
#include "platform/format.h"
#include "viewsunits/csclassview.h"

HRESULT VXClassViewMigrationHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case VxmfId::kFileViewName: return TakeViewName(value.value.stringValue);
    case VxmfId::kFileClassName: return TakeClassName(value.value.stringValue);
    default: break;
    }
    return S_OK;
}

// The file's own view has no name yet and is no rival; a name that is not a
// valid item name leaves the view without one, which the end of the file
// refuses.
HRESULT VXClassViewMigrationHandler::TakeViewName(const wchar_t* name)
{
    CCSClassView* view = context_.fileView;
    for (const CCSClassView* other : context_.store.Index<CCSClassView>().FindItems(name)) {
        if (other != view) {
            return ShowMigrationError(vx::Format(L"The class view %ls already exists.", TextRef(name).view()));
        }
    }
    if (!AcceptBuiltName(std::wstring(TextRef(name).view()))) return S_OK;
    AllowRefusal(view->SetName(name));
    return S_OK;
}

HRESULT VXClassViewMigrationHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    if (elementId == VxmfId::kNode) {
        *handler = &nodes_;
        return S_OK;
    }
    return HandMigrationChild(elementId, *context_.fileView, attributes_, classViews_, handler);
}

HRESULT VXClassViewMigrationHandler::EndElement(std::int32_t /*elementId*/)
{
    if (TextRef(context_.fileView->GetName()).view().empty()) {
        return ShowMigrationError(L"The migration file does not give a valid class view name.");
    }
    counters_.Log();
    return S_OK;
}
