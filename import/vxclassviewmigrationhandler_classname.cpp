/*
 * Turns the class name of the migration file into the composite view that the import writes to.
 * The name is translated when there is a migration service, looked up in the store, and then used
 * to gather the names the user can choose from. The result goes into the shared context as
 * compositeView and madeCompositeView. The context's fileView has to be set beforehand, since the
 * proposed name is built from its name.
 */
#include "import/vxclassviewmigrationhandler.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/sortedstringset.h"
#include "globalinclude/textref.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "import/migrationservice.h"
#include "objectmodel/omcompositeview.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <vector>

HRESULT VXClassViewMigrationHandler::TakeClassName(const wchar_t* text)
{
    // Cleared first, so that the null test after PickCompositeView sees a view from this call and
    // not one left from before.
    context_.compositeView = nullptr;
    std::wstring className(TextRef(text).view());
    if (context_.service != nullptr) className = TranslateClass(className);
    if (context_.store.FindClass(className.c_str()) == nullptr) {
        return ShowMigrationError(vx::Format(L"The class %ls could not be found.", className));
    }
    // For a file view named Pump the proposal is NewCompositeViewFor_Pump.
    const std::wstring proposed = L"NewCompositeViewFor_" + std::wstring(TextRef(context_.fileView->GetName()).view());
    const std::optional<std::wstring> chosen = ChooseCompositeView(className, proposed);
    if (!chosen) return E_ABORT;
    const HRESULT picked = PickCompositeView(*chosen, proposed, className);
    // Success can come without a view, when AcceptBuiltName does not accept the proposed name;
    // there is then nothing to test for editing, and S_OK goes back.
    if (Failed(picked) || context_.compositeView == nullptr) return picked;
    if (!context_.compositeView->CanEdit()) {
        return ShowMigrationError(vx::Format(L"The composite view %ls cannot be written to.",
                                             TextRef(context_.compositeView->GetName()).view()));
    }
    return S_OK;
}

// A failing service is shown and the file's own name is used.
std::wstring VXClassViewMigrationHandler::TranslateClass(const std::wstring& className) const
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Detail, L"    Mapping Class %ls\n", className);
    vx::com::Bstr translated;
    const HRESULT asked = context_.service->TranslateClass(vx::com::Bstr(className), &translated);
    if (Failed(asked)) {
        ShowServiceError(asked, context_.owner);
        return className;
    }
    // An empty answer is how VXMigrationService reports a name without a mapping, so the
    // untranslated name is kept.
    const std::wstring result = translated.View().empty() ? className : std::wstring(translated.View());
    module.LogMessage(LogSeverity::Detail, L"    Translated Class %ls\n", result);
    return result;
}

std::optional<std::wstring> VXClassViewMigrationHandler::ChooseCompositeView(const std::wstring& className,
                                                                             const std::wstring& proposed) const
{
    SortedStringSet names;
    // The proposal is in the set whatever the store holds, so the list is not empty and front()
    // below is valid.
    names.Add(proposed);
    for (const auto& entry : context_.store.Index<CCSCompositeView>()) {
        if (vx::EqualNoCase(CompositeClassName(*entry.item), className)) names.Add(TextRef(entry.item->GetName()).view());
    }
    std::vector<std::wstring> list;
    for (const OwnedString& name : names) list.emplace_back(name.view());
    std::optional<std::wstring> chosen = UserPromptRegistry::Current().ChooseItem(L"Choose Item", list, proposed);
    // An empty answer stands for the first name in the set's order, which need not be the
    // proposal.
    if (chosen && chosen->empty()) chosen = list.front();
    return chosen;
}

// The new composite view shows the class; its class name stays unwritten only
// when a definition lies where it may not be edited.
HRESULT VXClassViewMigrationHandler::PickCompositeView(const std::wstring& chosen, const std::wstring& proposed,
                                                       const std::wstring& className)
{
    // A view that already has the chosen name is used as it is, even when that name is the
    // proposal, and is not marked as made here.
    if (CCSCompositeView* existing = context_.store.FindItem<CCSCompositeView>(chosen.c_str())) {
        context_.compositeView = existing;
        return S_OK;
    }
    if (!AcceptBuiltName(proposed)) return S_OK;
    CCSCompositeView* made = context_.store.NewCompositeView(proposed.c_str(), &context_.library);
    if (made == nullptr) return E_FAIL;
    context_.compositeView = made;
    // RemoveUnfinishedViews deletes the composite view only with this flag set, which spares a
    // view the user picked.
    context_.madeCompositeView = true;
    if (!made->AllDefinitionsEditable()) return S_OK;
    COMCompositeView* primary = made->GetPrimaryDefinition();
    primary->ClassName.Assign(className.c_str());
    primary->SetModified(true);
    return S_OK;
}
