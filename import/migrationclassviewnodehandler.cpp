/*
 * Fills the view attribute handed over by Begin from two XML attributes of the element: one gives
 * its name, the other ties it to a class view that must already be in the store. Begin has to run
 * before any value arrives, since both paths write through attribute_.
 */
#include "import/migrationclassviewnodehandler.h"

#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "import/vxclassviewmigrationcontext.h"
#include "import/vxclassviewmigrationschema.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

HRESULT MigrationClassViewNodeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    const wchar_t* text = value.value.stringValue;
    if (attributeId == VxmfId::kClassViewNodeName) {
        AllowRefusal(attribute_->SetName(text));
        return S_OK;
    }
    if (attributeId == VxmfId::kClassViewViewName) return ReferTo(text);
    return S_OK;
}

HRESULT MigrationClassViewNodeHandler::ReferTo(const wchar_t* viewName)
{
    const CCSClassView* referenced = context_.store.FindItem<CCSClassView>(viewName);
    if (referenced == nullptr) {
        return ShowMigrationError(vx::Format(L"The referenced class view %ls does not exists.", TextRef(viewName).view()));
    }
    // A name that differs at most in case, such as "orders" against "Orders", is not written
    // again, so the spelling already there stays.
    if (!vx::EqualNoCase(TextRef(attribute_->GetClassViewName()).view(), TextRef(viewName).view())) {
        AllowRefusal(attribute_->SetClassViewName(viewName));
    }
    return S_OK;
}
